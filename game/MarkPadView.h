#pragma once

#include <QObject>
#include <QPixmap>
#include <QPoint>

#include <array>

class QLabel;
class QWidget;

// The pencil-mark pad: a 3x3 pad of digit tiles over a cell, each showing its digit when marked
// and blank when not, and a close tile above it. The close tile takes the keyboard when the pad
// opens. The tiles are children of the host window and lie above everything else while shown.
class MarkPadView : public QObject {
    Q_OBJECT
  public:
    explicit MarkPadView(QWidget* host);

    // Places the tiles over the cell box whose top left is `cell`, shows them with the marks of
    // the digits 1..9, and gives the close tile the keyboard.
    void ShowOver(QPoint cell, const std::array<bool, 9>& marks);
    // Tile k (0..8) shows digit k + 1 marked or blank.
    void ShowTile(int k, bool marked);
    void Hide();
    // Counts as shown while tile 0 is.
    bool IsShown() const;
    // Tile k (0..9), for tests.
    QWidget* Tile(int k) const;
    // Whether tile k (0..8) shows its digit.
    bool TileMarked(int k) const { return marked_[k]; }

  signals:
    void clicked(int k);
    // A key let go while tile k had the keyboard; the classic key code.
    void keyUp(int k, int keyCode);

  private:
    std::array<QLabel*, 10> tiles_{};
    std::array<QPixmap, 9> markedPictures_;
    std::array<QPixmap, 9> blankPictures_;
    std::array<bool, 9> marked_{};
};
