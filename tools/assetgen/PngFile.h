#pragma once
// Pictures the game decodes at start: filter None decodes 2-3x faster than adaptive, a bit larger.

#include <QImage>
#include <QString>

namespace assetgen {

// Writes `image` as 8-bit RGB, or RGBA when it has an alpha channel, with filter None on every row
// and zlib level 9: only IHDR, IDAT and IEND, so the same pixels always give the same bytes.
bool WritePng(const QImage& image, const QString& path);

} // namespace assetgen
