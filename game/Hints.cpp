// The hint menu: a random square revealed, the revealed squares taken back,
// the whole board solved.
#include "game/CellBox.h"
#include "game/HintRules.h"
#include "game/Look.h"
#include "game/Platform.h"
#include "game/frmTessary.h"

#include <QAction>

void frmTessary::SetHintItems(const HintRules::HintItems& items) {
    if (items.fillRandomSquare) mnuFillRandomSquare->setEnabled(*items.fillRandomSquare);
    if (items.clearSolvedSquares) mnuClearSolvedSquares->setEnabled(*items.clearSolvedSquares);
}

void frmTessary::mnuFillRandomSquare_Click() {
    using HintRules::HintEvent;
    const std::vector<int> cells = HintRules::FillableCells(CellTexts(), PuzzleString);
    if (cells.empty()) {
        SetHintItems(HintRules::ItemsAfter(HintEvent::NoSquareToFill));
        return;
    }
    const int drawn = HintRules::PickSquare(cells, Platform::Rnd());

    LoadingBoard = true;
    CellBox* cell = txtCell[drawn];
    cell->setReadOnly(true);
    Look::SetTextColour(cell, Look::FilledColor);
    cell->setText(QString(PuzzleString.at(drawn)));
    cell->show();
    LoadingBoard = false;

    CleanSolve = false;
    AddTimePenalty();
    // Cells without a known solution stay for the player, so the game goes on
    // until no empty cell is left at all.
    bool emptyLeft = false;
    for (const CellBox* other : txtCell)
        emptyLeft = emptyLeft || other->text().isEmpty();
    if (emptyLeft) {
        SetHintItems(HintRules::ItemsAfter(HintEvent::SquareFilled));
        ResetPossible();
    } else {
        SetHintItems(HintRules::ItemsAfter(HintEvent::LastSquareFilled));
        EndGame(QStringLiteral("solved"));
    }
    PlaySoundEffect(104);
}

void frmTessary::mnuClearSolvedSquares_Click() {
    LoadingBoard = true;
    for (CellBox* cell : txtCell) {
        if (cell->palette().color(QPalette::Text) != Look::FilledColor) continue;
        cell->setText(QString());
        cell->hide();
        cell->setReadOnly(false);
        Look::SetTextColour(cell, Look::EntryColor);
    }
    LoadingBoard = false;
    SetHintItems(HintRules::ItemsAfter(HintRules::HintEvent::SolvedCleared));
    ResetPossible();
}

void frmTessary::mnuSolvePuzzle_Click() {
    SolveBoard(false);
}
