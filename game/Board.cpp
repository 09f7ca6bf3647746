// Board set-up and the game-start and game-end sequences.
#include "game/BoardCode.h"
#include "game/BoardView.h"
#include "game/CellBox.h"
#include "game/ClickLabel.h"
#include "game/Look.h"
#include "game/Platform.h"
#include "game/PlayMenus.h"
#include "game/SoundIds.h"
#include "game/StripView.h"
#include "game/frmTessary.h"

#include <QAction>

void frmTessary::ShowClock() {
    strip_->ShowClock(model_.ElapsedSeconds());
}

void frmTessary::ShowScore() {
    strip_->ShowScore(model_.Score());
}

void frmTessary::ShowStatus() {
    strip_->ShowStatus(model_.StatusCaption());
}

// Loads the board string into the model and redraws it. Open cells are hidden, and givens and
// filled cells are made read-only. LoadingBoard stays set for the whole redraw. The clear-solved
// item is enabled only when SetUp reports a filled cell. It ends by starting a game and flagging
// the puzzle as changed.
void frmTessary::SetUpBoard(const QString& boardString) {
    LoadingBoard = true;
    const bool anyFilled = model_.SetUp(boardString);
    board_->ShowBoard(model_);
    ShowScore();
    for (int i = 0; i < Board::CellCount; ++i) {
        CellBox* box = board_->Box(i);
        const CellKind kind = model_.At(i).kind;
        box->setVisible(kind != CellKind::Open);
        box->setReadOnly(kind == CellKind::Given || kind == CellKind::Filled);
        // A given is no tab stop.
        box->setFocusPolicy(kind == CellKind::Given ? Qt::ClickFocus : Qt::StrongFocus);
        board_->ShowMarks(i, true);
    }
    ResetPossible();
    LoadingBoard = false;
    menus_->FillRandomSquare()->setEnabled(true);
    menus_->ClearSolvedSquares()->setEnabled(anyFilled);
    StartGame();
    repaint();
    model_.SetPuzzleChanged(true);
}

// The model is started before anything is shown, so the clock and status drawn are the new game's;
// the timer starts after the start sound.
void frmTessary::StartGame() {
    model_.Start();
    ShowClock();
    PlaySoundEffect(SoundId::Start);
    services_.GameClock().Start();
    strip_->ShowGameStarted();
    ShowStatus();
}

// Stops the game timer, then stores the status decoded from `statusText` and shows it.
void frmTessary::EndGame(const QString& statusText) {
    services_.GameClock().Stop();
    model_.SetStatus(StatusOf(statusText));
    strip_->ShowGameEnded();
    ShowStatus();
    // A finished board takes no more edits, so one game completes only once.
    for (CellBox* cell : board_->Boxes())
        cell->setReadOnly(true);
}

bool frmTessary::CountClues() const {
    return model_.CluesPresent();
}

QString frmTessary::GameStatus() const {
    return model_.StatusCaption();
}

void frmTessary::ResetPossible() {
    model_.ResetPossible();
}
