#pragma once

#include <QPoint>

// Where a button's picture and caption go. Pure arithmetic so that it can be checked without a
// window; all values are pixels.
struct FaceLayoutInput {
    int hAlign = 0;          // 0 left, 1 centre, 2 right, anything else: both at x 0
    int borderOffset = 0;    // margin to the left (0) or right (2) edge
    int imageOffset = 0;     // gap between picture and caption
    double faceWidth = 0;    // Wf: the inner width, not rounded
    double faceHeight = 0;   // Hf
    bool hasPicture = false; // whether a picture is drawn at all
    double pictureWidth = 0; // imgWf: the drawn picture's width, not rounded
    double pictureHeight = 0;
    int captionWidth = 0; // cx: the caption as stored, "&" included
    double captionHeight = 0;
    int pressShift = 0; // d: added to every coordinate in the pressed look
};

struct FaceLayoutResult {
    QPoint picture;
    QPoint caption;
};

// The whole number nearest to v, halves going to the even neighbour.
int RoundHalfEvenInt(double v);

// The press shift: 0 except in the pressed look (state 2), where thin buttons (style bit 2) move
// 1 pixel and all others 2.
int PressShift(int buttonState, int style);

FaceLayoutResult LayOutFace(const FaceLayoutInput& in);
