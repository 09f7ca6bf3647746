// The side buttons and the two pop-up menus they open.
#include "game/ClickLabel.h"
#include "game/PlayMenus.h"
#include "game/SideColumnView.h"
#include "game/SideNavRules.h"
#include "game/frmTessary.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

// Ties each play-menu action to its handler; Qt runs a handler once per connection, so calling
// this a second time would run each handler twice per trigger.
void frmTessary::ConnectPlayMenus() {
    connect(menus_->EnterPuzzle(), &QAction::triggered, this, [this] { mnuEnterPuzzle_Click(); });
    // "&Cancel New Puzzle" only closes the menu.
    connect(menus_->FillRandomSquare(), &QAction::triggered, this,
            [this] { mnuFillRandomSquare_Click(); });
    connect(menus_->ClearSolvedSquares(), &QAction::triggered, this,
            [this] { mnuClearSolvedSquares_Click(); });
    connect(menus_->SolvePuzzle(), &QAction::triggered, this, [this] { mnuSolvePuzzle_Click(); });
}

// A hidden back button is ignored and open pickers close; then SideNavRules::StepFor decides the
// whole step from the clue count, the status caption and whether the high-score panel shows, and
// this method only carries it out.
void frmTessary::cmdSideNav_Click(int index) {
    using SideNavRules::SideAction;
    if (SideButtonCovered(index)) return;
    CloseChoosers();
    const SideNavRules::SideStep step =
        SideNavRules::StepFor(index, CountClues(), GameStatus(), IsShown(Frame(ScoresFrame)));
    // The panel closes before the sound and the action, so any message or dialog opens with it
    // already gone.
    if (step.closeHighScores) HideHighScores();
    if (step.sound) PlaySoundEffect(step.sound);
    switch (step.action) {
    case SideAction::DifficultyMenu:
        // At the pointer, also when a key pressed the button.
        menus_->DifficultyMenu()->popup(QCursor::pos());
        break;
    case SideAction::HintMenu:
        menus_->HintMenu()->popup(QCursor::pos());
        break;
    case SideAction::AcceptEntered:
        AcceptEnteredPuzzle();
        break;
    case SideAction::CancelEntered:
        CancelEnteredPuzzle();
        break;
    case SideAction::Message:
        ShowMessage(step.message, QString());
        break;
    case SideAction::ShowHighScores:
        ShowHighScores();
        break;
    case SideAction::HideHighScores:
        HideHighScores();
        break;
    case SideAction::ShowHelp:
        ShowPanel(2);
        break;
    case SideAction::OpenGame:
        OpenGameDialog();
        break;
    case SideAction::SaveGame:
        SaveGameDialog();
        break;
    case SideAction::PrintBoard:
        PrintBoard();
        break;
    case SideAction::Nothing:
        break;
    }
}

// Finish (7) lies behind Create (0), and Cancel (8) lies behind Load (1). While the front button
// shows, a click or key that reaches the back one is dropped.
bool frmTessary::SideButtonCovered(int index) const {
    return (index == 7 && IsShown(side_->Button(0))) || (index == 8 && IsShown(side_->Button(1)));
}

void frmTessary::KeepSideNavFocusSeen() {
    // A covered back button leaves the Tab order, and one seen again takes focus by click or Tab;
    // this has to run after the side buttons change visibility.
    for (int back : {7, 8}) {
        const bool covered = SideButtonCovered(back);
        side_->Button(back)->setFocusPolicy(covered ? Qt::NoFocus : Qt::StrongFocus);
        // The keyboard passes to the button now seen in the same place.
        if (covered && focusWidget() == side_->Button(back)) side_->Button(back - 7)->setFocus();
    }
}
