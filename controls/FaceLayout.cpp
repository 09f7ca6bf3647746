/*
 * Works out the top-left corners of a button's picture and caption from the alignment, margins and
 * measured sizes. Each result is rounded with halves going to the even neighbour, and the press
 * shift is added to both points at the end.
 */
#include "controls/FaceLayout.h"

#include "services/Numbers.h"

int RoundHalfEvenInt(double v) {
    return static_cast<int>(RoundHalfEven(v));
}

int PressShift(int buttonState, int style) {
    if (buttonState != 2) return 0;
    return (style & 2) ? 1 : 2;
}

FaceLayoutResult LayOutFace(const FaceLayoutInput& in) {
    const double wf = in.faceWidth;
    const double cx = in.captionWidth;
    const double imgWf = in.hasPicture ? in.pictureWidth : 0.0;
    const double imgW = RoundHalfEvenInt(imgWf);
    const double imgH = RoundHalfEvenInt(in.hasPicture ? in.pictureHeight : 0.0);
    const double border = in.borderOffset;
    const double gap = in.imageOffset;

    int picX = 0;
    int capX = 0;
    switch (in.hAlign) {
    case 0:
        picX = in.borderOffset;
        // Without a picture the caption starts at the margin; the gap is not added either.
        capX = in.hasPicture ? RoundHalfEvenInt(border + gap + imgWf) : in.borderOffset;
        break;
    case 1:
        // With wf 120, cx 40, gap 6 and a 16-pixel picture, picX is round(58 / 2) = 29 and capX is
        // round(102 / 2) = 51, which is the picture's right edge 45 plus the gap.
        picX = RoundHalfEvenInt((wf - (gap + cx + imgW)) / 2.0);
        capX = in.hasPicture ? RoundHalfEvenInt((wf - cx + gap + imgWf) / 2.0)
                             : RoundHalfEvenInt((wf - cx) / 2.0);
        break;
    case 2:
        picX = RoundHalfEvenInt(wf - cx - border - gap - imgW);
        capX = RoundHalfEvenInt(wf - cx - border);
        break;
    default:
        break;
    }
    // Vertical centring alone: a 15-pixel caption on a 32-pixel face gives 8.5, which rounds to 8.
    const int picY = RoundHalfEvenInt((in.faceHeight - imgH) / 2.0);
    const int capY = RoundHalfEvenInt((in.faceHeight - in.captionHeight) / 2.0);

    const int d = in.pressShift;
    return {QPoint(picX + d, picY + d), QPoint(capX + d, capY + d)};
}
