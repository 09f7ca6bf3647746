/*
 * Provides drawing helpers for generated image assets: registering bundled fonts, choosing a face
 * with substitutes, making opaque or transparent canvases, painting glossy tiles and scattered
 * mosaic bands, glowing text, a mascot in several moods, and a band of a sudoku grid. Face only
 * names a family, so the fonts registered by LoadFonts must already be in place for that family to
 * match. MosaicBand draws through Tile, using TilePalette colours and a seeded Lcg, so the same
 * seed and band always give the same tiles. Mascot and DrawDiagram turn on antialiasing themselves
 * and restore the painter's state when done.
 */
#include "tools/assetgen/Paint.h"

#include <QDir>
#include <QFontDatabase>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>

#include "resources/FontMap.h"

namespace assetgen {

// Keeps going after a failed file so every remaining font is still tried, then returns false if
// any addApplicationFont call returned a negative id.
bool LoadFonts(const QString& dir) {
    bool ok = true;
    for (auto file : Catalogue::kFontFiles) {
        const QString path =
            QDir(dir).filePath(QString::fromUtf8(file.data(), qsizetype(file.size())));
        if (QFontDatabase::addApplicationFont(path) < 0) ok = false;
    }
    return ok;
}

QFont Face(const QString& gameFace, double pixelSize, bool bold) {
    QString family = gameFace;
    // With several matching entries the last one wins; with none, the requested name is used
    // unchanged as the family.
    for (const auto& s : Catalogue::kFontSubstitutes)
        if (gameFace == QLatin1String(s.requested.data(), qsizetype(s.requested.size())))
            family = QString::fromUtf8(s.family.data(), qsizetype(s.family.size()));
    QFont f(family);
    // Rounds to the nearest whole pixel with a floor of 1, so 10.5 becomes 11 and 0.2 becomes 1.
    f.setPixelSize(std::max(1, int(pixelSize + 0.5)));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QImage Canvas(int w, int h, const QColor& fill) {
    // RGB32 carries no alpha, so this is for opaque backgrounds; Transparent below gives
    // premultiplied ARGB for layers.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

QImage Transparent(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

void Antialias(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

const std::vector<QColor>& TilePalette() {
    // Nine colours, built once on first call and shared by reference.
    static const std::vector<QColor> palette{{242, 92, 84},   {247, 178, 51},  {252, 220, 96},
                                             {120, 200, 80},  {64, 184, 170},  {70, 140, 220},
                                             {150, 110, 210}, {220, 100, 180}, {255, 150, 120}};
    return palette;
}

void Tile(QPainter& p, const QRectF& r, const QColor& c, double radius) {
    // The body shades from lighter at the top-left to darker at the bottom-right, then a pen-less
    // translucent white rounded rect adds a highlight across the upper-left.
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, c.lighter(125));
    g.setColorAt(1, c.darker(112));
    p.setPen(QPen(c.darker(130), 0.8));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawRoundedRect(QRectF(r.x() + r.width() * 0.18, r.y() + r.height() * 0.14, r.width() * 0.5,
                             r.height() * 0.22),
                      radius * 0.6, radius * 0.6);
}

void MosaicBand(QPainter& p, const QRectF& band, uint32_t seed, double size, double density) {
    Lcg rng(seed);
    const auto& pal = TilePalette();
    // Spacing cells 1.35 tile sizes apart leaves room for the jitter of up to 10% and the tilt of
    // up to 7 degrees applied below.
    const double step = size * 1.35;
    // Only whole tiles are placed; the 0.01 slack admits a tile whose edge meets the band edge
    // after rounding. For a 100-high band with size 20, rows start at 0, 27 and 54, while 81 would
    // end at 101 and is dropped.
    for (double y = band.top(); y + size <= band.bottom() + 0.01; y += step) {
        for (double x = band.left(); x + size <= band.right() + 0.01; x += step) {
            // Every cell uses one draw for this test and each placed tile five more, so the tile
            // sequence depends on seed, density and band size together.
            if (rng.Unit() > density) continue;
            const double jitterX = (rng.Unit() - 0.5) * size * 0.2;
            const double jitterY = (rng.Unit() - 0.5) * size * 0.2;
            // Side varies between 80% and 100% of size.
            const double s = size * (0.8 + 0.2 * rng.Unit());
            p.save();
            const QPointF c(x + size / 2 + jitterX, y + size / 2 + jitterY);
            p.translate(c);
            p.rotate((rng.Unit() - 0.5) * 14);
            Tile(p, QRectF(-s / 2, -s / 2, s, s), pal[size_t(rng.Below(int(pal.size())))],
                 s * 0.18);
            p.restore();
        }
    }
}

void GlowText(QPainter& p, const QRectF& r, int flags, const QString& text, const QFont& f,
              const QColor& ink, const QColor& glow, double glowWidth) {
    p.save();
    p.setFont(f);
    if (glowWidth > 0) {
        QPainterPath path;
        // Lay the text out as a path so the glow follows the letters.
        const QFontMetricsF fm(f);
        const double w = fm.horizontalAdvance(text);
        double x = r.left();
        // addText takes a baseline point rather than a rect and flags, so horizontal and vertical
        // placement are worked out here by hand.
        if (flags & Qt::AlignHCenter) x = r.center().x() - w / 2;
        if (flags & Qt::AlignRight) x = r.right() - w;
        double y = r.top() + fm.ascent();
        // Centres the span between ascent and descent: centre 50, ascent 16 and descent 4 give a
        // baseline at 56.
        if (flags & Qt::AlignVCenter) y = r.center().y() + (fm.ascent() - fm.descent()) / 2;
        path.addText(QPointF(x, y), f, text);
        p.setPen(QPen(glow, glowWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPath(path);
    } else {
        p.setPen(ink);
        p.drawText(r, flags, text);
    }
    p.restore();
}

void Mascot(QPainter& p, const QRectF& box, Mood mood) {
    p.save();
    Antialias(p);
    // Design space 100 x 100, scaled into the box.
    const double s = std::min(box.width(), box.height()) / 100.0;
    p.translate(box.center().x() - 50 * s, box.center().y() - 50 * s);
    p.scale(s, s);
    const QColor fur(150, 96, 56), furDark(112, 68, 36), face(246, 214, 170), inner(232, 170, 150);

    // Tail, curling up behind.
    QPainterPath tail;
    // Drawn first so the body covers the tail's root.
    tail.moveTo(70, 88);
    tail.cubicTo(96, 92, 100, 64, 86, 58);
    tail.cubicTo(78, 55, 76, 66, 84, 66);
    p.setPen(QPen(furDark, 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tail);

    // Body.
    p.setPen(QPen(furDark, 1.5));
    p.setBrush(fur);
    p.drawEllipse(QRectF(30, 62, 40, 34));
    p.setBrush(face);
    p.drawEllipse(QRectF(39, 70, 22, 22));

    // Arms: one waves when greeting.
    p.setPen(QPen(fur, 8, Qt::SolidLine, Qt::RoundCap));
    // Only this arm changes with mood: raised with a paw for Waving, bent up for Thinking, hanging
    // otherwise.
    if (mood == Mood::Waving) {
        p.drawLine(QPointF(66, 70), QPointF(82, 50));
        p.setPen(QPen(furDark, 1.5));
        p.setBrush(face);
        p.drawEllipse(QRectF(78, 42, 11, 11));
    } else if (mood == Mood::Thinking) {
        p.drawLine(QPointF(64, 72), QPointF(58, 62));
    } else {
        p.drawLine(QPointF(66, 72), QPointF(74, 86));
    }
    // Reset because the Waving branch left the thin outline pen set.
    p.setPen(QPen(fur, 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(34, 72), QPointF(26, 86));

    // Ears.
    p.setPen(QPen(furDark, 1.5));
    p.setBrush(fur);
    p.drawEllipse(QRectF(8, 24, 22, 22));
    p.drawEllipse(QRectF(70, 24, 22, 22));
    p.setBrush(inner);
    p.drawEllipse(QRectF(13, 29, 12, 12));
    p.drawEllipse(QRectF(75, 29, 12, 12));

    // Head.
    p.setBrush(fur);
    // Drawn after the ears so the head overlaps their inner halves.
    p.drawEllipse(QRectF(20, 6, 60, 60));
    // Face patch: two brow lobes and a muzzle.
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawEllipse(QRectF(29, 18, 22, 26));
    p.drawEllipse(QRectF(49, 18, 22, 26));
    p.drawEllipse(QRectF(28, 34, 44, 28));

    // Eyes.
    p.setBrush(QColor(40, 28, 20));
    if (mood == Mood::Wink) {
        p.setPen(QPen(QColor(40, 28, 20), 2.4, Qt::SolidLine, Qt::RoundCap));
        // Qt arc angles are in sixteenths of a degree, so this arc starts at 200 degrees and spans
        // 140, the lower curve standing in for a closed eye.
        p.drawArc(QRectF(55, 28, 10, 8), 200 * 16, 140 * 16);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(36, 27, 8, 10));
    } else {
        p.drawEllipse(QRectF(36, 27, 8, 10));
        p.drawEllipse(QRectF(56, 27, 8, 10));
    }
    p.setBrush(Qt::white);
    if (mood != Mood::Wink) p.drawEllipse(QRectF(58.5, 28.5, 3, 3));
    p.drawEllipse(QRectF(38.5, 28.5, 3, 3));
    if (mood == Mood::Thinking) {
        // Eyes glance up and a brow rises.
        p.setPen(QPen(furDark, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(54, 18, 12, 8), 30 * 16, 120 * 16);
    }

    // Cheeks.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 140, 140, 110));
    p.drawEllipse(QRectF(30, 42, 10, 7));
    p.drawEllipse(QRectF(60, 42, 10, 7));

    // Nose and mouth.
    p.setBrush(furDark);
    p.drawEllipse(QRectF(45, 40, 4, 3));
    p.drawEllipse(QRectF(51, 40, 4, 3));
    p.setPen(QPen(QColor(90, 40, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    if (mood == Mood::Thinking)
        p.drawLine(QPointF(43, 52), QPointF(56, 50));
    else
        p.drawArc(QRectF(38, 40, 24, 15), 200 * 16, 140 * 16);
    p.restore();
}

void DrawDiagram(QPainter& p, const QRectF& box, const Diagram& d) {
    p.save();
    Antialias(p);
    // The cell size comes from the width alone; the drawn height is rows times cell, whatever the
    // box height.
    const double cell = box.width() / 9.0;
    const QFont digit = Face("Japan", cell * 0.72, true);
    const QFont mark = Face("Courier New", cell * 0.31, true);
    // One past the last shown row: firstRow 3 with 3 rows shows rows 3 to 5, and last is 6.
    const int last = d.firstRow + d.rows;
    // Cells are numbered 0 to 80 row by row, so c / 9 is the row and c % 9 the column, offset to
    // the band's first row.
    auto place = [&](int c) {
        return QRectF(box.left() + (c % 9) * cell, box.top() + (c / 9 - d.firstRow) * cell, cell,
                      cell);
    };
    auto inBand = [&](int c) { return c / 9 >= d.firstRow && c / 9 < last; };
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(box.left(), box.top(), 9 * cell, d.rows * cell));
    for (int c : d.shaded) {
        if (!inBand(c)) continue;
        p.setBrush(QColor(255, 240, 170));
        p.drawRect(place(c));
    }
    for (int i = 0; i <= 9; ++i) {
        const bool thick = i % 3 == 0;
        p.setPen(QPen(thick ? QColor(50, 60, 110) : QColor(170, 175, 200), thick ? 1.6 : 0.6));
        p.drawLine(QPointF(box.left() + i * cell, box.top()),
                   QPointF(box.left() + i * cell, box.top() + d.rows * cell));
    }
    for (int r = d.firstRow; r <= last; ++r) {
        const bool thick = r % 3 == 0 || r == d.firstRow || r == last;
        const double y = box.top() + (r - d.firstRow) * cell;
        p.setPen(QPen(thick ? QColor(50, 60, 110) : QColor(170, 175, 200), thick ? 1.6 : 0.6));
        p.drawLine(QPointF(box.left(), y), QPointF(box.left() + 9 * cell, y));
    }
    // Characters outside the three digit ranges leave the cell without a digit, though its marks
    // are still drawn.
    for (int c = 0; c < 81 && c < d.cells.size(); ++c) {
        if (!inBand(c)) continue;
        const QRectF r = place(c);
        const QChar ch = d.cells[c];
        QColor ink;
        int value = 0;
        if (ch >= QChar('1') && ch <= QChar('9')) { // a given
            ink = colour::Given;
            value = ch.unicode() - '0';
        } else if (ch >= QChar('a') && ch <= QChar('i')) { // a digit the player placed
            ink = QColor(0, 0, 0);
            value = ch.unicode() - 'a' + 1;
        } else if (ch >= QChar('A') && ch <= QChar('I')) { // a digit the program filled
            ink = colour::Blue;
            value = ch.unicode() - 'A' + 1;
        }
        if (value) {
            p.setFont(digit);
            p.setPen(ink);
            p.drawText(r, Qt::AlignCenter, QString::number(value));
        }
        if (size_t(c) < d.marks.size() && !d.marks[size_t(c)].isEmpty()) {
            p.setFont(mark);
            for (QChar m : d.marks[size_t(c)]) {
                // Mark digits 1 to 9 sit in a 3 by 3 keypad layout, 1 at top-left, 5 in the middle
                // and 9 at bottom-right; any other character is skipped.
                const int v = m.unicode() - '1';
                if (v < 0 || v > 8) continue;
                const QRectF mr(r.left() + (v % 3) * cell / 3, r.top() + (v / 3) * cell / 3,
                                cell / 3, cell / 3);
                p.setPen(colour::Blue);
                p.drawText(mr, Qt::AlignCenter, QString(m));
                // crossedMark stores a struck candidate as cell times 10 plus digit, so digit 7 in
                // cell 40 is 407.
                if (std::find(d.crossedMark.begin(), d.crossedMark.end(), c * 10 + v + 1) !=
                    d.crossedMark.end()) {
                    p.setPen(QPen(colour::Given, std::max(1.2, cell / 26)));
                    p.drawLine(mr.bottomLeft() + QPointF(1, -1), mr.topRight() + QPointF(-1, 1));
                }
            }
        }
    }
    // Circles come last so they lie over digits and marks, inset 1.5 pixels to stay inside the
    // cell.
    for (int c : d.circled) {
        if (!inBand(c)) continue;
        p.setPen(QPen(colour::Green, std::max(1.6, cell / 20)));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(place(c).adjusted(1.5, 1.5, -1.5, -1.5));
    }
    p.restore();
}

} // namespace assetgen
