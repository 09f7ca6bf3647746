// Keys and characters that reach a cell: the arrow walk, refusal and
// acceptance of a digit, and the completion of the board.
#include "game/BoardCode.h"
#include "game/BoardView.h"
#include "game/CellBox.h"
#include "game/ClickLabel.h"
#include "game/MarkPadView.h"
#include "game/Platform.h"
#include "game/RingView.h"
#include "game/SoundIds.h"
#include "game/frmMessage.h"
#include "game/frmTessary.h"
#include "game/modSort.h"
#include "game/modTessary.h"
#include "services/KeyCodes.h"

#include <QApplication>
#include <QKeyEvent>

void frmTessary::txtCell_KeyDown(int index, int keyCode, int) {
    // The walk passes over shown boxes; on a board with no hidden box it
    // stops where it started instead of going round for ever.
    const int start = index;
    // At most CellCount + 1 steps, so the walk ends even if every box it meets is shown.
    for (int steps = 0; steps <= Board::CellCount; ++steps) {
        // Checked on every step, not only on the first.
        if (!BoardKeysAllowed()) return;
        const bool arrow = keyCode >= KeyCode::Left && keyCode <= KeyCode::Down;
        const bool chooserKey = keyCode == KeyCode::Escape || keyCode == KeyCode::Space || arrow;
        // Escape, Space or an arrow first closes a click ring that is open.
        if (chooserKey && ring_->IsShown()) HideClickRing();
        if (keyCode == KeyCode::Escape) {
            // Escape closes the box only when its cell is open, then resets the candidate marks.
            if (model_.At(index).IsOpen()) board_->Box(index)->hide();
            ResetPossible();
            return;
        }
        if (keyCode == KeyCode::Space) {
            CurrentCell = index;
            ShowMarkChooser();
            return;
        }
        // Any other key gets no walk here and is left to the box's own handling.
        if (!arrow) return;
        const int next = Board::NextArrowCell(index, keyCode);
        // The box being left is closed if its cell is still open.
        if (model_.At(index).IsOpen()) board_->Box(index)->hide();
        // steps > 0 keeps the first step from counting. Coming back to the start means every box
        // along the way was shown.
        if (next == start && steps > 0) {
            // Every other box is shown: come back to the cell we left.
            board_->Box(next)->show();
            board_->Box(next)->setFocus();
            return;
        }
        // The first hidden box on the path gets shown and takes the keyboard. Shown boxes are
        // stepped over by carrying on from next in the same direction.
        if (!IsShown(board_->Box(next))) {
            board_->Box(next)->show();
            board_->Box(next)->setFocus();
            return;
        }
        index = next;
    }
}

void frmTessary::txtCell_Change(int index) {
    // While LoadingBoard is set, text changes come from code filling the board and are not
    // entries.
    if (LoadingBoard) return;
    CellBox* cell = board_->Box(index);
    const QString text = cell->text();
    // Space closes the box, also while an own puzzle is typed in.
    if (text == QLatin1String(" ")) {
        model_.Clear(index);
        board_->ShowCell(model_, index);
        cell->hide();
        return;
    }
    // True means the change belonged to typing in an own puzzle and has been handled there.
    if (EntryCellChange(index)) return;
    // Emptied text clears the cell.
    if (text.isEmpty()) {
        model_.Clear(index);
        ResetPossible();
        return;
    }
    // The model decides the outcome: Refused, Accepted, or Completed when the entry fills the
    // board.
    switch (model_.Enter(index, text.at(0))) {
    case GameModel::Entry::Refused: {
        // Focus is read before ShowMessage runs, because the message can take the keyboard.
        const bool typedHere = focusWidget() == cell;
        ShowMessage(QStringLiteral("Whoops!  That not fit."), QString());
        CloseChoosers();
        board_->ShowCell(model_, index);
        if (typedHere) {
            // The box the player typed into stays open, empty and with the
            // keyboard: the next digit goes where the player can see it.
            cell->show();
            cell->setFocus();
        } else {
            cell->hide();
        }
        return;
    }
    case GameModel::Entry::Accepted:
        board_->ShowCell(model_, index);
        PlaySoundEffect(SoundId::Digit);
        ResetPossible();
        // Marks the puzzle as changed, so the close button asks whether to save it.
        model_.SetPuzzleChanged(true);
        return;
    // Completion goes straight to the end of the game, without the digit sound.
    case GameModel::Entry::Completed:
        board_->ShowCell(model_, index);
        CompleteBoard();
        return;
    }
}

void frmTessary::CompleteBoard() {
    PlaySoundEffect(SoundId::Solved);
    // The solved text is CleanSolved only while the clean-solve flag still holds; a wrong ring
    // pick clears it.
    EndGame(TextOf(model_.CleanSolve() ? PlayStatus::CleanSolved : PlayStatus::Solved));
    // The name prompt and the high-score entry come only with a score above zero.
    if (model_.Score() > 0) {
        const QString name = ShowMessage(frmMessage::NamePrompt, QString());
        services_.SaveSet(QStringLiteral("Data/LastSavedName"), name);
        // Written as the score, a comma and the name, for example "1200,Player".
        HighScores[13] = QString::number(model_.Score()) + QLatin1Char(',') + name;
        ShowHighScores();
    }
}

void frmTessary::keyPressEvent(QKeyEvent* event) {
    const int code = Platform::KeyCodeOf(*event);
    const bool arrow = code >= KeyCode::Left && code <= KeyCode::Down;
    // The board is in use once a puzzle is loaded or an own puzzle is being typed in.
    const bool boardInUse = !model_.PuzzleString().isEmpty() || InEntryMode();
    // Arrows pressed while the window itself has the keyboard carry on the walk from lastCell_.
    if (hasFocus() && arrow && boardInUse) {
        txtCell_KeyDown(lastCell_, code, 0);
        return;
    }
    QWidget::keyPressEvent(event);
}

bool frmTessary::focusNextPrevChild(bool next) {
    QWidget* focused = QApplication::focusWidget();
    const auto* cell = qobject_cast<const CellBox*>(focused);
    const bool emptyCell = cell && model_.At(cell->index()).IsOpen();
    // Tab from the window, from a hidden widget or from an open cell's box sends the keyboard back
    // to the window. Returning true marks the key as handled.
    if (focused == this || (focused && (focused->isHidden() || emptyCell))) {
        setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void frmTessary::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Each time the window becomes active again, empty boxes left open are closed.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) CloseBoxesLeftBehind();
}

void frmTessary::CloseBoxesLeftBehind() {
    if (!BoardMade()) return;
    const QWidget* focused = focusWidget();
    for (CellBox* cell : board_->Boxes())
        if (cell != focused && !cell->isHidden() && cell->text().isEmpty()) cell->hide();
}

void frmTessary::txtCell_LostFocus(int index) {
    if (model_.At(index).IsOpen()) board_->Box(index)->hide();
}

void frmTessary::CloseChoosers() {
    // Before the board is made there is nothing to close, and CurrentCell could not be looked up.
    if (!BoardMade()) return;
    if (ring_->IsShown()) HideClickRing();
    if (pad_->IsShown()) HideMarkChooser();
    // The current cell's box closes only while the cell is still open.
    if (model_.At(CurrentCell).IsOpen()) board_->Box(CurrentCell)->hide();
}
