// The two window faces. Both leave the board, the side column, the right strip and the title
// buttons where the window's controls lie; the colourful one is the game's own face, the plain one
// is light enough to print.

#include <QLinearGradient>
#include <QPainterPath>

#include "resources/SkinLayout.h"
#include "tools/assetgen/Pictures.h"

namespace assetgen {

int CellLeft(int column) {
    return 120 + 41 * column + 8 * (column / 3);
}
int CellTop(int row) {
    return 64 + 41 * row + 8 * (row / 3);
}

namespace {

constexpr int kSkinW = 638;
constexpr int kSkinH = 478;

QRectF Outline(const SkinLayout::RoundedBox& b) {
    return QRectF(b.x, b.y, b.w, b.h);
}

struct SkinStyle {
    QColor gap;      // between the 3 x 3 boxes
    QColor cellLine; // hairline round each cell
    QColor cell;     // ground of an open cell, under its pencil marks
    QColor frame;    // outer board frame
};

// Open cells show the skin under their pencil marks, so every cell is painted here.
void Board(QPainter& p, const SkinStyle& s, bool rounded) {
    p.save();
    const QRectF outer(115, 59, 394, 394);
    p.setPen(Qt::NoPen);
    p.setBrush(s.frame);
    p.drawRoundedRect(outer, rounded ? 9 : 3, rounded ? 9 : 3);
    p.setBrush(s.gap);
    p.drawRect(QRectF(118, 62, 388, 388));
    for (int br = 0; br < 3; ++br)
        for (int bc = 0; bc < 3; ++bc) {
            const QRect box(CellLeft(bc * 3), CellTop(br * 3), 123, 123);
            p.fillRect(box, s.cell);
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) {
                    const QRect cell(CellLeft(bc * 3 + c), CellTop(br * 3 + r), 41, 41);
                    p.setPen(s.cellLine);
                    p.setBrush(Qt::NoBrush);
                    p.drawRect(cell.adjusted(0, 0, -1, -1));
                }
        }
    p.restore();
}

QImage Colourful() {
    QImage img = Canvas(kSkinW, kSkinH, Qt::white);
    QPainter p(&img);
    Antialias(p);

    // Sky-to-lilac ground.
    QLinearGradient sky(0, 0, 0, kSkinH);
    sky.setColorAt(0, QColor(96, 188, 226));
    sky.setColorAt(0.55, QColor(134, 170, 232));
    sky.setColorAt(1, QColor(176, 140, 220));
    p.fillRect(img.rect(), sky);
    // Soft light blobs for depth.
    for (auto [x, y, r] :
         {std::tuple{60.0, 40.0, 140.0}, {560.0, 470.0, 160.0}, {330.0, 250.0, 260.0}}) {
        QRadialGradient g(x, y, r);
        g.setColorAt(0, QColor(255, 255, 255, 70));
        g.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillRect(img.rect(), g);
    }

    // Mosaic borders: the tesserae the game is named after.
    MosaicBand(p, QRectF(2, 462, 634, 14), 11, 11, 0.85);
    MosaicBand(p, QRectF(2, 2, 14, 456), 12, 11, 0.8);
    MosaicBand(p, QRectF(120, 2, 120, 14), 13, 10, 0.7);

    // Title.
    GlowText(p, QRectF(120, 14, 385, 40), Qt::AlignHCenter | Qt::AlignVCenter, "Tessary Sudoku",
             Face("Japan", 30, true), Qt::white, QColor(60, 40, 140, 200), 2.2);

    // Side column: cream like the buttons' own ground, so the buttons sit in it seamlessly.
    QPainterPath side;
    side.addRoundedRect(QRectF(15, 19, 98, 440), 14, 14);
    p.setPen(QPen(QColor(150, 90, 190), 2.5));
    p.setBrush(colour::Cream);
    p.drawPath(side);
    p.setPen(Qt::NoPen);
    p.fillRect(QRect(22, 24, 92, 432), colour::Cream);

    // Right strip: a calm cream card behind the score, clock and options.
    const SkinLayout::RoundedBox& card = SkinLayout::StripCard[0];
    p.setPen(QPen(QColor(150, 90, 190), card.pen));
    p.setBrush(colour::Cream);
    p.drawRoundedRect(Outline(card), card.radius, card.radius);
    // A scoreboard inset behind score, difficulty, clock and status; rules above the options.
    const SkinLayout::RoundedBox& inset = SkinLayout::ScoreInset;
    p.setPen(QPen(QColor(222, 208, 150), inset.pen));
    p.setBrush(QColor(255, 254, 240));
    p.drawRoundedRect(Outline(inset), inset.radius, inset.radius);
    p.setPen(QPen(QColor(214, 196, 226), 1.2, Qt::DotLine));
    for (double y : SkinLayout::RuleY)
        p.drawLine(QPointF(SkinLayout::RuleLeft, y), QPointF(SkinLayout::RuleRight, y));
    // Small mosaic crest above the card.
    const auto& pal = TilePalette();
    for (int i = 0; i < 9; ++i) {
        const double x = 529 + (i % 3) * 27, y = 24 + (i / 3) * 21;
        Tile(p, QRectF(x, y, 22, 17), pal[size_t((i * 4 + 1) % 9)], 4);
        p.setFont(Face("Japan", 13, true));
        p.setPen(Qt::white);
        p.drawText(QRectF(x, y, 22, 17), Qt::AlignCenter, QString::number(i + 1));
    }

    // Title button bar: white like the title buttons' ground.
    p.setPen(QPen(QColor(150, 90, 190), 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(522, -8, 110, 26), 8, 8);
    p.fillRect(QRect(524, 0, 106, 17), Qt::white);

    // Options tab slot on the right edge.
    p.setPen(QPen(QColor(150, 90, 190), 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(623, 214, 30, 52), 6, 6);
    p.fillRect(QRect(625, 218, 13, 44), Qt::white);

    Board(p,
          SkinStyle{QColor(78, 64, 160), QColor(214, 220, 238), QColor(255, 255, 255),
                    QColor(58, 46, 128)},
          true);
    return img;
}

QImage Plain() {
    QImage img = Canvas(kSkinW, kSkinH, QColor(250, 250, 247));
    QPainter p(&img);
    Antialias(p);
    p.setPen(QPen(QColor(200, 200, 190), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, kSkinW - 1, kSkinH - 1));

    p.setFont(Face("Japan", 26, true));
    p.setPen(QColor(120, 130, 160));
    p.drawText(QRectF(120, 14, 385, 40), Qt::AlignCenter, "Tessary Sudoku");

    // Side column in the buttons' cream.
    p.setPen(QPen(QColor(214, 214, 190), 1.5));
    p.setBrush(colour::Cream);
    p.drawRoundedRect(QRectF(16, 20, 96, 438), 10, 10);
    p.fillRect(QRect(22, 24, 92, 432), colour::Cream);

    // Right strip: white, with a hairline card.
    const SkinLayout::RoundedBox& card = SkinLayout::StripCard[1];
    p.setPen(QPen(QColor(214, 214, 200), card.pen));
    p.setBrush(Qt::white);
    p.drawRoundedRect(Outline(card), card.radius, card.radius);
    p.setPen(QPen(QColor(226, 226, 214), 1));
    p.drawLine(QPointF(SkinLayout::RuleLeft, SkinLayout::RuleY[0]),
               QPointF(SkinLayout::RuleRight, SkinLayout::RuleY[0]));
    p.fillRect(QRect(524, 0, 106, 17), Qt::white);
    p.fillRect(QRect(624, 216, 14, 48), Qt::white);

    Board(p,
          SkinStyle{QColor(196, 202, 214), QColor(226, 228, 234), QColor(255, 255, 255),
                    QColor(150, 156, 176)},
          false);
    return img;
}

} // namespace

std::vector<Picture> Skins() {
    return {{"pictures/101.png", Colourful()}, {"pictures/102.png", Plain()}};
}

} // namespace assetgen
