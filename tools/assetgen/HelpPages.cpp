// The ten help pages, in the order of the help index: "How to", "How2", "How3", "solving",
// "marks", "eliminate", "pairs", "triples", "tess-tips", "support". Every statement describes
// this game's behaviour; the diagrams' pencil marks are computed, so they are always right.

#include <QPainterPath>
#include <array>
#include <functional>

#include "tools/assetgen/Pictures.h"

namespace assetgen {
namespace {

// Every help page is a square of this many pixels; the usual text width of 364 starting at x 14
// leaves 14-pixel margins on both sides (14 + 364 + 14 = 392).
constexpr int kSize = 392;

// Candidates of every open cell of a diagram, as pencil-mark strings.
std::vector<QString> Candidates(const QString& cells) {
    // One entry per square; given squares keep an empty string, open squares get their candidate
    // digits.
    std::vector<QString> marks(81);
    // Decodes a board character: '1'-'9' and the letters 'a'-'i' or 'A'-'I' all give 1 to 9, so
    // 'c' and 'C' both count as 3; anything else, such as the space Grid leaves in unlisted
    // squares, gives 0 and means open.
    auto digitAt = [&](int c) -> int {
        const QChar ch = cells[c];
        if (ch >= QChar('1') && ch <= QChar('9')) return ch.unicode() - '0';
        if (ch >= QChar('a') && ch <= QChar('i')) return ch.unicode() - 'a' + 1;
        if (ch >= QChar('A') && ch <= QChar('I')) return ch.unicode() - 'A' + 1;
        return 0;
    };
    for (int c = 0; c < 81; ++c) {
        // Given squares get no marks.
        if (digitAt(c)) continue;
        // Slot 0 soaks up every open peer, because digitAt returns 0 for them; only slots 1 to 9
        // are read afterwards.
        bool used[10] = {};
        const int r = c / 9, col = c % 9;
        // One k walks the row, the column and the box together. For square 40 (row 4, column 4)
        // the box starts at row 3, column 3, and k = 5 gives (3 + 1) * 9 + 3 + 2 = 41. The square
        // itself is open, so it only marks slot 0.
        for (int k = 0; k < 9; ++k) {
            used[digitAt(r * 9 + k)] = true;
            used[digitAt(k * 9 + col)] = true;
            used[digitAt((r / 3 * 3 + k / 3) * 9 + col / 3 * 3 + k % 3)] = true;
        }
        // Marks come out in rising digit order, e.g. "1479".
        for (int d = 1; d <= 9; ++d)
            if (!used[d]) marks[size_t(c)] += QChar('0' + d);
    }
    return marks;
}

// Builds an 81-character row-major board, square r * 9 + c, from (row, column, character) triples.
// Squares not listed stay spaces and count as open, and a later triple for the same square
// overwrites an earlier one. Nothing checks the range, so r and c must lie in 0..8.
QString Grid(std::initializer_list<std::tuple<int, int, char>> digits) {
    QString s(81, QChar(' '));
    for (auto [r, c, d] : digits)
        s[r * 9 + c] = QChar(d);
    return s;
}

// One help page image. The constructor paints the ground, the header band, the title and the
// footer. Text, Heading and Bullets each return the y below what they drew, so callers chain the
// layout downward. Take must come last, because it ends the painter.
class Page {
  public:
    // number is zero-based: the footer shows number + 1 of a fixed 10, and the header's MosaicBand
    // gets 400 + number, so each page passes its own value.
    explicit Page(const QString& title, int number)
        : img_(Canvas(kSize, kSize, Qt::white)), p_(&img_) {
        Antialias(p_);
        QLinearGradient g(0, 0, 0, kSize);
        g.setColorAt(0, QColor(255, 254, 240));
        g.setColorAt(1, QColor(250, 246, 226));
        p_.fillRect(img_.rect(), g);
        // Header band with a row of tiles.
        QLinearGradient h(0, 0, kSize, 0);
        h.setColorAt(0, QColor(104, 186, 230));
        h.setColorAt(1, QColor(168, 140, 222));
        p_.fillRect(QRect(0, 0, kSize, 40), h);
        // The mosaic fills x 306 to 386 of the header; the title box (x 14, width kSize - 110 =
        // 282) ends at 296, so the two never overlap.
        MosaicBand(p_, QRectF(kSize - 86, 6, 80, 28), 400u + uint32_t(number), 11, 0.9);
        GlowText(p_, QRectF(14, 0, kSize - 110, 40), Qt::AlignLeft | Qt::AlignVCenter, title,
                 Face("Japan", 22, true), Qt::white, QColor(70, 50, 150, 190), 1.6);
        p_.setPen(QColor(170, 160, 190));
        p_.setFont(Face("Verdana", 10));
        // The footer is the bottom 18 pixels, right-aligned 10 pixels in from the edge.
        p_.drawText(QRectF(0, kSize - 18, kSize - 10, 16), Qt::AlignRight | Qt::AlignVCenter,
                    QString("page %1 of 10  \u00B7  arrow keys turn the page").arg(number + 1));
    }
    // Gives callers the shared painter for custom drawing between the layout calls; it is only
    // usable before Take.
    QPainter& painter() { return p_; }
    // A paragraph in the body face; returns the y below it.
    double Text(double x, double y, double w, const QString& text, double size = 12.5,
                const QColor& ink = colour::Ink, bool bold = false) {
        const QFont f = Face("Verdana", size, bold);
        p_.setFont(f);
        p_.setPen(ink);
        // The box is 1000 pixels tall so that wrapped text is never clipped; the y returned
        // depends on the measured height, not on this box.
        const QRectF box(x, y, w, 1000);
        // Measured with the same flags and box as the drawing below, so the returned bottom
        // matches the drawn lines.
        const QRectF used = p_.boundingRect(box, Qt::TextWordWrap | Qt::AlignLeft, text);
        p_.drawText(box, Qt::TextWordWrap | Qt::AlignLeft, text);
        return used.bottom();
    }
    // The baseline sits 15 below y, and the returned y + 21 leaves a small gap before the next
    // block.
    double Heading(double x, double y, const QString& text, const QColor& ink = colour::Magenta) {
        p_.setFont(Face("Japan", 15, true));
        p_.setPen(ink);
        p_.drawText(QPointF(x, y + 15), text);
        return y + 21;
    }
    void Bullet(double x, double y, const QColor& c) {
        p_.setPen(Qt::NoPen);
        // The 8 × 8 tile sits 4 pixels below y, level with the first line of its item.
        Tile(p_, QRectF(x, y + 4, 8, 8), c, 2);
    }
    double Bullets(double x, double y, double w, const std::vector<QString>& items,
                   double size = 12) {
        // Colours step through the palette by (i * 2 + 5) modulo its size; with nine colours,
        // items 0, 1 and 2 would take colours 5, 7 and 0.
        const auto& pal = TilePalette();
        for (size_t i = 0; i < items.size(); ++i) {
            Bullet(x, y, pal[(i * 2 + 5) % pal.size()]);
            // The text is indented 14 past the bullet, and each item starts 3 pixels below the
            // previous one.
            y = Text(x + 14, y, w - 14, items[i], size) + 3;
        }
        return y;
    }
    void Board(const QRectF& box, Diagram d) { DrawDiagram(p_, box, d); }
    // Ends painting first so the image is complete; no drawing call may follow.
    QImage Take() {
        p_.end();
        return img_;
    }

