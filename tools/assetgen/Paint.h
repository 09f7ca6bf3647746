#pragma once
// Shared drawing vocabulary of the asset generator: the game's colours, fonts by the names the
// game uses, and the recurring motifs (mosaic tiles, mascot, digit boards).

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdint>
#include <vector>

namespace assetgen {

// One generated picture and where it goes below the resources folder.
struct Picture {
    QString path; // e.g. "pictures/101.png"
    QImage image;
};

namespace colour {
inline const QColor Given{192, 0, 38};
inline const QColor Blue{11, 94, 181};
inline const QColor Magenta{192, 0, 192};
inline const QColor Green{89, 181, 11};
inline const QColor ButtonText{128, 0, 128};
inline const QColor Cream{245, 245, 212};
inline const QColor Inactive{220, 124, 200};
inline const QColor Ink{40, 40, 60};
inline const QColor PaleBlue{214, 232, 252};
} // namespace colour

// Small deterministic generator so that every run draws the same art.
class Lcg {
  public:
    explicit Lcg(uint32_t seed) : state_(seed) {}
    uint32_t Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return state_ >> 8;
    }
    double Unit() { return (Next() & 0xFFFFFF) / double(0x1000000); }
    int Below(int n) { return int(Next() % uint32_t(n)); }

  private:
    uint32_t state_;
};

bool LoadFonts(const QString& dir);
// A font by the game's face name ("Japan", "Verdana" ...) at a size in pixels.
QFont Face(const QString& gameFace, double pixelSize, bool bold = false);
// Point sizes of the game's layouts are at 96 dots per inch.
inline double Pt(double points) {
    return points * 96.0 / 72.0;
}

QImage Canvas(int w, int h, const QColor& fill);
QImage Transparent(int w, int h);
void Antialias(QPainter& p);

// A rounded, softly shaded mosaic tile.
void Tile(QPainter& p, const QRectF& r, const QColor& c, double radius = 2.5);
// A border of scattered tiles inside the given band.
void MosaicBand(QPainter& p, const QRectF& band, uint32_t seed, double size, double density);
const std::vector<QColor>& TilePalette();

// The game's mascot, a cheerful little monkey, fitted into box.
enum class Mood { Happy, Wink, Thinking, Waving };
void Mascot(QPainter& p, const QRectF& box, Mood mood);

// Text with a soft outline glow, used on busy backgrounds.
void GlowText(QPainter& p, const QRectF& r, int flags, const QString& text, const QFont& f,
              const QColor& ink, const QColor& glow, double glowWidth);

// A small Sudoku diagram (or a band of its rows, box.width() / 9 per cell): 9 x 9 characters (' '
// or '.' empty), optional highlights.
struct Diagram {
    QString cells;                // 81 characters
    std::vector<int> shaded;      // cells drawn on a pale yellow ground
    std::vector<int> circled;     // cells whose digit is ringed
    std::vector<QString> marks;   // per-cell pencil marks (index = cell), may be empty
    std::vector<int> crossedMark; // cell*10+digit: pencil marks drawn struck out
    int firstRow = 0;             // draw only rows firstRow .. firstRow + rows - 1
    int rows = 9;
};
void DrawDiagram(QPainter& p, const QRectF& box, const Diagram& d);

} // namespace assetgen
