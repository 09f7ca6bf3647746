/*
 * Encodes a QImage as PNG bytes in memory and then saves them. WritePng first converts the image
 * to an 8-bit RGB or RGBA layout. Encode then runs libpng with a write callback that appends every
 * encoded chunk to a QByteArray. Only after encoding succeeds does QSaveFile put the bytes on
 * disk.
 */
#include "tools/assetgen/PngFile.h"

#include <QByteArray>
#include <QSaveFile>
#include <csetjmp>
#include <png.h>

namespace assetgen {

namespace {

// libpng calls this for each piece of encoded output; the io pointer is the QByteArray given to
// png_set_write_fn.
void Append(png_structp png, png_bytep data, size_t length) {
    static_cast<QByteArray*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), qsizetype(length));
}

// Nothing to flush, since the output only lives in memory until WritePng saves it.
void Flush(png_structp) {}

// libpng reports errors with longjmp, which skips destructors: this frame holds only plain data.
bool Encode(const QImage& pixels, int colourType, QByteArray* out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // setjmp returns nonzero when libpng jumps back here after an error, so both structs are freed
    // on that path too.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, Append, Flush);
    png_set_filter(png, 0, PNG_FILTER_NONE);
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, png_uint_32(pixels.width()), png_uint_32(pixels.height()), 8,
                 colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Scan lines go in unchanged because RGBA8888 and RGB888 store R, G, B (and A) bytes in the
    // order PNG expects, matching the IHDR above.
    for (int y = 0; y < pixels.height(); ++y)
        png_write_row(png, pixels.constScanLine(y));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

bool WritePng(const QImage& image, const QString& path) {
    if (image.isNull()) return false;
    const bool alpha = image.hasAlphaChannel();
    const QImage pixels =
        image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    QByteArray bytes;
    if (!Encode(pixels, alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, &bytes))
        return false;
    // QSaveFile writes to a temporary file and renames it only on commit, so a failed write leaves
    // any earlier file at path untouched.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace assetgen
