// The hint menu: a random square revealed, the revealed squares taken back,
// the whole board solved.
#include "game/BoardView.h"
#include "game/CellBox.h"
#include "game/HintRules.h"
#include "game/Platform.h"
#include "game/PlayMenus.h"
#include "game/SoundIds.h"
#include "game/frmTessary.h"

#include <QAction>

void frmTessary::SetHintItems(const HintRules::HintItems& items) {
    if (items.fillRandomSquare) menus_->FillRandomSquare()->setEnabled(*items.fillRandomSquare);
    if (items.clearSolvedSquares)
        menus_->ClearSolvedSquares()->setEnabled(*items.clearSolvedSquares);
}

void frmTessary::mnuFillRandomSquare_Click() {
    using HintRules::HintEvent;
    const std::vector<int> cells = HintRules::FillableCells(model_.Texts(), model_.PuzzleString());
    if (cells.empty()) {
        SetHintItems(HintRules::ItemsAfter(HintEvent::NoSquareToFill));
        return;
    }
    const int drawn = HintRules::PickSquare(cells, services_.Rnd());

    model_.SetCell(drawn, CellKind::Filled, model_.PuzzleString().at(drawn));
    board_->ShowCell(model_, drawn);
    board_->Box(drawn)->setReadOnly(true);
    board_->Box(drawn)->show();

    model_.SetCleanSolve(false);
    AddTimePenalty();
    // Cells without a known solution stay for the player, so the game goes on
    // until no empty cell is left at all.
    if (model_.AnyOpen()) {
        SetHintItems(HintRules::ItemsAfter(HintEvent::SquareFilled));
        ResetPossible();
    } else {
        SetHintItems(HintRules::ItemsAfter(HintEvent::LastSquareFilled));
        EndGame(StatusText::Solved);
    }
    PlaySoundEffect(SoundId::Hint);
}

void frmTessary::mnuClearSolvedSquares_Click() {
    for (int i = 0; i < Board::CellCount; ++i) {
        if (model_.At(i).kind != CellKind::Filled) continue;
        model_.Clear(i);
        board_->ShowCell(model_, i);
        board_->Box(i)->hide();
        board_->Box(i)->setReadOnly(false);
    }
    SetHintItems(HintRules::ItemsAfter(HintRules::HintEvent::SolvedCleared));
    ResetPossible();
}

void frmTessary::mnuSolvePuzzle_Click() {
    SolveBoard(false);
}
