/*
 * Composes a button face into a fresh RGB32 image. PaintFace rounds the size, works out the press
 * shift and fills the background, then asks LayOutFace where the picture and caption go. It then
 * draws the picture, caption, edge and focus mark, each over what came before. The pixel helpers
 * read and write 32-bit QRgb scan lines; the buffer is RGB32, and disabled icons are converted to
 * ARGB32 first. The layout is given the picture that will actually be drawn, so a hover picture of
 * another size is placed by its own size.
 */
#include "controls/FacePainter.h"

#include "controls/FaceLayout.h"

#include <QFontMetrics>
#include <QPainter>

#include <functional>

namespace {

// Raised and Sunken draw two rings and the Inner kinds draw one; Sunken puts the dark colours on
// the top and left.
enum class Edge { None, Raised, RaisedInner, Sunken, SunkenInner };

// One ring of an edge: left and top in one colour, right and bottom in another.
void drawRing(QImage& img, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    // The top and left strokes go first, so the bottom-right colour wins at the top-right and
    // bottom-left corners. A rectangle of zero width or height draws nothing.
    if (r.width() <= 0 || r.height() <= 0) return;
    QPainter p(&img);
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
}

// The classic 3-D edges: highlight, light, shadow and dark shadow from the palette.
void drawEdge(QImage& img, const QRect& r, Edge edge, const QPalette& pal) {
    const QColor hilight = pal.color(QPalette::Light);
    const QColor light = pal.color(QPalette::Midlight);
    const QColor shadow = pal.color(QPalette::Dark);
    const QColor dkShadow = pal.color(QPalette::Shadow);
    switch (edge) {
    case Edge::None:
        break;
    case Edge::Raised:
        drawRing(img, r, light, dkShadow);
        // The inner ring is inset by one pixel on every side; on a face 2 pixels wide or less it
        // is empty and skipped.
        drawRing(img, r.adjusted(1, 1, -1, -1), hilight, shadow);
        break;
    case Edge::RaisedInner:
        drawRing(img, r, hilight, shadow);
        break;
    case Edge::Sunken:
        drawRing(img, r, shadow, hilight);
        drawRing(img, r.adjusted(1, 1, -1, -1), dkShadow, light);
        break;
    case Edge::SunkenInner:
        drawRing(img, r, dkShadow, light);
        break;
    }
}

Edge raisedEdge(int style) {
    return (style & 2) ? Edge::RaisedInner : Edge::Raised;
}

// A dotted rectangle that inverts every other pixel of its outline, so it shows on any face.
void drawFocusRect(QImage& img, const QRect& r) {
    const QRect rect = r.intersected(img.rect());
    if (rect.isEmpty()) return;
    auto invert = [&img](int x, int y) {
        // Only pixels whose x + y is even are inverted, which gives the dotted pattern; inverting
        // the same pixel a second time would undo the first.
        if (((x + y) & 1) != 0) return;
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        // XOR flips the three colour bytes, and the alpha byte is forced to opaque.
        line[x] = (line[x] ^ 0x00FFFFFFu) | 0xFF000000u;
    };
    for (int x = rect.left(); x <= rect.right(); ++x) {
        invert(x, rect.top());
        // A one-row rectangle has the same top and bottom, so it is inverted once and not twice.
        if (rect.bottom() != rect.top()) invert(x, rect.bottom());
    }
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        invert(rect.left(), y);
        if (rect.right() != rect.left()) invert(rect.right(), y);
    }
}

// Draws the ink of a disabled picture embossed: highlight one pixel down and right, shadow on top.
// The ink is the darker part of the picture's opaque pixels (darker than their mean), so shapes
// inside the picture stay recognisable.
void drawEmbossed(QImage& buffer, const QImage& picture, const QPoint& at,
                  const std::function<bool(QRgb)>& opaque, const QPalette& pal) {
    // First pass: the mean grey of the pixels that the opaque test accepts.
    long long sum = 0;
    long long count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (!opaque(line[x])) continue;
            sum += qGray(line[x]);
            ++count;
        }
    }
    if (count == 0) return;
    // For example, with a mean of 200 a pixel of grey 150 is ink and one of grey 220 is not. In a
    // picture that is all grey 60, nothing lies below the mean, but everything lies below 128.
    const int mean = static_cast<int>(sum / count);
    // Dark pixels are always ink, so that a plain dark picture still shows as a grey shape.
    auto isInk = [&](QRgb px) { return opaque(px) && (qGray(px) < mean || qGray(px) < 128); };

    const QRgb hilight = pal.color(QPalette::Light).rgb();
    const QRgb shadow = pal.color(QPalette::Dark).rgb();
    const QRect bounds = buffer.rect();
    // The highlight is drawn first, shifted one pixel down and right, and the shadow is then drawn
    // in place over it, so the highlight remains only on the lower-right fringe of each shape.
    for (int pass = 0; pass < 2; ++pass) {
        const int off = pass == 0 ? 1 : 0;
        const QRgb color = pass == 0 ? hilight : shadow;
        for (int y = 0; y < picture.height(); ++y) {
            const QRgb* src = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            const int by = at.y() + y + off;
            if (by < bounds.top() || by > bounds.bottom()) continue;
            QRgb* dst = reinterpret_cast<QRgb*>(buffer.scanLine(by));
            for (int x = 0; x < picture.width(); ++x) {
                const int bx = at.x() + x + off;
                if (bx < bounds.left() || bx > bounds.right()) continue;
                if (isInk(src[x])) dst[bx] = color;
            }
        }
    }
}

