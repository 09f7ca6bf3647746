// Pencil marks: the pad of digit tiles over a cell, worked by mouse or keyboard, and the marks of
// the whole board as one text.
#include "game/BoardView.h"
#include "game/CellBox.h"
#include "game/MarkPadView.h"
#include "game/PickerRules.h"
#include "game/frmTessary.h"
#include "services/KeyCodes.h"

void frmTessary::SetMarks(const QString& marks) {
    if (!model_.SetMarkString(marks)) return;
    for (int i = 0; i < Board::CellCount; ++i)
        board_->ShowMarkText(model_, i);
}

QString frmTessary::GetMarks() const {
    return model_.MarkString();
}

void frmTessary::ShowMarkChooser() {
    // Over a filled cell (Space in its box) the pad changes the marks hidden under the digit.
    pad_->ShowOver(CellCorner(CurrentCell), model_.At(CurrentCell).marks);
}

void frmTessary::HideMarkChooser() {
    pad_->Hide();
}

void frmTessary::picMark_Click(int index) {
    if (index == Pickers::PadClose) {
        HideMarkChooser();
        return;
    }
    model_.ToggleMark(CurrentCell, index + 1);
    pad_->ShowTile(index, model_.At(CurrentCell).marks[index]);
    board_->ShowMarkText(model_, CurrentCell);
    model_.SetPuzzleChanged(true);
}

void frmTessary::picMark_KeyUp(int, int keyCode) {
    using namespace KeyCode;
    if (keyCode == Digit(0) || keyCode == Letter('X') || keyCode == Numpad(0) || keyCode == F9) {
        // Back to the cell, ready for typing.
        HideMarkChooser();
        board_->Box(CurrentCell)->show();
        board_->Box(CurrentCell)->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (keyCode >= Digit(1) && keyCode <= Digit(9))
        picMark_Click(keyCode - Digit(1));
    else if (keyCode >= Numpad(1) && keyCode <= Numpad(9))
        picMark_Click(keyCode - Numpad(1));
    // Any other key let go on the pad counts as a change of the game, as the game always did.
    model_.SetPuzzleChanged(true);
}
