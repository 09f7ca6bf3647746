// Pictures that the window layouts hold: the skinned buttons' faces, the click ring, the mark pad,
// the dialog backgrounds, the help index and mascot, the volume knob, the hand pointer and the
// program icon.

#include <QPainterPath>
#include <algorithm>
#include <array>

#include "tools/assetgen/Pictures.h"

namespace assetgen {
namespace {

// How far a button word's soft shadow falls to the right and down.
constexpr double kShadowDx = 1.2, kShadowDy = 1.6;

// A picture button's face. The skinned button shows pixels of the top-left colour in its own
// BackColor, so the face is painted on that very colour: edges blend correctly either way.
QImage WordButton(const QString& word, int underline, bool hover) {
    QImage img = Canvas(86, 54, colour::Cream);
    QPainter p(&img);
    Antialias(p);
    if (hover) {
        QRadialGradient glow(43, 27, 44);
        glow.setColorAt(0, QColor(255, 255, 255, 230));
        glow.setColorAt(0.7, QColor(255, 236, 250, 120));
        glow.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawRoundedRect(QRectF(3, 5, 80, 44), 16, 16);
    }
    const QFont f = Face("Japan", word.size() > 5 ? 24 : 26, true);
    const QFontMetricsF fm(f);
    const double w = fm.horizontalAdvance(word);
    const double x = 43 - w / 2, base = 27 + (fm.ascent() - fm.descent()) / 2;
    QPainterPath path;
    path.addText(QPointF(x, base), f, word);
    // A soft shadow gives the word some lift.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 60, 120, hover ? 40 : 55));
    p.drawPath(path.translated(kShadowDx, kShadowDy));
    QLinearGradient ink(0, base - fm.ascent(), 0, base);
    if (hover) {
        ink.setColorAt(0, QColor(255, 90, 255));
        ink.setColorAt(1, QColor(222, 30, 222));
    } else {
        ink.setColorAt(0, QColor(176, 30, 176));
        ink.setColorAt(1, QColor(128, 0, 128));
    }
    p.setBrush(ink);
    p.drawPath(path);
    if (!hover && underline >= 0) {
        const double ux = x + fm.horizontalAdvance(word.left(underline));
        const double uw = fm.horizontalAdvance(word.mid(underline, 1));
        constexpr double markPen = 2.2;
        p.setPen(QPen(QColor(128, 0, 128), markPen, Qt::SolidLine, Qt::RoundCap));
        // Below the descent line, and a clear gap below the marked letter's ink and its
        // shadow, so that the mark stays a line of its own under a descender (the g of Highs!).
        QPainterPath letter;
        letter.addText(QPointF(ux, base), f, word.mid(underline, 1));
        const double inkBottom = letter.boundingRect().bottom() + kShadowDy;
        const double uy = std::max(base + fm.descent() + 0.5, inkBottom + 2 + markPen / 2);
        p.drawLine(QPointF(ux + 1, uy), QPointF(ux + uw - 1, uy));
    }
    return img;
}

enum class Glyph { Minimise, Maximise, Restore, Close, OpenTab, CloseTab };

QImage TitleButton(int w, int h, Glyph g, bool hover) {
    QImage img = Canvas(w, h, Qt::white);
    QPainter p(&img);
    Antialias(p);
    const bool close = g == Glyph::Close;
    const QColor fill = close ? (hover ? QColor(236, 72, 96) : QColor(250, 214, 222))
                              : (hover ? QColor(150, 120, 220) : QColor(226, 222, 246));
    const QColor ink = hover ? Qt::white : (close ? QColor(190, 30, 60) : QColor(90, 60, 160));
    const bool tab = g == Glyph::OpenTab || g == Glyph::CloseTab;
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    if (tab) {
        QPainterPath shape;
        shape.addRoundedRect(QRectF(1, 1, w + 8, h - 2), 6, 6); // rounded on the left only
        p.drawPath(shape);
    } else {
        p.drawRoundedRect(QRectF(1, 0.5, w - 2, h - 2.5), 5, 5);
    }
    p.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QPointF c(w / 2.0, h / 2.0 - 0.5);
    switch (g) {
    case Glyph::Minimise:
        p.drawLine(c + QPointF(-5, 3), c + QPointF(5, 3));
        break;
    case Glyph::Maximise:
        p.drawRect(QRectF(c + QPointF(-5, -4), QSizeF(10, 8)));
        break;
    case Glyph::Restore:
        p.setPen(QPen(ink, 1.4));
        p.drawRect(QRectF(c + QPointF(-2.5, -5), QSizeF(8, 6)));
        p.setBrush(fill);
        p.drawRect(QRectF(c + QPointF(-5.5, -2), QSizeF(8, 6)));
        break;
    case Glyph::Close:
        p.drawLine(c + QPointF(-4, -4), c + QPointF(4, 4));
        p.drawLine(c + QPointF(4, -4), c + QPointF(-4, 4));
        break;
    case Glyph::OpenTab: // arrow pointing left: pulls the options column out
    case Glyph::CloseTab: {
        const double dir = g == Glyph::OpenTab ? -1 : 1;
        for (double dy : {-7.0, 5.0}) {
            QPainterPath chevron;
            chevron.moveTo(c + QPointF(-dir * 3, dy - 4));
            chevron.lineTo(c + QPointF(dir * 3, dy));
            chevron.lineTo(c + QPointF(-dir * 3, dy + 4));
            p.drawPath(chevron);
        }
        break;
    }
    }
    return img;
}

// Click ring: light digit on green in a blue frame, 16 x 18.
QImage RingPicture(int digit) {
    QImage img = Canvas(16, 18, Qt::white);
    QPainter p(&img);
    Antialias(p);
    QLinearGradient g(0, 0, 0, 18);
    g.setColorAt(0, QColor(128, 206, 90));
    g.setColorAt(1, QColor(66, 150, 40));
    p.setPen(QPen(colour::Blue, 1.6));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.8, 0.8, 14.4, 16.4), 4, 4);
    p.setPen(QColor(246, 255, 232));
    if (digit > 0) {
        p.setFont(Face("Japan", 13, true));
        p.drawText(QRectF(0, 0, 16, 18), Qt::AlignCenter, QString::number(digit));
    } else {
        p.setPen(QPen(QColor(246, 255, 232), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(5, 6), QPointF(11, 12));
        p.drawLine(QPointF(11, 6), QPointF(5, 12));
    }
    return img;
}

// Mark pad tile for pad place k (0..8). Tiles overlap their neighbours by one pixel, so each
// draws its own one-pixel edges and the pad's outer edges are thicker.
QImage PadTile(int k, bool marked) {
    QImage img = Canvas(16, 16, marked ? QColor(200, 224, 252) : QColor(250, 252, 255));
    QPainter p(&img);
    const int col = k % 3, row = k / 3;
    const QColor outer(11, 94, 181), inner(150, 186, 226);
    p.setPen(inner);
    p.drawRect(0, 0, 15, 15);
    p.setPen(outer);
    if (col == 0) p.drawLine(0, 0, 0, 15), p.drawLine(1, 0, 1, 15);
    if (col == 2) p.drawLine(15, 0, 15, 15), p.drawLine(14, 0, 14, 15);
    if (row == 0) p.drawLine(0, 0, 15, 0), p.drawLine(0, 1, 15, 1);
    if (row == 2) p.drawLine(0, 15, 15, 15), p.drawLine(0, 14, 15, 14);
    Antialias(p);
    p.setFont(Face("Courier New", 13, true));
    // The unmarked tile keeps a faint digit so the player can see which digit a tile toggles.
    p.setPen(marked ? colour::Blue : QColor(206, 214, 230));
    p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QString::number(k + 1));
    return img;
}

