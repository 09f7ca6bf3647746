// Keys and characters that reach a cell: the arrow walk, refusal and
// acceptance of a digit, and the completion of the board.
#include "game/BoardCode.h"
#include "game/CellBox.h"
#include "game/ClickLabel.h"
#include "game/Platform.h"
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
    for (int steps = 0; steps <= Board::CellCount; ++steps) {
        if (!BoardKeysAllowed()) return;
        const bool chooserKey = keyCode == 27 || keyCode == 32 || (keyCode >= 37 && keyCode <= 40);
        if (chooserKey && IsShown(picRing[0])) HideClickRing();
        switch (keyCode) {
        case 27:
            if (txtCell[index]->text().isEmpty()) txtCell[index]->hide();
            ResetPossible();
            return;
        case 32:
            CurrentCell = index;
            ShowMarkChooser();
            return;
        case 37:
        case 38:
        case 39:
        case 40:
            break;
        default:
            return;
        }
        const int next = Board::NextArrowCell(index, keyCode);
        if (txtCell[index]->text().isEmpty()) txtCell[index]->hide();
        if (next == start && steps > 0) {
            // Every other box is shown: come back to the cell we left.
            txtCell[next]->show();
            txtCell[next]->setFocus();
            return;
        }
        if (!IsShown(txtCell[next])) {
            txtCell[next]->show();
            txtCell[next]->setFocus();
            return;
        }
        index = next;
    }
}

void frmTessary::txtCell_Change(int index) {
    if (LoadingBoard) return;
    CellBox* cell = txtCell[index];
    const QString text = cell->text();
    // Space closes the box, also while an own puzzle is typed in.
    if (text == QLatin1String(" ")) {
        LoadingBoard = true;
        cell->setText(QString());
        LoadingBoard = false;
        cell->hide();
        return;
    }
    if (EntryCellChange(index)) return;
    if (text.isEmpty()) {
        ResetPossible();
        return;
    }
    if (Board::IsRefused(PuzzleString, index, text)) {
        const bool typedHere = focusWidget() == cell;
        ShowMessage(QStringLiteral("Whoops!  That not fit."), QString());
        CloseChoosers();
        LoadingBoard = true;
        cell->setText(QString());
        LoadingBoard = false;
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
    for (const CellBox* other : txtCell)
        if (other->text().isEmpty()) {
            PlaySoundEffect(103);
            ResetPossible();
            PuzzleChanged = true;
            return;
        }
    CompleteBoard();
}

void frmTessary::CompleteBoard() {
    PlaySoundEffect(105);
    EndGame(CleanSolve ? QStringLiteral("SOLVED!") : QStringLiteral("solved"));
    if (Platform::TextValue(lblScore->text()) > 0) {
        ShowMessage(frmMessage::NamePrompt, QString());
        Platform::SaveSet(QStringLiteral("Data/LastSavedName"), MsgAnswer);
        HighScores[13] = lblScore->text() + QLatin1Char(',') + MsgAnswer;
        ShowHighScores();
    }
}

void frmTessary::keyPressEvent(QKeyEvent* event) {
    const int code = Platform::KeyCodeOf(*event);
    const bool arrow = code >= KeyCode::Left && code <= KeyCode::Down;
    const bool boardInUse = !PuzzleString.isEmpty() || InEntryMode();
    if (hasFocus() && arrow && boardInUse) {
        txtCell_KeyDown(lastCell_, code, 0);
        return;
    }
    QWidget::keyPressEvent(event);
}

bool frmTessary::focusNextPrevChild(bool next) {
    QWidget* focused = QApplication::focusWidget();
    const auto* cell = qobject_cast<const CellBox*>(focused);
    const bool emptyCell = cell && cell->text().isEmpty();
    if (focused == this || (focused && (focused->isHidden() || emptyCell))) {
        setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void frmTessary::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) CloseBoxesLeftBehind();
}

void frmTessary::CloseBoxesLeftBehind() {
    const QWidget* focused = focusWidget();
    for (CellBox* cell : txtCell)
        if (cell != focused && !cell->isHidden() && cell->text().isEmpty()) cell->hide();
}

void frmTessary::txtCell_LostFocus(int index) {
    if (txtCell[index]->text().isEmpty()) txtCell[index]->hide();
}

void frmTessary::CloseChoosers() {
    if (IsShown(picRing[0])) HideClickRing();
    if (IsShown(picMark[0])) HideMarkChooser();
    if (txtCell[CurrentCell]->text().isEmpty()) txtCell[CurrentCell]->hide();
}
