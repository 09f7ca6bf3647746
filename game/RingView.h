#pragma once

#include <QObject>
#include <QPoint>

#include <array>

class QLabel;
class QWidget;

// The click ring: ten small pictures around a cell, the digits 1 to 9 clockwise from the top and
// a cancel picture. Any mouse button pressed on a picture picks it. The pictures are children of
// the host window and, while shown, lie above everything else on it.
class RingView : public QObject {
    Q_OBJECT
  public:
    explicit RingView(QWidget* host);

    // Places the pictures around the cell box whose top left is `cell` and shows them, 0 to 9.
    void ShowAround(QPoint cell);
    void Hide();
    // Counts as shown while picture 0 is.
    bool IsShown() const;
    // Picture k (0..9), for the stacking of the board and for tests.
    QWidget* Picture(int k) const;

  signals:
    void picked(int k);

  private:
    std::array<QLabel*, 10> pictures_{};
};