// A bitmap with a transparent colour: its top-left pixel. Only the picture's own pixels are read
// and only the buffer's pixels under it are written; the picture stays as it is.
void drawKeyedBitmap(QImage& buffer, const QImage& picture, const QPoint& at, bool enabled,
                     const QPalette& pal) {
    // pixel(0, 0) needs a non-empty picture, and drawPicture returns early on a null image. The
    // alpha is masked off so that only RGB values are compared.
    const QRgb key = picture.pixel(0, 0) & 0x00FFFFFFu;
    auto opaque = [key](QRgb px) { return (px & 0x00FFFFFFu) != key; };
    if (!enabled) {
        drawEmbossed(buffer, picture, at, opaque, pal);
        return;
    }
    // The loop runs over buffer coordinates clipped to the buffer, and subtracting at maps them
    // back into the picture, so a picture lying partly off the face reads only its visible part.
    const QRect target = QRect(at, picture.size()).intersected(buffer.rect());
    for (int by = target.top(); by <= target.bottom(); ++by) {
        const QRgb* src = reinterpret_cast<const QRgb*>(picture.constScanLine(by - at.y()));
        QRgb* dst = reinterpret_cast<QRgb*>(buffer.scanLine(by));
        for (int bx = target.left(); bx <= target.right(); ++bx) {
            const QRgb px = src[bx - at.x()];
            if (opaque(px)) dst[bx] = px | 0xFF000000u;
        }
    }
}

void drawIcon(QImage& buffer, const QImage& icon, const QPoint& at, bool enabled,
              const QPalette& pal) {
    if (!enabled) {
        // Converting from premultiplied lets qGray see the stored colours rather than colours
        // scaled down by alpha; pixels with alpha 128 or more count as opaque.
        const QImage plain = icon.convertToFormat(QImage::Format_ARGB32);
        drawEmbossed(
            buffer, plain, at, [](QRgb px) { return qAlpha(px) >= 128; }, pal);
        return;
    }
    QPainter p(&buffer);
    p.drawImage(at, icon);
}

const ButtonPicture* drawnPicture(const FaceInput& in) {
    // The hover picture replaces the normal one only in the hover look and only when set;
    // otherwise the normal picture is used, and it may be empty.
    if (in.hovPicture && in.buttonState == 1) return in.hovPicture.get();
    return in.picture.get();
}

void paintBackground(QImage& buffer, const FaceInput& in, int d) {
    const QRect face = buffer.rect();
    QPainter p(&buffer);
    // In the hover look, style 64 takes precedence over both a background picture and grabbed
    // pixels.
    if (in.buttonState == 1 && (in.style & 64)) {
        p.fillRect(face, TranslateColor(in.highlightColor, in.palette));
    } else if (!in.bgPicture && in.grabBG) {
        // The pressed copy leaves a d-pixel strip at the top and left; it shows the back colour.
        p.fillRect(face, TranslateColor(in.backColor, in.palette));
        if (!in.containerPixels.isNull()) p.drawImage(QPoint(d, d), in.containerPixels);
    } else if (!in.bgPicture) {
        p.fillRect(face, TranslateColor(in.backColor, in.palette));
    } else {
        // Moving the brush origin by d moves the tiles with the press, just as the picture and
        // caption move.
        p.setBrushOrigin(d, d);
        p.fillRect(face, QBrush(in.bgPicture->image));
    }
}

FaceLayoutResult layOut(const FaceInput& in, const ButtonPicture* picture, int d) {
    FaceLayoutInput li;
    li.hAlign = in.hAlign;
    li.borderOffset = in.borderOffset;
    li.imageOffset = in.imageOffset;
    li.faceWidth = in.size.width();
    li.faceHeight = in.size.height();
    li.hasPicture = picture != nullptr;
    li.pictureWidth = picture ? picture->Width() : 0;
    li.pictureHeight = picture ? picture->Height() : 0;
    li.captionWidth = CaptionWidth(in.caption, in.font);
    li.captionHeight = CaptionHeight(in.font);
    li.pressShift = d;
    return LayOutFace(li);
}

