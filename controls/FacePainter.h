#pragma once

#include "controls/ButtonPicture.h"
#include "controls/OleColor.h"

#include <QFont>
#include <QImage>
#include <QPalette>
#include <QSizeF>
#include <QString>

// Everything one paint of a button's face depends on.
struct FaceInput {
    QSizeF size;         // Wf x Hf: the inner size in pixels, not rounded
    int buttonState = 0; // 0 normal, 1 hover, 2 pressed
    int style = 0;
    bool enabled = true;
    bool hasFocus = false;
    PictureRef picture;
    PictureRef hovPicture;
    PictureRef bgPicture;
    bool grabBG = false;
    QImage containerPixels; // the container's pixels beneath the button, for grabBG
    QString caption;
    QFont font;
    int hAlign = 0;
    int imageOffset = 0;
    int borderOffset = 0;
    OleColor foreColor = 0;
    OleColor backColor = 0;
    OleColor highlightColor = 0;
    QPalette palette;
};

// Composes the face off-screen: background, picture, caption, edge and focus mark, in this order.
// The result has the rounded size of the face and is copied to the screen in one step.
QImage PaintFace(const FaceInput& in);

// The caption's width as stored (an access-key "&" counts) and its height, in the given font.
int CaptionWidth(const QString& caption, const QFont& font);
double CaptionHeight(const QFont& font);
