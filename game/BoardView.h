#pragma once

#include <QObject>
#include <QPoint>

#include <array>

class CellBox;
class ClickLabel;
class GameModel;
class QLabel;
class QWidget;

// The board as the player sees it: 81 cell boxes over 243 labels of pencil marks (three rows of
// three digits under each box), drawn from the game model. The widgets are children of the host
// window, so they share its stacking and keyboard order with the rest of the window.
class BoardView : public QObject {
    Q_OBJECT
  public:
    // Lays out box 0 and its three mark labels on `host`; Create() makes the rest from them.
    explicit BoardView(QWidget* host);

    // Box 0's top left corner on the host: the board's, and that of the panels over it.
    static constexpr QPoint Origin{120, 64};

    // Creates boxes 1..80 and labels 3..242 from box 0 and its labels, row by row, every one
    // hidden and empty; the labels at the bottom of the window, the boxes right under `above`.
    void Create(QWidget* above);

    CellBox* Box(int index) const { return boxes_[index]; }
    const std::array<CellBox*, 81>& Boxes() const { return boxes_; }
    // Label `k` (0..2) of the marks of cell `index`.
    ClickLabel* MarkLabel(int index, int k) const { return marks_[3 * index + k]; }
    void ShowMarks(int index, bool shown);

    // The digit of the cell in the colour of its kind.
    void ShowCell(const GameModel& model, int index);
    // The cell's three mark labels from its marks.
    void ShowMarkText(const GameModel& model, int index);
    // Every cell and its marks.
    void ShowBoard(const GameModel& model);

  signals:
    void keyDown(int index, int keyCode);
    // A change of a box's text by the player, never by the view's own drawing.
    void changed(int index);
    void gotFocus(int index);
    void lostFocus(int index);
    // A mouse button let go over mark label `label` (0..242, three per cell).
    void markMouseUp(int label, Qt::MouseButton button);

  private:
    void Connect(CellBox* box);

    QWidget* host_;
    std::array<CellBox*, 81> boxes_{};
    std::array<ClickLabel*, 243> marks_{};
    bool drawing_ = false;
};
