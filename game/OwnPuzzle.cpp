// Typing in a puzzle of one's own: entry mode, accepting and cancelling it.
#include "game/BoardView.h"
#include "game/CellBox.h"
#include "game/ClickLabel.h"
#include "game/HintRules.h"
#include "game/Look.h"
#include "game/SideColumnView.h"
#include "game/SolveRules.h"
#include "game/SoundIds.h"
#include "game/StripView.h"
#include "game/frmTessary.h"
#include "game/modTessary.h"

#include <QLabel>
#include <QRegularExpressionValidator>

namespace {
// The base points of a puzzle the player typed in.
constexpr int OwnPuzzlePoints = 25000;
} // namespace

bool frmTessary::InEntryMode() const {
    return IsShown(side_->Button(7)) && !IsShown(side_->Button(0));
}

// While a puzzle is typed in, a cell takes only the digits 1 to 9: any other
// character would make a clue that no board string can code. A blank gets
// through to close the box, as Space does in play.
void frmTessary::SetClueOnlyEntry(bool on) {
    if (on && !clueOnly_)
        clueOnly_ =
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[1-9 ]?")), this);
    for (CellBox* cell : board_->Boxes())
        cell->setValidator(on ? clueOnly_ : nullptr);
}

bool frmTessary::EntryCellChange(int index) {
    if (!InEntryMode()) return false;
    CellBox* cell = board_->Box(index);
    const QString text = cell->text();
    if (!text.isEmpty() && !SolveRules::IsClueText(text)) {
        // Dropped without a word; the box stays open for the next key.
        model_.Clear(index);
        board_->ShowCell(model_, index);
    } else if (!text.isEmpty()) {
        // A clue: nothing to compare it with yet, and a full board is no
        // finished game, so there is no completion.
        model_.SetCell(index, CellKind::Given, text.at(0));
        board_->ShowCell(model_, index);
        PlaySoundEffect(SoundId::Digit);
        model_.SetPuzzleChanged(true);
    } else {
        model_.Clear(index);
    }
    ResetPossible();
    return true;
}

void frmTessary::mnuEnterPuzzle_Click() {
    if (CountClues()) {
        if (ShowMessage(QStringLiteral("Say goodbye to puzzle now?"), QStringLiteral("yn")) ==
            QLatin1String("no"))
            return;
    }
    model_.SetPuzzleString(QString());
    int entry = 6;
    ShowSideNav(false, entry);
    ShowOptionsColumn(false, 0);
    services_.GameClock().Stop();
    strip_->Score()->hide();
    strip_->Difficulty()->hide();
    side_->ShowOptionsTab()->hide();
    side_->HideOptionsTab()->hide();

    LoadingBoard = true;
    model_.ClearBoard();
    board_->ShowBoard(model_);
    for (int i = 0; i < 81; ++i) {
        CellBox* cell = board_->Box(i);
        // The clues typed in show in the colour of givens.
        Look::SetTextColour(cell, Look::GivenColor);
        cell->setReadOnly(false);
        cell->hide();
        cell->setFocusPolicy(Qt::ClickFocus); // no tab stop
        board_->ShowMarks(i, true);
    }
    SetClueOnlyEntry(true);
    // Cell 0 opens empty with the caret in it, ready for the first clue.
    board_->Box(0)->show();
    board_->Box(0)->setFocus();
    board_->Box(0)->setCursorPosition(0);
    LoadingBoard = false;
    ResetPossible();
}

void frmTessary::AcceptEnteredPuzzle() {
    SolveBoard(true);
    if (!PuzzleAccepted) return;

    model_.SetDifficulty(QStringLiteral("unknown"), OwnPuzzlePoints);
    strip_->Difficulty()->setText(model_.Difficulty());
    strip_->Difficulty()->show();
    model_.SetScore(OwnPuzzlePoints);
    ShowScore();
    StartGame();
    SetClueOnlyEntry(false);
    for (int i = 0; i < Board::CellCount; ++i) {
        CellBox* cell = board_->Box(i);
        if (model_.At(i).IsOpen()) {
            board_->ShowCell(model_, i);
            cell->setFocusPolicy(Qt::StrongFocus);
            cell->setReadOnly(false); // the check's end of game locked it
        } else {
            cell->setReadOnly(true); // a clue is a given now
        }
    }
    SetHintItems(HintRules::ItemsAfter(HintRules::HintEvent::OwnPuzzleAccepted));
    int all = 0;
    ShowSideNav(true, all);
    if (OptionsShown) ShowOptionsColumn(true, 0);
    side_->ShowOptionsTab()->show();
    side_->HideOptionsTab()->setVisible(OptionsShown);
    ResetPossible();
}

void frmTessary::CancelEnteredPuzzle() {
    model_.SetElapsedSeconds(0);
    ShowClock();
    strip_->Clock()->hide();
    model_.SetScore(0);
    ShowScore();
    strip_->Score()->hide();
    services_.GameClock().Stop();

    LoadingBoard = true;
    SetClueOnlyEntry(false);
    model_.ClearBoard();
    for (int i = 0; i < 81; ++i) {
        board_->Box(i)->hide();
        board_->ShowCell(model_, i);
        board_->ShowMarks(i, false);
    }
    LoadingBoard = false;

    SetHintItems(HintRules::ItemsAfter(HintRules::HintEvent::OwnPuzzleCancelled));
    int all = 0;
    ShowSideNav(true, all);
    if (OptionsShown) ShowOptionsColumn(true, 0);
    side_->ShowOptionsTab()->show();
    side_->HideOptionsTab()->setVisible(OptionsShown);
    strip_->Option(8)->hide();
    strip_->Underscore(4)->hide();
}
