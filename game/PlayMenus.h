#pragma once

#include <QObject>

#include <array>

class QAction;
class QMenu;
class QWidget;

// The pop-up menus of the side buttons: the difficulty menu of Create (four levels, entering an
// own puzzle, cancelling), the hint menu of Solve (fill a random square, clear solved squares,
// solve the puzzle) and the file menu. The menus are children of the host window.
class PlayMenus : public QObject {
    Q_OBJECT
  public:
    static constexpr int LevelCount = 4;

    explicit PlayMenus(QWidget* host);

    QMenu* DifficultyMenu() const { return difficultyMenu_; }
    QMenu* HintMenu() const { return hintMenu_; }
    QMenu* FileMenu() const { return fileMenu_; }
    // The item of difficulty `index`, 0..3.
    QAction* Level(int index) const { return levels_[index]; }
    QAction* EnterPuzzle() const { return enterPuzzle_; }
    QAction* CancelNewPuzzle() const { return cancelNewPuzzle_; }
    QAction* FillRandomSquare() const { return fillRandomSquare_; }
    QAction* ClearSolvedSquares() const { return clearSolvedSquares_; }
    QAction* SolvePuzzle() const { return solvePuzzle_; }

  private:
    QMenu* difficultyMenu_ = nullptr;
    QMenu* hintMenu_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    std::array<QAction*, LevelCount> levels_{};
    QAction* enterPuzzle_ = nullptr;
    QAction* cancelNewPuzzle_ = nullptr;
    QAction* fillRandomSquare_ = nullptr;
    QAction* clearSolvedSquares_ = nullptr;
    QAction* solvePuzzle_ = nullptr;
};
