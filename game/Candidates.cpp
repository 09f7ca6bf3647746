// Auto-mark: every cell's candidates written into its pencil marks, at a five-minute penalty.
#include "game/BoardView.h"
#include "game/ClickLabel.h"
#include "game/frmTessary.h"

void frmTessary::UpdateViewPossible() {
    model_.MarkCandidates();
    for (int i = 0; i < Board::CellCount; ++i) {
        board_->ShowMarkText(model_, i);
        board_->ShowMarks(i, true);
    }
}

bool frmTessary::AutoMarkAvailable() const {
    // Only a game in play on an uncovered board: a paused game, an own puzzle being typed in and
    // the help and high-score panels stop the clock, and the marks would change unseen.
    return model_.Status() == PlayStatus::Running && !InEntryMode() && BoardKeysAllowed() &&
           !IsShown(Frame(ScoresFrame));
}

void frmTessary::AutoMarkAction() {
    if (!AutoMarkAvailable()) return;
    UpdateViewPossible();
    AddTimePenalty();
}
