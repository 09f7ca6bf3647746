#pragma once

#include "controls/ButtonPicture.h"
#include "controls/HoverCommand.h"
#include "controls/OleColor.h"

#include <QColor>
#include <QImage>
#include <QPainter>

namespace testsupport {

inline const QColor kKey(255, 0, 255);
inline const QColor kBack(245, 245, 212);

// A bitmap of the given size filled with `fill`, whose top-left 4x4 corner is the key colour and
// which carries one single-pixel marker near its centre, so that moves can be measured exactly.
inline QImage keyedImage(QSize size, const QColor& fill, const QColor& marker = Qt::black) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(fill);
    QPainter p(&img);
    p.fillRect(QRect(0, 0, 4, 4), kKey);
    p.end();
    img.setPixelColor(size.width() / 2, size.height() / 2, marker);
    return img;
}

inline PictureRef keyedPicture(QSize size, const QColor& fill, const QColor& marker = Qt::black) {
    return MakeBitmapPicture(keyedImage(size, fill, marker));
}

inline OleColor ole(const QColor& c) {
    return OleRgb(c.red(), c.green(), c.blue());
}

// A button set up like the game window's: style 48, right aligned, no offsets, empty caption,
// pictures covering the whole face.
inline void setUpGameButton(HoverCommand& b, QSize size, const PictureRef& picture,
                            const PictureRef& hover) {
    b.resize(size);
    b.InitProperties();
    b.SetCaption("");
    b.SetStyle(48);
    b.SetHAlign(2);
    b.SetImageOffset(0);
    b.SetBorderOffset(0);
    b.SetForeColor(OleRgb(128, 0, 128));
    b.SetBackColor(ole(kBack));
    b.SetPicture(picture);
    b.SetHovPicture(hover);
}

inline QColor at(const QImage& img, int x, int y) {
    return img.pixelColor(x, y);
}

} // namespace testsupport
