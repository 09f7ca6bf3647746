// Pictures of the panels over the board and of the volume track.

#include <QLinearGradient>
#include <QPainterPath>

#include "tools/assetgen/Pictures.h"

namespace assetgen {
namespace {

// 89 x 14: a wedge that widens from quiet (left) to loud (right) inside a cream groove.
QImage VolumeTrack() {
    // White like the track box it lies in (the box shows the system window colour).
    QImage img = Canvas(89, 14, Qt::white);
    QPainter p(&img);
    Antialias(p);
    QPainterPath wedge;
    wedge.moveTo(4, 9.5);
    wedge.lineTo(85, 2.5);
    wedge.lineTo(85, 11.5);
    wedge.lineTo(4, 11.5);
    wedge.closeSubpath();
    QLinearGradient g(0, 0, 89, 0);
    g.setColorAt(0, QColor(140, 210, 120));
    g.setColorAt(0.5, QColor(250, 210, 90));
    g.setColorAt(1, QColor(236, 110, 150));
    p.setPen(QPen(QColor(150, 120, 170), 1));
    p.setBrush(g);
    p.drawPath(wedge);
    return img;
}

void CardGround(QPainter& p, const QRectF& r, uint32_t seed) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(120, 196, 232));
    g.setColorAt(1, QColor(170, 146, 222));
    p.fillRect(r, g);
    MosaicBand(p, QRectF(r.left() + 4, r.top() + 4, r.width() - 8, 14), seed, 11, 0.9);
    MosaicBand(p, QRectF(r.left() + 4, r.bottom() - 18, r.width() - 8, 14), seed + 1, 11, 0.9);
}

// 392 x 392: the high-score table. Title at (116, 48), ten rows from y 80, 28 apart.
QImage HighScoreFrame() {
    QImage img = Canvas(392, 392, Qt::white);
    QPainter p(&img);
    Antialias(p);
    CardGround(p, img.rect(), 21);
    p.setPen(QPen(QColor(150, 90, 190), 2.5));
    p.setBrush(QColor(255, 253, 236));
    p.drawRoundedRect(QRectF(18, 30, 356, 346), 16, 16);
    // Row bands behind names (x 32..254) and scores (264..355), one every 28 pixels from y 80.
    for (int i = 0; i < 10; ++i) {
        const QRectF band(26, 78.5 + 28 * i, 340, 26);
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 ? QColor(252, 238, 250) : QColor(232, 240, 255));
        p.drawRoundedRect(band, 7, 7);
        p.setPen(QPen(QColor(255, 255, 255), 1.5));
        p.drawLine(QPointF(259, band.top() + 4), QPointF(259, band.bottom() - 4));
    }
    // Trophy beside the title.
    const QPointF t(84, 60);
    p.setPen(QPen(QColor(180, 130, 20), 1.5));
    p.setBrush(QColor(250, 204, 60));
    QPainterPath cup;
    cup.moveTo(t + QPointF(-13, -14));
    cup.lineTo(t + QPointF(13, -14));
    cup.cubicTo(t + QPointF(13, 2), t + QPointF(6, 6), t + QPointF(0, 6));
    cup.cubicTo(t + QPointF(-6, 6), t + QPointF(-13, 2), t + QPointF(-13, -14));
    p.drawPath(cup);
    p.drawRect(QRectF(t + QPointF(-3, 6), QSizeF(6, 6)));
    p.drawRoundedRect(QRectF(t + QPointF(-10, 12), QSizeF(20, 5)), 2, 2);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(t + QPointF(-21, -12), QSizeF(12, 12)), 90 * 16, 180 * 16);
    p.drawArc(QRectF(t + QPointF(9, -12), QSizeF(12, 12)), 270 * 16, 180 * 16);
    return img;
}

// 392 x 392: shown at start, while paused and when closing; the label
// "and now a word from our sponsor" stands at (92, 280), 209 x 60, so that area stays calm.
QImage Cover() {
    QImage img = Canvas(392, 392, Qt::white);
    QPainter p(&img);
    Antialias(p);
    CardGround(p, img.rect(), 31);
    p.setPen(QPen(QColor(150, 90, 190), 2.5));
    p.setBrush(QColor(255, 253, 236));
    p.drawRoundedRect(QRectF(18, 30, 356, 332), 18, 18);
    GlowText(p, QRectF(18, 44, 356, 44), Qt::AlignHCenter | Qt::AlignVCenter, "Tessary Sudoku",
             Face("Japan", 34, true), colour::Magenta, QColor(255, 255, 255), 2);
    Mascot(p, QRectF(126, 96, 140, 140), Mood::Waving);
    // Three tiles spelling a tiny row of digits under the mascot.
    const auto& pal = TilePalette();
    for (int i = 0; i < 5; ++i) {
        Tile(p, QRectF(136 + i * 25, 242, 22, 22), pal[size_t(i * 2 % 9)], 4);
        p.setFont(Face("Japan", 15, true));
        p.setPen(Qt::white);
        p.drawText(QRectF(136 + i * 25, 242, 22, 22), Qt::AlignCenter, QString::number(i * 2 + 1));
    }
    return img;
}

} // namespace

std::vector<Picture> Panels() {
    return {{"pictures/103.png", VolumeTrack()},
            {"pictures/150.png", HighScoreFrame()},
            {"pictures/175.png", Cover()}};
}

} // namespace assetgen
