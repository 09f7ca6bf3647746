#pragma once

#include <QString>

namespace assetgen {

// Writes the seven sound effects as sounds/101.wav .. sounds/107.wav below outDir.
bool WriteSounds(const QString& outDir);
// Writes music/tess0.mp3 .. tess2.mp3 below outDir; needs the lame encoder.
bool WriteSongs(const QString& outDir);

} // namespace assetgen