QImage PadClose() {
    QImage img = Canvas(16, 16, Qt::white);
    QPainter p(&img);
    Antialias(p);
    p.setPen(QPen(colour::Blue, 1.4));
    p.setBrush(QColor(250, 214, 222));
    p.drawRoundedRect(QRectF(0.7, 0.7, 14.6, 14.6), 3, 3);
    p.setPen(QPen(QColor(190, 30, 60), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5, 5), QPointF(11, 11));
    p.drawLine(QPointF(11, 5), QPointF(5, 11));
    return img;
}

// Dialog ground: the mascot on a tiled strip at the left, plain cream right of x 100.
QImage DialogBackground(Mood mood, uint32_t seed) {
    QImage img = Canvas(392, 160, QColor(255, 253, 232));
    QPainter p(&img);
    Antialias(p);
    QLinearGradient g(0, 0, 0, 160);
    g.setColorAt(0, QColor(112, 192, 232));
    g.setColorAt(1, QColor(170, 142, 222));
    p.fillRect(QRect(0, 0, 96, 160), g);
    MosaicBand(p, QRectF(2, 130, 92, 26), seed, 10, 0.8);
    p.setPen(QPen(QColor(150, 90, 190), 2));
    p.drawLine(QPointF(97, 0), QPointF(97, 160));
    Mascot(p, QRectF(4, 20, 88, 100), mood);
    return img;
}