  private:
    QImage img_;
    QPainter p_;
};

// A context board beside the text, and below it one band of rows drawn large enough to read
// the pencil marks.
void Zoomed(Page& pg, const Diagram& full, int firstRow, int rows, double top) {
    // The band keeps the full board's cells, marks and strikes, and only narrows the rows drawn.
    Diagram band = full;
    band.firstRow = firstRow;
    band.rows = rows;
    // Height is 364 / 9 per row, so the cells stay square at the full board's width; three rows
    // come out about 121.3 pixels tall.
    pg.Board(QRectF(14, top, 364, 364.0 / 9 * rows), band);
}

// The small overview board drops pencil marks and strikes; shading and circles stay.
Diagram Context(const Diagram& d) {
    Diagram plain = d;
    plain.marks.clear();
    plain.crossedMark.clear();
    return plain;
}

QImage HowTo() {
    Page pg("How to play", 0);
    double y = pg.Text(14, 46, 364,
                       "Fill every empty square with a digit from 1 to 9 so that each row, each "
                       "column and each 3 \u00D7 3 box holds every digit exactly once.",
                       12);
    Diagram d;
    // Digits and letters are mixed freely here, since digitAt reads both.
    d.cells = Grid({{0, 0, '5'},
                    {0, 4, '7'},
                    {1, 2, '6'},
                    {1, 6, 'c'},
                    {2, 1, '9'},
                    {2, 8, 'H'},
                    {3, 4, '6'},
                    {4, 0, '4'},
                    {4, 7, 'a'},
                    {5, 3, '2'},
                    {6, 5, '8'},
                    {7, 1, 'e'},
                    {8, 8, '4'}});
    // Squares 36 to 44 form row 4, the whole middle row.
    d.shaded = {36, 37, 38, 39, 40, 41, 42, 43, 44};
    // The 126-pixel board sits on the left; the bullets start at x 152, and 152 + 226 ends at 378.
    pg.Board(QRectF(14, y + 6, 126, 126), d);
    double y2 = pg.Bullets(
        152, y + 6, 226,
        {"Red digits are the puzzle's givens; they never change.", "Your own digits are black.",
         "Blue digits were filled in by the program.", "Small blue digits are pencil marks."},
        11.5);
    // The next section starts below the taller column: the board's bottom (y + 6 + 126) plus 6, or
    // the last bullet plus 4.
    y = std::max(y + 138, y2 + 4);
    y = pg.Heading(14, y, "Start a game");
    y = pg.Text(14, y, 364,
                "Click Create and pick Easy, Intermediate, Advanced or Genius. The puzzle is drawn "
                "from 1200 of that level and turned at random; the clock starts at once.",
                12);
    y = pg.Heading(14, y + 4, "Score");
    pg.Text(14, y, 364,
            "You start with 25000 points (Easy), 50000, 100000 or 200000 (Genius); the score "
            "falls steadily to 0 over the first hour on the clock.",
            12);
    return pg.Take();
}

QImage How2() {
    Page pg("Games of your own", 1);
    double y = pg.Heading(14, 46, "Enter my own puzzle");
    y = pg.Text(
        14, y, 364,
        "Create \u2192 Enter My Own Puzzle clears the board, and the side buttons become "
        "Finish and Cancel. Type the puzzle's digits, then click Finish. It is accepted when "
        "it has at least 17 digits, no digit twice in a row, column or box, and a solution; "
        "it then plays as \"unknown\" with 25000 points.",
        12);
    y = pg.Heading(14, y + 5, "Load, Save and Print");
    y = pg.Text(14, y, 364,
                "Save keeps the game in a .tsy file: board, score, level, clock and pencil marks. "
                "Load brings it back. Print prints the window on your printer.",
                12);
    y = pg.Heading(14, y + 5, "Pause and high scores");
    // Narrowed to 280 so the mascot at x 300 fits beside the paragraph.
    y = pg.Text(14, y, 280,
                "Click \"pause\" under the clock to hide the board and stop the clock; click "
                "\"resume\" or the cover to play on. Finish a puzzle yourself with a score above 0 "
                "to enter your "
                "name; Highs! shows the ten best games.",
                12);
    // Placed from the paragraph's end: its top is 84 pixels above y, so it sits beside the last
    // lines.
    Mascot(pg.painter(), QRectF(300, y - 84, 80, 80), Mood::Wink);
    return pg.Take();
}

QImage How3() {
    Page pg("Typing and the click ring", 2);
    double y = pg.Heading(14, 44, "Typing");
    y = pg.Text(14, y, 364,
                "With \"click ring\" unticked, click an empty square and type its digit; the arrow "
                "keys jump to the next empty square. A wrong digit is refused (\"Whoops!  That not "
                "fit.\") and costs nothing.",
                11.5);
    y = pg.Heading(14, y + 4, "The click ring");
    // Kept so the ring drawing lines up with the paragraph beside it.
    const double ringTop = y;
    // Width 236 leaves the right-hand side free for the ring.
    y = pg.Text(
        14, y, 236,
        "With \"click ring\" ticked, a left click on an empty square opens a ring of digits "
        "around it, 1 to 9 clockwise from the top. Click a digit to place it, or the cross "
        "to close the ring. A wrong pick adds 5 minutes to the clock.",
        11.5);
    // A ring around a cell, at the real ring's offsets.
    QPainter& p = pg.painter();
    // The 41-pixel square the ring surrounds, at x 304.
    const QPointF cell(304, ringTop + 32);
    p.setPen(QPen(QColor(170, 175, 200), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(cell, QSizeF(41, 41)));
    // Ten tile offsets from the square's top-left. The first nine run clockwise from the top for
    // digits 1 to 9, starting at (13, -28) above the square; the tenth is the cross.
    const std::array<QPointF, 10> at{{{13, -28},
                                      {33, -19},
                                      {50, 1},
                                      {50, 23},
                                      {33, 43},
                                      {13, 52},
                                      {-7, 43},
                                      {-24, 23},
                                      {-24, 1},
                                      {-7, -19}}};
    for (int k = 0; k < 10; ++k) {
        const QRectF r(cell + at[size_t(k)], QSizeF(16, 18));
        p.setPen(QPen(colour::Blue, 1.5));
        p.setBrush(QColor(96, 176, 64));
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        p.setPen(QColor(240, 255, 220));
        p.setFont(Face("Japan", 13, true));
        // k = 9 draws the multiplication sign used as the closing cross.
        p.drawText(r, Qt::AlignCenter, k < 9 ? QString::number(k + 1) : QString("\u00D7"));
    }
    // The lowest tiles reach ringTop + 32 + 52 + 18 = ringTop + 102, so ringTop + 104 keeps the
    // next heading clear of the ring.
    y = std::max(y, ringTop + 104);
    y = pg.Heading(14, y + 4, "Hints: the Solve button");
    pg.Bullets(14, y, 364,
               {"Fill a Random Square: one empty square gets its digit; 5 minutes.",
                "Clear Solved Squares: takes back the digits the program filled in.",
                "Solve Puzzle: fills the board and ends the game with 0 points."},
               11.5);
    return pg.Take();
}

QImage Solving() {
    Page pg("Solving: singles", 3);
    double y = pg.Text(14, 48, 364,
                       "Look for a digit that has only one place left in a box, row or column.");
    Diagram d;
    // Only square 2 can take 5 in the top-left box. Rows 1 and 2 hold 5s at (1, 5) and (2, 7),
    // column 1 holds one at (4, 1), and square 0 holds 3. Square 2 already shows 'e', which
    // digitAt reads as 5.
    d.cells = Grid({{0, 0, '3'},
                    {1, 5, '5'},
                    {2, 7, '5'},
                    {4, 1, '5'},
                    {0, 4, '8'},
                    {1, 0, '7'},
                    {2, 1, '2'},
                    {1, 7, '4'},
                    {5, 4, '1'},
                    {7, 2, '6'},
                    {8, 6, '9'},
                    {0, 2, 'e'}});
    // The nine squares of the top-left box.
    d.shaded = {0, 1, 2, 9, 10, 11, 18, 19, 20};
    d.circled = {2};
    pg.Board(QRectF(14, y + 8, 171, 171), d);
    // Text at x 198 with width 180 sits right of the 171-pixel board.
    double ty = pg.Text(198, y + 6, 180,
                        "Where does 5 go in the top left box? The second and third rows already "
                        "have a 5, and so does the second column. That leaves the circled square.",
                        11.5);
    // y + 186 is the board's 8-pixel offset, its 171 pixels and 7 more.
    y = std::max(y + 186, ty + 6);
    y = pg.Heading(14, y, "Only one digit left");
    pg.Text(14, y, 364,
            "Or look at one square: when its row, column and box already hold eight different "
            "digits, the ninth is the answer. Start with the rows, columns and boxes that are "
            "nearly full.",
            12);
    return pg.Take();
}

QImage Marks() {
    Page pg("Pencil marks", 4);
    double y =
        pg.Text(14, 46, 364,
                "Small digits note what may still go in a square. Right-click an empty square "
                "(or press Space in a square) to open the mark pad: click a digit, or type 1 "
                "to 9, to mark or unmark it. The cross, 0 or X closes the pad.",
                11.5);
    Diagram d;
    d.cells = Grid({{0, 0, '1'},
                    {0, 1, '2'},
                    {0, 3, '4'},
                    {0, 4, '5'},
                    {0, 6, '7'},
                    {0, 7, '8'},
                    {1, 2, '3'},
                    {1, 5, '6'},
                    {2, 8, '9'},
                    {2, 0, '4'},
                    {1, 6, '2'},
                    {4, 2, '8'},
                    {6, 4, '9'},
                    {7, 8, '3'},
                    {5, 5, '1'}});
    // Computed from the givens, so the marks drawn always match the board.
    d.marks = Candidates(d.cells);
    // Only rows 0 to 2 are drawn, large; this page has no overview board.
    Zoomed(pg, d, 0, 3, y + 6);
    // Advances by the zoom's height: 6 + 3 × 364 / 9 (about 121.3) + 6.
    y += 6 + 364.0 / 3 + 6;
    y = pg.Heading(14, y, "auto-mark");
    pg.Text(14, y, 364,
            "The \"auto-mark\" link (or Alt+M) writes every empty square's possible digits into "
            "its marks, as above, replacing your own, and costs 5 minutes. Marks do not change by "
            "themselves as you play; they are saved with the game.",
            11.5);
    return pg.Take();
}

QImage Eliminate() {
    Page pg("Eliminate", 5);
    double y = pg.Text(14, 46, 364,
                       "Every digit you place rules itself out of its row, its column and its box: "
                       "strike it from the marks there, then look for a square left with one mark.",
                       11.5);
    // The board before the 4 is placed. Marks are taken from it, so they still hold the 4s the new
    // digit rules out.
    const QString before = Grid({{0, 0, '6'},
                                 {0, 8, '2'},
                                 {1, 3, '1'},
                                 {2, 6, '8'},
                                 {3, 1, '7'},
                                 {4, 4, '3'},
                                 {5, 7, '5'},
                                 {6, 2, '9'},
                                 {7, 5, '2'},
                                 {8, 0, '1'},
                                 {3, 6, '9'},
                                 {5, 2, '2'},
                                 {4, 8, '6'}});
    Diagram d;
    d.cells = before;
    d.marks = Candidates(before);
    // A 4 has just been placed; strike the 4s it rules out.
    const int placed = 4 * 9 + 1;
    // 'd' reads as 4 in digitAt.
    d.cells[placed] = QChar('d');
    // The square now holds a digit, so it keeps no marks.
    d.marks[size_t(placed)].clear();
    d.circled = {placed};
    for (int c = 0; c < 81; ++c) {
        // A peer shares the row (c / 9), the column (c % 9) or the box: c / 27 is the band of
        // three rows and c % 9 / 3 the stack of three columns. Square 29 (row 3, column 2) gives 1
        // and 0 on both counts against 37, so it is a peer.
        const bool peer = c != placed && (c / 9 == placed / 9 || c % 9 == placed % 9 ||
                                          (c / 27 == placed / 27 && c % 9 / 3 == placed % 9 / 3));
        if (!peer) continue;
        d.shaded.push_back(c);
        // A strike is coded as square * 10 + digit, so a 4 struck in square 29 becomes 294; only
        // squares whose marks hold a 4 get one.
        if (d.marks[size_t(c)].contains('4')) d.crossedMark.push_back(c * 10 + 4);
    }
    const double top = y + 6;
    // The overview board keeps the shading and circle but hides the marks.
    pg.Board(QRectF(14, top, 117, 117), Context(d));
    pg.Text(142, top, 236,
            "A 4 was just placed in the circled square. Every 4 in its row, its column and its box "
            "(shaded) is struck out. The middle band is drawn large below.",
            11.5);
    // Rows 3 to 5 are the band holding the placed square, and its box spans the same rows; top +
    // 126 is the 117-pixel board plus a 9-pixel gap.
    Zoomed(pg, d, 3, 3, top + 126);
    return pg.Take();
}

QImage Pairs() {
    Page pg("Pairs", 6);
    double y =
        pg.Text(14, 46, 364,
                "When two squares of one row, column or box can only hold the same two "
                "digits, those digits belong to them: strike both from every other square of "
                "that row, column or box.",
                11.5);
    Diagram d;
    // Row 0 holds 1 to 5. Columns 5 and 6 each hold 8 and 9 lower down, so squares 5 and 6 are
    // left with only 6 and 7, while squares 7 and 8 keep 6 to 9.
    d.cells = Grid({{0, 0, '1'},
                    {0, 1, '2'},
                    {0, 2, '3'},
                    {0, 3, '4'},
                    {0, 4, '5'},
                    {3, 5, '8'},
                    {4, 6, '8'},
                    {6, 5, '9'},
                    {7, 6, '9'}});
    d.marks = Candidates(d.cells);
    d.shaded = {5, 6};
    // Strikes 6 and 7 from squares 7 and 8, leaving them 8 and 9.
    for (int c : {7, 8})
        for (QChar m : d.marks[size_t(c)])
            if (m == QChar('6') || m == QChar('7'))
                d.crossedMark.push_back(c * 10 + (m.unicode() - '0'));
    const double top = y + 6;
    pg.Board(QRectF(14, top, 162, 162), Context(d));
    pg.Text(188, top, 190,
            "The 8s and 9s below leave the two shaded squares of the top row only 6 or 7. So the "
            "last two squares cannot be 6 or 7: they keep 8 and 9.",
            11.5);
    // A one-row zoom of row 0, about 40.4 pixels tall; top + 172 is the 162-pixel board plus 10.
    Zoomed(pg, d, 0, 1, top + 172);
    return pg.Take();
}

QImage Triples() {
    Page pg("Triples", 7);
    double y =
        pg.Text(14, 46, 364,
                "Three squares of one row, column or box whose marks hold only the same three "
                "digits between them own those digits, even when no square shows all three.",
                11.5);
    Diagram d;
    // Row 0 holds 1 to 3, and the top-middle box holds 7, 8 and 9. Column 3 also holds 6, column 4
    // holds 4 and column 5 holds 5, so squares 3, 4 and 5 keep {4, 5}, {5, 6} and {4, 6}.
    d.cells = Grid({{0, 0, '1'},
                    {0, 1, '2'},
                    {0, 2, '3'},
                    {1, 3, '7'},
                    {1, 4, '8'},
                    {2, 5, '9'},
                    {3, 3, '8'},
                    {4, 5, '7'},
                    {5, 4, '9'},
                    {6, 3, '9'},
                    {7, 4, '7'},
                    {8, 5, '8'},
                    {4, 3, '6'},
                    {6, 4, '4'},
                    {7, 5, '5'}});
    d.marks = Candidates(d.cells);
    d.shaded = {3, 4, 5};
    // Squares 6 to 8 keep 4 to 9; their 4s, 5s and 6s are struck.
    for (int c : {6, 7, 8})
        for (QChar m : d.marks[size_t(c)])
            if (m == QChar('4') || m == QChar('5') || m == QChar('6'))
                d.crossedMark.push_back(c * 10 + (m.unicode() - '0'));
    const double top = y + 6;
    pg.Board(QRectF(14, top, 162, 162), Context(d));
    pg.Text(188, top, 190,
            "The shaded squares can hold 4 or 5, 5 or 6, and 4 or 6: three squares, three digits. "
            "The rest of the row loses its 4s, 5s and 6s.",
            11.5);
    Zoomed(pg, d, 0, 1, top + 172);
    return pg.Take();
}

QImage Tips() {
    Page pg("tess-tips: Alt keys", 8);
    double y =
        pg.Text(14, 46, 364,
                "Hold Alt and press a key. The underlined letter on each button is its key.", 11.5);
    const std::vector<std::pair<QString, QString>> left{{"Alt+C", "Create (Cancel)"},
                                                        {"Alt+L", "Load"},
                                                        {"Alt+S", "Save"},
                                                        {"Alt+P", "Print"},
                                                        {"Alt+O", "Solve / OK"},
                                                        {"Alt+G", "Highs!"},
                                                        {"Alt+H", "Help"},
                                                        {"Alt+F", "Finish"},
                                                        {"Alt+A", "first empty square"},
                                                        {"Alt+E", "pause / resume"}};
    const std::vector<std::pair<QString, QString>> right{
        {"Alt+M", "auto-mark"},     {"Alt+R", "click ring"},   {"Alt+K", "skin"},
        {"Alt+N", "sounds"},        {"Alt+-", "music softer"}, {"Alt+=", "music louder"},
        {"Alt+.", "close options"}, {"Alt+,", "open options"}, {"Alt+U", "update?"},
        {"Alt+D", "donation page"}};
    QPainter& p = pg.painter();
    // Draws one column of shortcuts: the key in bold Courier, its meaning 48 pixels to the right,
    // a row every 20 pixels. Returns the y below the last row.
    auto column = [&](double x, const std::vector<std::pair<QString, QString>>& rows) {
        double ry = y + 6;
        for (const auto& [key, what] : rows) {
            p.setFont(Face("Courier New", 12.5, true));
            p.setPen(colour::Magenta);
            p.drawText(QPointF(x, ry + 12), key);
            p.setFont(Face("Verdana", 11.5));
            p.setPen(colour::Ink);
            p.drawText(QPointF(x + 48, ry + 12), what);
            ry += 20;
        }
        return ry;
    };
    // Both lists have ten rows, so both columns end at the same y; only the right column's result
    // is kept.
    column(14, left);
    y = column(200, right);
    y = pg.Heading(14, y + 4, "More tips", colour::Blue);
    pg.Bullets(14, y, 364,
               {"Space in a square opens its mark pad; arrow keys walk to the next empty square.",
                "Drag the window by its background. The maximise button fills the screen."},
               11.5);
    return pg.Take();
}

QImage Support() {
    Page pg("Support", 9);
    pg.Text(14, 52, 364,
            "Questions, ideas, or a puzzle that will not behave? Write to us; click the address "
            "below to start a mail.",
            12.5);
    // The support link lies at (84, 120), 222 x 23: a soft frame marks the spot.
    QPainter& p = pg.painter();
    p.setPen(QPen(QColor(200, 214, 236), 1.2));
    p.setBrush(QColor(255, 255, 255));
    // The frame encloses the link spot (84, 120, 222 × 23) with 12 pixels to spare on the left and
    // right and 6 above and below: 72 + 12 = 84, 114 + 6 = 120.
    p.drawRoundedRect(QRectF(72, 114, 246, 35), 10, 10);
    pg.Text(14, 172, 364,
            "Want to know where Sudoku comes from, and more ways to crack one? The encyclopedia "
            "has a good article:",
            12.5);
    p.setPen(QPen(QColor(200, 214, 236), 1.2));
    p.setBrush(QColor(255, 255, 255));
    // A second frame of the same style, nearly the full page width, below the paragraph at y 172.
    p.drawRoundedRect(QRectF(10, 242, 372, 35), 10, 10);
    // The mascot stands right of the thank-you text, which fills x 14 to 144.
    Mascot(p, QRectF(150, 290, 90, 84), Mood::Waving);
    p.setFont(Face("Japan", 14, true));
    p.setPen(colour::Magenta);
    p.drawText(QRectF(14, 296, 130, 60), Qt::AlignCenter | Qt::TextWordWrap,
               "Thank you for playing!");
    return pg.Take();
}

} // namespace

// Renders the ten pages in array order, one call each. The array order must match the number each
// page passes to Page, because the footers count from it.
std::vector<Picture> HelpPages() {
    const std::array<std::function<QImage()>, 10> pages{
        HowTo, How2, How3, Solving, Marks, Eliminate, Pairs, Triples, Tips, Support};
    std::vector<Picture> out;
    for (size_t i = 0; i < pages.size(); ++i)
        out.push_back({QString("pictures/%1.png").arg(201 + int(i)), pages[i]()});
    return out;
}

} // namespace assetgen
