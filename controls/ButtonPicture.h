#pragma once

#include <QImage>
#include <QMetaType>
#include <QPixmap>

#include <memory>

// A picture that a button shows. Buttons share the object they are given rather than copying it,
// so one picture may serve several buttons; drawing never changes it.
struct ButtonPicture {
    enum class Kind { Bitmap, Icon };

    Kind kind = Kind::Bitmap;
    // Bitmaps are drawn with the colour of their top-left pixel as the transparent colour; icons
    // carry their own alpha channel.
    QImage image;

    int Width() const { return image.width(); }
    int Height() const { return image.height(); }
};

// A shared reference to a picture; empty means "no picture".
using PictureRef = std::shared_ptr<const ButtonPicture>;

PictureRef MakeBitmapPicture(const QImage& image);
PictureRef MakeBitmapPicture(const QPixmap& pixmap);
PictureRef MakeIconPicture(const QImage& image);

Q_DECLARE_METATYPE(PictureRef)