// The help index and the help mascot are only ever shown over the colourful skin (help always
// shows bitmap 101), so each starts from the skin's own pixels at its place and blends in.
QImage SkinPatch(const QRect& at) {
    static const QImage skin = Skins().front().image;
    return skin.copy(at).convertToFormat(QImage::Format_RGB32);
}

QImage HelpIndexBackground() {
    QImage img = SkinPatch(QRect(512, 101, 112, 361));
    QPainter p(&img);
    Antialias(p);
    p.setPen(QPen(QColor(150, 90, 190), 2));
    p.setBrush(QColor(255, 253, 236));
    p.drawRoundedRect(QRectF(2, 4, 109, 272), 12, 12);
    // Guide tiles left of the right-aligned page names, one every 24 pixels from y 16.
    const auto& pal = TilePalette();
    for (int i = 0; i < 10; ++i)
        Tile(p, QRectF(11, 21 + 24 * i, 9, 9), pal[size_t(i % 9)], 2);
    // The OK button (16, 296, 86 x 54) has the cream ground of every picture button.
    p.setPen(Qt::NoPen);
    p.setBrush(colour::Cream);
    p.drawRoundedRect(QRectF(12, 290, 94, 66), 10, 10);
    return img;
}

QImage HelpMascot() {
    QImage img = SkinPatch(QRect(8, 56, 110, 110));
    QPainter p(&img);
    Antialias(p);
    p.setPen(QPen(QColor(150, 90, 190), 2));
    p.setBrush(QColor(255, 236, 180));
    p.drawEllipse(QRectF(9, 9, 92, 92));
    Mascot(p, QRectF(8, 10, 94, 94), Mood::Thinking);
    // A question bubble: the mascot is wondering with you.
    p.setPen(QPen(QColor(150, 90, 190), 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(80, 4, 24, 24));
    p.setFont(Face("Japan", 18, true));
    p.setPen(colour::Magenta);
    p.drawText(QRectF(80, 4, 24, 24), Qt::AlignCenter, "?");
    return img;
}

QImage VolumeKnob() {
    QImage img = Transparent(14, 14);
    QPainter p(&img);
    Antialias(p);
    QRadialGradient g(5, 4.5, 9);
    g.setColorAt(0, QColor(255, 240, 255));
    g.setColorAt(0.5, QColor(220, 110, 220));
    g.setColorAt(1, QColor(140, 20, 140));
    p.setPen(QPen(QColor(110, 10, 110), 1));
    p.setBrush(g);
    p.drawEllipse(QRectF(0.7, 0.7, 12.6, 12.6));
    return img.convertToFormat(QImage::Format_ARGB32);
}

// The pointer over everything clickable: a pointing hand, fingertip at (9, 1).
QImage HandPointer() {
    QImage img = Transparent(32, 32);
    QPainter p(&img);
    Antialias(p);
    QPainterPath hand;
    hand.moveTo(8, 2);
    hand.cubicTo(8, 0.5, 11, 0.5, 11, 2);
    hand.lineTo(11, 12);
    hand.cubicTo(11, 10.5, 14, 10.5, 14, 12);
    hand.lineTo(14, 13.5);
    hand.cubicTo(14, 12, 17, 12, 17, 13.5);
    hand.lineTo(17, 14.5);
    hand.cubicTo(17, 13, 20, 13, 20, 14.5);
    hand.lineTo(20, 22);
    hand.cubicTo(20, 26, 18, 28, 15, 28);
    hand.lineTo(11, 28);
    hand.cubicTo(9, 28, 8, 27, 7, 25);
    hand.lineTo(3, 18);
    hand.cubicTo(2, 16, 4.5, 14.5, 6, 16.5);
    hand.lineTo(8, 19);
    hand.closeSubpath();
    p.setPen(QPen(Qt::black, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    p.setPen(QPen(Qt::black, 0.9));
    for (double x : {11.0, 14.0, 17.0})
        p.drawLine(QPointF(x, 17.5), QPointF(x, 22));
    return img.convertToFormat(QImage::Format_ARGB32);
}

QImage Icon(int size) {
    QImage img = Transparent(size, size);
    QPainter p(&img);
    Antialias(p);
    const double s = size / 64.0;
    p.scale(s, s);
    QLinearGradient g(0, 0, 0, 64);
    g.setColorAt(0, QColor(104, 186, 230));
    g.setColorAt(1, QColor(160, 126, 216));
    p.setPen(QPen(QColor(70, 50, 140), 2));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    const auto& pal = TilePalette();
    const int order[9] = {0, 5, 2, 7, 4, 1, 6, 3, 8};
    for (int i = 0; i < 9; ++i) {
        const QRectF r(8 + (i % 3) * 16.5, 8 + (i / 3) * 16.5, 15, 15);
        Tile(p, r, pal[size_t(order[i])], 3);
    }
    if (size >= 32) {
        p.setFont(Face("Japan", 13, true));
        p.setPen(Qt::white);
        p.drawText(QRectF(8 + 16.5, 8 + 16.5, 15, 15), Qt::AlignCenter, "5");
    }
    return img.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

std::vector<Picture> LayoutPictures() {
    std::vector<Picture> out;
    struct Word {
        const char* word;
        int underline;
    };
    const std::array<Word, 9> side{{{"Create", 0},
                                    {"Load", 0},
                                    {"Save", 0},
                                    {"Print", 0},
                                    {"Solve", 1},
                                    {"Highs!", 2},
                                    {"Help", 0},
                                    {"Finish", 0},
                                    {"Cancel", 0}}};
    for (int i = 0; i < 9; ++i) {
        out.push_back({QString("layout/sidenav%1.png").arg(i),
                       WordButton(side[size_t(i)].word, side[size_t(i)].underline, false)});
        out.push_back({QString("layout/sidenav%1_hover.png").arg(i),
                       WordButton(side[size_t(i)].word, side[size_t(i)].underline, true)});
    }
    out.push_back({"layout/ok.png", WordButton("OK", 0, false)});
    out.push_back({"layout/ok_hover.png", WordButton("OK", 0, true)});
    const std::array<std::tuple<const char*, int, int, Glyph>, 6> chrome{{
        {"title_min", 28, 16, Glyph::Minimise},
        {"title_max", 27, 16, Glyph::Maximise},
        {"title_restore", 27, 16, Glyph::Restore},
        {"title_close", 42, 16, Glyph::Close},
        {"tab_open", 16, 42, Glyph::OpenTab},
        {"tab_close", 16, 42, Glyph::CloseTab},
    }};
    for (const auto& [name, w, h, glyph] : chrome) {
        out.push_back({QString("layout/%1.png").arg(name), TitleButton(w, h, glyph, false)});
        out.push_back({QString("layout/%1_hover.png").arg(name), TitleButton(w, h, glyph, true)});
    }
    for (int d = 1; d <= 9; ++d)
        out.push_back({QString("layout/ring%1.png").arg(d), RingPicture(d)});
    out.push_back({"layout/ring_cancel.png", RingPicture(0)});
    for (int d = 1; d <= 9; ++d)
        out.push_back({QString("layout/pad_mark%1.png").arg(d), PadTile(d - 1, true)});
    for (int d = 1; d <= 9; ++d)
        out.push_back({QString("layout/pad_blank%1.png").arg(d), PadTile(d - 1, false)});
    out.push_back({"layout/pad_close.png", PadClose()});
    out.push_back({"layout/message_bg.png", DialogBackground(Mood::Happy, 51)});
    out.push_back({"layout/update_bg.png", DialogBackground(Mood::Waving, 52)});
    out.push_back({"layout/help_index_bg.png", HelpIndexBackground()});
    out.push_back({"layout/help_mascot.png", HelpMascot()});
    out.push_back({"layout/volume_knob.png", VolumeKnob()});
    out.push_back({"layout/hand_pointer.png", HandPointer()});
    return out;
}

std::vector<Picture> ProgramIcons() {
    std::vector<Picture> out;
    for (int size : {64, 48, 32, 16})
        out.push_back({QString("icon/tessary-%1.png").arg(size), Icon(size)});
    return out;
}

} // namespace assetgen
