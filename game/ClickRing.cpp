// The click ring: a click on an open cell's marks takes the cell and opens the ring of digits
// around it (or the box for typing, or the mark pad); a pick is checked like a typed digit but
// costs five minutes when wrong.
#include "game/BoardCode.h"
#include "game/BoardView.h"
#include "game/CellBox.h"
#include "game/PickerRules.h"
#include "game/RingView.h"
#include "game/StripView.h"
#include "game/frmTessary.h"

#include <QCheckBox>

bool frmTessary::ClickRingOn() const {
    return options_.clickRing;
}

QPoint frmTessary::CellCorner(int cell) const {
    return board_->Box(cell)->pos();
}

void frmTessary::lblViewPos_MouseUp(int index, Qt::MouseButton button) {
    CloseChoosers();
    CurrentCell = index / Board::LabelsPerCell;
    if (button == Qt::LeftButton) {
        if (ClickRingOn()) {
            ShowClickRing();
        } else {
            board_->Box(CurrentCell)->show();
            board_->Box(CurrentCell)->setFocus(Qt::MouseFocusReason);
        }
    } else if (button == Qt::RightButton) {
        ShowMarkChooser();
    }
}

void frmTessary::ShowClickRing() {
    ring_->ShowAround(CellCorner(CurrentCell));
}

void frmTessary::HideClickRing() {
    ring_->Hide();
}

void frmTessary::picRing_MouseDown(int index) {
    HideClickRing();
    if (index == Pickers::RingCancel) return;
    const int cell = CurrentCell;
    const QChar digit('1' + index);
    if (Board::IsRefused(model_.PuzzleString(), cell, QString(digit))) {
        ShowMessage(QStringLiteral("Whoops!  That not fit."), QString());
        model_.SetCleanSolve(false);
        AddTimePenalty();
        CloseChoosers();
        return;
    }
    CellBox* box = board_->Box(cell);
    if (!InEntryMode()) {
        // In play the digit goes through the cell's own change handling, as a typed one does:
        // it is taken as the player's entry or completes the board.
        model_.SetPuzzleChanged(true);
        box->setText(QString(digit));
    } else {
        // A clue of an own puzzle: no check, no sound, no change of the game.
        LoadingBoard = true;
        model_.SetCell(cell, CellKind::Given, digit);
        board_->ShowCell(model_, cell);
    }
    box->show();
    LoadingBoard = false;
    ResetPossible();
}
