// The bridge to the solver: checking an entered puzzle and solving the board.
#include "game/BoardView.h"
#include "game/CellBox.h"
#include "game/ClickLabel.h"
#include "game/HintRules.h"
#include "game/SolveRules.h"
#include "game/frmTessary.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>

namespace {
// The hourglass over the whole program while the solver runs; the normal
// pointer comes back before any message and at the end.
class BusyPointer {
  public:
    BusyPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { Release(); }
    void Release() {
        if (held_) QGuiApplication::restoreOverrideCursor();
        held_ = false;
    }

  private:
    bool held_ = true;
};
} // namespace

bool frmTessary::FindDuplicate() {
    const auto found = SolveRules::FindDuplicate(model_.Texts());
    if (!found) return false;
    dupDigit_ = found->digit;
    dupWhere_ = found->where;
    return true;
}

void frmTessary::SolveBoard(bool acceptEntered) {
    LoadingBoard = true;
    BusyPointer pointer;
    const std::array<QString, 81> texts = model_.Texts();
    std::vector<uint8_t> grid = SolveRules::GridFromTexts(texts);
    puzzleSolvable_ = services_.Solve(grid);

    auto refuse = [&](const QString& message) {
        pointer.Release();
        LoadingBoard = false;
        ShowMessage(message, QString());
    };

    if (acceptEntered) {
        model_.SetPuzzleString(QString());
        PuzzleAccepted = false;
        const QString refusal = SolveRules::EntryRefusal(
            puzzleSolvable_, [this] { return CountClues(); },
            [this]() -> std::optional<SolveRules::Duplicate> {
                if (!FindDuplicate()) return std::nullopt;
                return SolveRules::Duplicate{dupDigit_, dupWhere_};
            });
        if (!refusal.isEmpty()) return refuse(refusal);
        PuzzleAccepted = true;
        model_.SetPuzzleChanged(false);
        model_.SetPuzzleString(SolveRules::AcceptedBoardString(texts, grid));
    } else {
        // Digits the solver leaves after a failed search are guesses, and a
        // board whose digits already repeat comes back "solved" with the
        // repeat: neither is a solution, so the board stays and the game goes on.
        if (!puzzleSolvable_ || !SolveRules::CompletesBoard(texts, grid))
            return refuse(SolveRules::NoSolveMessage);
        for (int i = 0; i < 81; ++i) {
            if (!texts[i].isEmpty()) continue;
            model_.SetCell(i, CellKind::Filled, QChar('0' + grid[i]));
            board_->ShowCell(model_, i);
            board_->Box(i)->setReadOnly(true);
            board_->Box(i)->show();
        }
        SetHintItems(HintRules::ItemsAfter(HintRules::HintEvent::PuzzleSolved));
    }

    pointer.Release();
    model_.SetScore(0);
    ShowScore();
    EndGame(StatusText::Solved);
    LoadingBoard = false;
}
