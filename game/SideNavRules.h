#pragma once

#include <QString>

// Plain rules of the side buttons: what a click on each one does.
namespace SideNavRules {

enum class SideAction {
    Nothing,
    DifficultyMenu,
    OpenGame,
    SaveGame,
    PrintBoard,
    HintMenu,
    ShowHighScores,
    HideHighScores,
    ShowHelp,
    AcceptEntered,
    CancelEntered,
    Message,
};

struct SideStep {
    bool closeHighScores = false; // the high-score panel closes first
    int sound = 0;                // sound effect played before the action, 0 for none
    SideAction action = SideAction::Nothing;
    QString message; // the notice shown when action is Message
};

// `present`: at least 17 visible cells hold a digit; `status`: the caption of
// the status label, shown or not; `highScoresShown`: the high-score panel.
SideStep StepFor(int index, bool present, const QString& status, bool highScoresShown);

} // namespace SideNavRules
