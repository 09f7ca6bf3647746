// One PNG to judge the whole look by eye: both skins dressed as the game window (sample digits,
// marks, buttons and the right strip at their layout places and fonts), then every picture at
// 1:1 and at 2x.

#include "tools/assetgen/ContactSheet.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "tools/assetgen/Pictures.h"

namespace assetgen {
namespace {

// Returns a pointer into `all`, or null when no picture has that path; the pointer stays valid
// only while `all` is unchanged.
const QImage* Find(const std::vector<Picture>& all, const QString& path) {
    for (const auto& p : all)
        if (p.path == path) return &p.image;
    return nullptr;
}

// Always centres the text vertically within r; the caller chooses the horizontal alignment.
void Label(QPainter& p, const QRect& r, const QString& text, const QFont& f, const QColor& c,
           int align, bool underline = false) {
    QFont font = f;
    font.setUnderline(underline);
    p.setFont(font);
    p.setPen(c);
    p.drawText(r, align | Qt::AlignVCenter, text);
}

// The game window as a player would see it, with one skin.
QImage Dressed(const std::vector<Picture>& all, bool colourful) {
    // Starts from a white 640x480 window, then draws the skin's background picture over it: 101
    // for the colourful skin, 102 otherwise.
    QImage win(640, 480, QImage::Format_RGB32);
    win.fill(Qt::white);
    QPainter p(&win);
    Antialias(p);
    p.drawImage(0, 0, *Find(all, colourful ? "pictures/101.png" : "pictures/102.png"));

    // Board: a few givens, entries, program-filled digits and pencil marks.
    const QString givens = "5..7...1..9.3....8.....2.6.";
    const QFont digit = Face("Japan", Pt(20.25));
    const QFont mark = Face("Courier New", Pt(12), true);
    struct Sample {
        int cell;
        char digit;
        QColor colour;
    };
    // Cells are numbered 0..80 row by row, so cell % 9 is the column and cell / 9 the row; for
    // example, cell 40 is the centre cell, column 4 of row 4. Each sample first clears its 41x41
    // cell to white.
    const std::vector<Sample> samples{
        {0, '5', colour::Given},  {3, '7', colour::Given},  {7, '1', colour::Given},
        {10, '9', colour::Given}, {12, '3', colour::Given}, {17, '8', colour::Given},
        {23, '2', colour::Given}, {25, '6', colour::Given}, {40, '4', colour::Given},
        {44, '2', colour::Given}, {60, '1', colour::Given}, {80, '9', colour::Given},
        {1, '3', colour::Ink},    {30, '6', colour::Ink},   {49, '8', colour::Ink},
        {57, '5', colour::Blue},  {66, '7', colour::Blue},  {72, '2', colour::Blue}};
    std::vector<bool> used(81, false);
    for (const auto& s : samples) {
        const QRect r(CellLeft(s.cell % 9), CellTop(s.cell / 9), 41, 41);
        p.fillRect(r, Qt::white);
        p.setFont(digit);
        // Ink digits are drawn in plain black; every other sample uses its own colour.
        p.setPen(s.colour == colour::Ink ? QColor(0, 0, 0) : s.colour);
        p.drawText(r, Qt::AlignCenter, QString(QChar(s.digit)));
        used[size_t(s.cell)] = true;
    }
    const std::vector<std::pair<int, QString>> marks{
        {2, "1  4   8"}, {4, " 2  5   "}, {20, "  3   7 9"}, {31, "1 3456   "}, {54, "  3    89"}};
    // Each mark string places digit d at position d-1, padded to nine characters and cut into
    // three rows of three, each row 13 px high within the cell. For example, "1  4   8" gives the
    // rows "1  ", "4  " and " 8 ".
    for (const auto& [cell, m] : marks) {
        const QString nine = m.leftJustified(9, ' ');
        for (int k = 0; k < 3; ++k)
            Label(p, QRect(CellLeft(cell % 9) + 1, CellTop(cell / 9) + 1 + 13 * k, 40, 13),
                  nine.mid(3 * k, 3), mark, colour::Blue, Qt::AlignHCenter);
    }

    // Side buttons 0..6, hover look on button 2.
    const int tops[7] = {26, 88, 150, 212, 274, 336, 398};
    // Buttons 0 to 4 sit at x 25 and buttons 5 and 6 at x 24. Only button 2 takes the _hover file,
    // so i = 2 loads layout/sidenav2_hover.png and i = 3 loads layout/sidenav3.png.
    for (int i = 0; i < 7; ++i)
        p.drawImage(
            i < 5 ? 25 : 24, tops[i],
            *Find(all, QString("layout/sidenav%1%2.png").arg(i).arg(i == 2 ? "_hover" : "")));
    p.drawImage(528, 0, *Find(all, "layout/title_min.png"));
    p.drawImage(556, 0, *Find(all, "layout/title_max_hover.png"));
    p.drawImage(583, 0, *Find(all, "layout/title_close.png"));
    p.drawImage(624, 219, *Find(all, "layout/tab_close.png"));

    // Right strip.
    const QFont typewriter = Face("AmerType Md BT", Pt(15.75), true);
    const QFont japan12 = Face("Japan", Pt(12), true), japan14 = Face("Japan", Pt(14.25), true);
    const QFont arial14 = Face("Arial", Pt(14.25)), arial14b = Face("Arial", Pt(14.25), true);
    Label(p, QRect(518, 104, 96, 21), "24986", typewriter, colour::Given, Qt::AlignRight);
    Label(p, QRect(521, 125, 93, 19), "beginner", japan12, colour::Given, Qt::AlignRight);
    Label(p, QRect(518, 144, 96, 21), "0:01", typewriter, colour::Green, Qt::AlignRight);
    Label(p, QRect(566, 165, 48, 19), "pause", japan14, colour::Green, Qt::AlignRight);
    Label(p, QRect(603, 163, 11, 22), "_", arial14, QColor(172, 218, 113), Qt::AlignLeft);
    Label(p, QRect(518, 200, 96, 17), "auto-mark", japan14, colour::Magenta, Qt::AlignRight);
    Label(p, QRect(510, 238, 96, 17), "click ring", japan14, colour::Blue, Qt::AlignRight);
    Label(p, QRect(510, 266, 96, 17), "skin", japan14, colour::Blue, Qt::AlignRight);
    Label(p, QRect(510, 304, 96, 17), "sounds", japan14, colour::Blue, Qt::AlignRight);
    // Draws one box beside each of the three labels above, at the same y. The half-pixel corner
    // keeps the 1-pixel border on whole pixels under antialiasing. The two lines form the tick.
    for (int y : {238, 266, 304}) {
        p.setPen(QColor(90, 90, 110));
        p.setBrush(colourful ? colour::Cream : QColor(Qt::white));
        p.drawRect(QRectF(609.5, y + 3.5, 12, 12));
        p.setPen(QPen(QColor(20, 20, 20), 1.6));
        p.drawLine(QPointF(612, y + 10), QPointF(615, y + 13));
        p.drawLine(QPointF(615, y + 13), QPointF(620, y + 6));
    }
    Label(p, QRect(570, 332, 50, 19), "music", japan14, colour::Blue, Qt::AlignRight);
    // The volume strip is cleared to white; only the colourful skin lays picture 103 under the
    // knob, which sits 75 px in from the strip's left.
    p.fillRect(QRect(529, 354, 91, 16), Qt::white);
    if (colourful) p.drawImage(529, 354, *Find(all, "pictures/103.png"));
    p.drawImage(529 + 75, 354, *Find(all, "layout/volume_knob.png"));
    Label(p, QRect(528, 368, 92, 22), "-               +", arial14b, QColor(198, 174, 133),
          Qt::AlignRight);
    Label(p, QRect(552, 393, 68, 19), "update?", japan14, colour::Magenta, Qt::AlignRight, true);
    Label(p, QRect(516, 394, 31, 16), "v2.0", japan12, colour::Blue, Qt::AlignRight);
    QFont donate = japan12;
    donate.setUnderline(true);
    p.setFont(donate);
    p.setPen(colour::Green);
    // Word wrap splits the text over the 32-pixel-high box instead of clipping it.
    p.drawText(QRect(524, 422, 87, 32), Qt::AlignCenter | Qt::TextWordWrap, "make lucky donation!");
    return win;
}

// The window while help is shown (always over the colourful skin), and with the high-score table.
QImage HelpShown(const std::vector<Picture>& all, int page) {
    // Always uses the colourful background. The page picks the help picture 201 + page, so page 9
    // shows pictures/210.png.
    QImage win(640, 480, QImage::Format_RGB32);
    win.fill(Qt::white);
    QPainter p(&win);
    Antialias(p);
    p.drawImage(0, 0, *Find(all, "pictures/101.png"));
    p.drawImage(120, 64, *Find(all, QString("pictures/%1.png").arg(201 + page)));
    p.drawImage(512, 101, *Find(all, "layout/help_index_bg.png"));
    p.drawImage(8, 56, *Find(all, "layout/help_mascot.png"));
    p.drawImage(512 + 16, 101 + 296, *Find(all, "layout/ok.png"));
    p.drawImage(528, 0, *Find(all, "layout/title_min.png"));
    p.drawImage(556, 0, *Find(all, "layout/title_max.png"));
    p.drawImage(583, 0, *Find(all, "layout/title_close.png"));
    const QStringList names{"How to",    "How2",  "How3",    "solving",   "marks",
                            "eliminate", "pairs", "triples", "tess-tips", "support"};
    const QFont f = Face("Japan", Pt(14.25), true);
    // Ten index entries, 24 px apart, start 16 px below the index background; the shown page is
    // drawn in magenta and the others in blue.
    for (int i = 0; i < 10; ++i)
        Label(p, QRect(512, 101 + 16 + 24 * i, 110, 19), names[i], f,
              i == page ? colour::Magenta : colour::Blue, Qt::AlignRight);
    // Only the last page gets its two underlined link lines, placed relative to the help picture's
    // corner at (120, 64).
    if (page == 9) {
        QFont link = Face("Verdana", Pt(14.25));
        Label(p, QRect(120 + 84, 64 + 120, 222, 23), "help@tessary.example", link, colour::Blue,
              Qt::AlignHCenter, true);
        Label(p, QRect(120 + 18, 64 + 248, 355, 23), "encyclopedia.example/wiki/Sudoku", link,
              colour::Blue, Qt::AlignHCenter, true);
    }
    return win;
}

QImage HighScoresShown(const std::vector<Picture>& all) {
    // Draws the table over a fully dressed colourful window, not a bare background.
    QImage win = Dressed(all, true);
    QPainter p(&win);
    Antialias(p);
    p.drawImage(120, 64, *Find(all, "pictures/150.png"));
    Label(p, QRect(120 + 116, 64 + 48, 161, 28), "Score Highs!", Face("Japan", Pt(20.25), true),
          colour::Magenta, Qt::AlignLeft);
    const QStringList rows{"12000,funkalicious", "4500,shikamoo", "1250,bombastic"};
    for (int i = 0; i < 10; ++i) {
        // Rows past the three samples get an empty pair, so parts[1] always exists. The name goes
        // left and the score right; for example, "4500,shikamoo" gives score 4500 and name
        // shikamoo.
        const QStringList parts = i < rows.size() ? rows[i].split(',') : QStringList{"", ""};
        Label(p, QRect(120 + 32, 64 + 80 + 28 * i, 222, 23), parts[1], Face("Verdana", Pt(14.25)),
              colour::Blue, Qt::AlignLeft);
        Label(p, QRect(120 + 264, 64 + 80 + 28 * i, 91, 23), parts[0], Face("Verdana", Pt(14.25)),
              colour::Blue, Qt::AlignRight);
    }
    return win;
}

QImage CoverShown(const std::vector<Picture>& all) {
    // Also drawn over the dressed colourful window, with the cover picture at the same corner as
    // the help and score pictures.
    QImage win = Dressed(all, true);
    QPainter p(&win);
    Antialias(p);
    p.drawImage(120, 64, *Find(all, "pictures/175.png"));
    QFont f = Face("Japan", Pt(20.25), true);
    p.setFont(f);
    p.setPen(colour::Magenta);
    p.drawText(QRect(120 + 92, 64 + 280, 209, 60), Qt::AlignCenter | Qt::TextWordWrap,
               "and now a word from our sponsor");
    return win;
}

} // namespace

// Lays out the whole sheet before painting, because the image height depends on how the gallery
// wraps. width = 2*(392*3+8)+3*16 = 2416, so two gallery cells of a 392-wide picture fit side by
// side.
bool WriteContactSheet(const std::vector<Picture>& all, const QString& path) {
    const int margin = 16;
    // Gallery layout: each picture at 1:1 and 2x side by side, flowed into rows.
    struct Place {
        const Picture* pic;
        QRect at;
    };
    const int width = 2 * (392 * 3 + 8) + 3 * margin;
    // Window mock-ups first, three to a row, then the gallery.
    const int mockW = 640 + margin, mockH = 480 + 24 + margin;
    const int mocksH = 2 * mockH + margin;
    std::vector<Place> places;
    int x = margin, y = mocksH + 30, rowH = 0;
    for (const auto& pic : all) {
        const QSize s = pic.image.size();
        // A cell holds the picture at 1:1, an 8-pixel gap and the picture at 2x, and it is as tall
        // as the 2x copy plus an 18-pixel caption. For example, a 100x50 picture takes a 308x118
        // cell.
        const int w = s.width() * 3 + 8, h = s.height() * 2 + 18;
        // A cell that would pass the right margin starts a new row below the tallest cell of the
        // current row.
        if (x + w > width - margin) {
            x = margin;
            y += rowH + margin;
            rowH = 0;
        }
        places.push_back({&pic, QRect(x, y, w, h)});
        x += w + margin;
        rowH = std::max(rowH, h);
    }
    // The height is known only now: the last row's top plus its tallest cell plus a margin.
    QImage sheet(width, y + rowH + margin, QImage::Format_RGB32);
    sheet.fill(QColor(236, 236, 240));
    QPainter p(&sheet);
    Antialias(p);
    const std::vector<std::pair<QString, QImage>> mocks{
        {"skin 101 (skin box ticked)", Dressed(all, true)},
        {"skin 102 (skin box clear; also printed)", Dressed(all, false)},
        {"start / pause / closing cover", CoverShown(all)},
        {"help shown (page 0)", HelpShown(all, 0)},
        {"help shown (page 9, with its two links)", HelpShown(all, 9)},
        {"high-score table", HighScoresShown(all)}};
    p.setFont(Face("Verdana", 14, true));
    p.setPen(Qt::black);
    for (size_t i = 0; i < mocks.size(); ++i) {
        // Places six mock-ups three to a row: i % 3 picks the column and i / 3 the row. Each
        // caption's baseline is 16 px down, and the window sits below it at 24 px.
        const int mx = margin + int(i % 3) * mockW, my = margin + int(i / 3) * mockH;
        p.drawText(mx, my + 16, mocks[i].first);
        p.drawImage(mx, my + 24, mocks[i].second);
    }
    p.setFont(Face("Verdana", 11));
    for (const auto& pl : places) {
        const QImage& img = pl.pic->image;
        p.setPen(QColor(60, 60, 80));
        // The caption gives the file's base name and its size, such as "101  640×480".
        p.drawText(pl.at.left(), pl.at.top() + 12,
                   QString("%1  %2\u00D7%3")
                       .arg(QFileInfo(pl.pic->path).completeBaseName())
                       .arg(img.width())
                       .arg(img.height()));
        p.drawImage(pl.at.left(), pl.at.top() + 18, img);
        p.drawImage(QRect(pl.at.left() + img.width() + 8, pl.at.top() + 18, img.width() * 2,
                          img.height() * 2),
                    img);
    }
    // Ends painting before the image is saved, then creates the target folder if needed; the
    // result is whether the save succeeded.
    p.end();
    QDir().mkpath(QFileInfo(path).absolutePath());
    return sheet.save(path);
}

} // namespace assetgen
