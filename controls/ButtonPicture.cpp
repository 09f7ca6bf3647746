#include "controls/ButtonPicture.h"

PictureRef MakeBitmapPicture(const QImage& image) {
    if (image.isNull()) return nullptr;
    auto picture = std::make_shared<ButtonPicture>();
    picture->kind = ButtonPicture::Kind::Bitmap;
    // Bitmaps are opaque; any alpha channel is dropped so that the key colour test sees the
    // colours as stored.
    picture->image = image.convertToFormat(QImage::Format_RGB32);
    return picture;
}

PictureRef MakeBitmapPicture(const QPixmap& pixmap) {
    if (pixmap.isNull()) return nullptr;
    return MakeBitmapPicture(pixmap.toImage());
}

PictureRef MakeIconPicture(const QImage& image) {
    if (image.isNull()) return nullptr;
    auto picture = std::make_shared<ButtonPicture>();
    picture->kind = ButtonPicture::Kind::Icon;
    picture->image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return picture;
}
