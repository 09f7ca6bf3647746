// Board set-up and the game-start and game-end sequences.
#include "game/BoardCode.h"
#include "game/CellBox.h"
#include "game/ClickLabel.h"
#include "game/Look.h"
#include "game/Platform.h"
#include "game/frmTessary.h"
#include "game/modTessary.h"

#include <QAction>
#include <QTimer>

namespace {
void SetCellLook(CellBox* cell, const QColor& colour) {
    QPalette palette = cell->palette();
    palette.setColor(QPalette::Text, colour);
    cell->setPalette(palette);
}
} // namespace

void frmTessary::SetUpBoard() {
    LoadingBoard = true;
    bool anyFilled = false;
    for (int i = 0; i < Board::CellCount; ++i) {
        const QChar code = i < PuzzleString.size() ? PuzzleString.at(i) : QChar(' ');
        const Board::CellCode cell = Board::DecodeCell(code);
        CellBox* box = txtCell[i];
        switch (cell.state) {
        case Board::CellState::Open:
            box->setText(QString());
            box->hide();
            box->setReadOnly(false);
            SetCellLook(box, Look::EntryColor);
            box->setFocusPolicy(Qt::StrongFocus);
            break;
        case Board::CellState::Given:
            box->setText(QString(cell.digit));
            box->show();
            box->setReadOnly(true);
            SetCellLook(box, Look::GivenColor);
            box->setFocusPolicy(Qt::ClickFocus); // no tab stop
            break;
        case Board::CellState::Entry:
            box->setText(QString(cell.digit));
            box->show();
            box->setReadOnly(false);
            SetCellLook(box, Look::EntryColor);
            box->setFocusPolicy(Qt::StrongFocus);
            break;
        case Board::CellState::Filled:
            anyFilled = true;
            box->setText(QString(cell.digit));
            box->show();
            box->setReadOnly(true);
            SetCellLook(box, Look::FilledColor);
            box->setFocusPolicy(Qt::StrongFocus);
            break;
        }
        for (int k = 0; k < 3; ++k) {
            lblViewPos[3 * i + k]->setText(QStringLiteral("   "));
            lblViewPos[3 * i + k]->show();
        }
    }
    ResetPossible();
    LoadingBoard = false;
    mnuFillRandomSquare->setEnabled(true);
    mnuClearSolvedSquares->setEnabled(anyFilled);
    StartGame();
    repaint();
    PuzzleChanged = true;
}

void frmTessary::StartGame() {
    ElapsedSeconds = 0;
    lblTimer->setText(QStringLiteral("0:00"));
    PlaySoundEffect(101);
    tmrClock->start();
    CleanSolve = true;
    lblTimer->show();
    lblScore->show();
    Look::SetTextColour(lblOption[1], Look::ActiveColor);
    lblOption[1]->setCursor(Platform::HandPointer());
    lblOption[8]->setText(QStringLiteral("pause"));
    Look::FitWidthKeepingRight(lblOption[8]);
    lblOption[8]->show();
    lblUnderscore[4]->show();
}

void frmTessary::EndGame(const QString& statusText) {
    tmrClock->stop();
    Look::SetTextColour(lblOption[1], Look::InactiveColor);
    lblOption[1]->unsetCursor();
    lblOption[8]->setText(statusText);
    Look::FitWidthKeepingRight(lblOption[8]);
    lblUnderscore[4]->hide();
    // A finished board takes no more edits, so one game completes only once.
    for (CellBox* cell : txtCell)
        cell->setReadOnly(true);
}

bool frmTessary::CountClues() const {
    int count = 0;
    for (const CellBox* cell : txtCell)
        if (IsShown(cell) && !cell->text().isEmpty()) ++count;
    return count > 16;
}

QString frmTessary::GameStatus() const {
    return lblOption[8]->text();
}

void frmTessary::ResetPossible() {
    std::array<QString, Board::CellCount> texts;
    for (int i = 0; i < Board::CellCount; ++i)
        texts[i] = txtCell[i]->text();
    Possible = Board::ComputeCandidates(texts);
}