void drawPicture(QImage& buffer, const FaceInput& in, const FaceLayoutResult& pos) {
    const ButtonPicture* picture = drawnPicture(in);
    if (!picture || picture->image.isNull()) return;
    if (picture->kind == ButtonPicture::Kind::Icon) {
        drawIcon(buffer, picture->image, pos.picture, in.enabled, in.palette);
    } else {
        drawKeyedBitmap(buffer, picture->image, pos.picture, in.enabled, in.palette);
    }
}

void drawCaption(QImage& buffer, const FaceInput& in, const FaceLayoutResult& pos) {
    if (in.caption.isEmpty()) return;
    QPainter p(&buffer);
    p.setFont(in.font);
    // A 1x1 rectangle with TextDontClip makes drawText start at the given top-left point without
    // wrapping or clipping; TextShowMnemonic turns the "&" into an underline under the next
    // letter.
    const int flags =
        Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::TextDontClip;
    auto draw = [&](const QPoint& at, const QColor& color) {
        p.setPen(color);
        p.drawText(QRect(at, QSize(1, 1)), flags, in.caption);
    };
    if (in.enabled) {
        const bool highlighted = (in.style & 8) && in.buttonState == 1;
        draw(pos.caption,
             TranslateColor(highlighted ? in.highlightColor : in.foreColor, in.palette));
    } else {
        // Disabled: a light copy goes one pixel down and right, then the dark copy is drawn over
        // it, giving an engraved caption.
        draw(pos.caption + QPoint(1, 1), in.palette.color(QPalette::Light));
        draw(pos.caption, in.palette.color(QPalette::Dark));
    }
}

void drawBorder(QImage& buffer, const FaceInput& in) {
    // Style 16 removes the edge in every look, but drawFocus can still add a raised edge for a
    // flat button that has the focus.
    if (in.style & 16) return;
    Edge edge = Edge::None;
    // Normal look: raised unless flat. Hover: raised. Pressed: sunken, with one ring under style
    // bit 2. Any other state: no edge.
    switch (in.buttonState) {
    case 0:
        if (!(in.style & 1)) edge = raisedEdge(in.style);
        break;
    case 1:
        edge = raisedEdge(in.style);
        break;
    case 2:
        edge = (in.style & 2) ? Edge::SunkenInner : Edge::Sunken;
        break;
    default:
        break;
    }
    drawEdge(buffer, buffer.rect(), edge, in.palette);
}

void drawFocus(QImage& buffer, const FaceInput& in) {
    // A flat button shows the focus as a raised edge, even when edges are otherwise off.
    if ((in.style & 1) && in.buttonState == 0)
        drawEdge(buffer, buffer.rect(), raisedEdge(in.style), in.palette);
    // Style 32 with a hover picture shows no focus rectangle at all. Otherwise style 32 puts the
    // rectangle on the face's outermost pixels, over the edge; without style 32 it is inset by 3
    // pixels.
    if (in.hovPicture && (in.style & 32)) return;
    const QRect face = buffer.rect();
    drawFocusRect(buffer, (in.style & 32) ? face : face.adjusted(3, 3, -3, -3));
}

} // namespace

int CaptionWidth(const QString& caption, const QFont& font) {
    return QFontMetrics(font).horizontalAdvance(caption);
}

double CaptionHeight(const QFont& font) {
    return QFontMetricsF(font).height();
}

QImage PaintFace(const FaceInput& in) {
    // With half-even rounding a width of 86.5 gives 86 and 87.5 gives 88. A size that rounds to 0
    // or less gives a null image.
    const int w = RoundHalfEvenInt(in.size.width());
    const int h = RoundHalfEvenInt(in.size.height());
    if (w <= 0 || h <= 0) return QImage();
    QImage buffer(w, h, QImage::Format_RGB32);
    // A new QImage leaves its pixels uninitialised; black gives them a defined start.
    buffer.fill(Qt::black);

    const int d = PressShift(in.buttonState, in.style);
    paintBackground(buffer, in, d);
    const FaceLayoutResult pos = layOut(in, drawnPicture(in), d);
    drawPicture(buffer, in, pos);
    drawCaption(buffer, in, pos);
    // The edge comes after the picture and caption so it is drawn over them, and the focus mark
    // comes last.
    drawBorder(buffer, in);
    if (in.hasFocus) drawFocus(buffer, in);
    return buffer;
}
