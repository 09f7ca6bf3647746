// Board set-up and the game-start and game-end sequences.
#include "game/BoardCode.h"
#include "game/BoardView.h"
#include "game/CellBox.h"
#include "game/ClickLabel.h"
#include "game/Look.h"
#include "game/Platform.h"
#include "game/SoundIds.h"
#include "game/frmTessary.h"

#include <QAction>
#include <QTimer>

void frmTessary::ShowClock() {
    lblTimer->setText(Board::TimeText(model_.ElapsedSeconds()));
}

void frmTessary::ShowScore() {
    lblScore->setText(QString::number(model_.Score()));
}

void frmTessary::ShowStatus() {
    lblOption[8]->setText(model_.StatusCaption());
    Look::FitWidthKeepingRight(lblOption[8]);
}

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
    mnuFillRandomSquare->setEnabled(true);
    mnuClearSolvedSquares->setEnabled(anyFilled);
    StartGame();
    repaint();
    model_.SetPuzzleChanged(true);
}

void frmTessary::StartGame() {
    model_.Start();
    ShowClock();
    PlaySoundEffect(SoundId::Start);
    tmrClock->start();
    lblTimer->show();
    lblScore->show();
    Look::SetTextColour(lblOption[1], Look::ActiveColor);
    lblOption[1]->setCursor(Platform::HandPointer());
    ShowStatus();
    lblOption[8]->show();
    lblUnderscore[4]->show();
}

void frmTessary::EndGame(const QString& statusText) {
    tmrClock->stop();
    model_.SetStatus(StatusOf(statusText));
    Look::SetTextColour(lblOption[1], Look::InactiveColor);
    lblOption[1]->unsetCursor();
    ShowStatus();
    lblUnderscore[4]->hide();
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
