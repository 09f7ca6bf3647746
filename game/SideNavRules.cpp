/*
 * Maps a side-button index and three facts about the game to one SideStep, touching no widget.
 * Create, Load, Highs! and Help always act. Save, Print and Solve answer with a notice when no
 * puzzle is present, and Solve does nothing once the status caption contains "solved".
 */
#include "game/SideNavRules.h"

namespace SideNavRules {

SideStep StepFor(int index, bool present, const QString& status, bool highScoresShown) {
    SideStep step;
    // Any button but Highs! (5) closes the panel first; for index 5 the panel's own state chooses
    // between showing and hiding it.
    step.closeHighScores = index != 5 && highScoresShown;
    auto notice = [&step](const QString& text) {
        step.action = SideAction::Message;
        step.message = text;
    };
    switch (index) {
    case 0:
        // 107 is SoundId::Menu and 106 is SoundId::Click; the notices set no sound, and neither
        // does Finish (7).
        step.sound = 107;
        step.action = SideAction::DifficultyMenu;
        break;
    case 1:
        step.sound = 106;
        step.action = SideAction::OpenGame;
        break;
    case 2:
        if (present) {
            step.sound = 106;
            step.action = SideAction::SaveGame;
        } else {
            notice(QStringLiteral("How to save when\r\nno puzzle exist?"));
        }
        break;
    case 3:
        if (present) {
            step.sound = 106;
            step.action = SideAction::PrintBoard;
        } else {
            notice(QStringLiteral("Why to print with no puzzle?"));
        }
        break;
    case 4:
        // An ended game keeps Solve silent, even with no puzzle left on the board.
        if (status.contains(QLatin1String("solved"), Qt::CaseInsensitive)) break;
        if (present) {
            step.sound = 107;
            step.action = SideAction::HintMenu;
        } else {
            notice(QStringLiteral("How to solve with no puzzle?"));
        }
        break;
    case 5:
        step.sound = 106;
        step.action = highScoresShown ? SideAction::HideHighScores : SideAction::ShowHighScores;
        break;
    case 6:
        step.sound = 106;
        step.action = SideAction::ShowHelp;
        break;
    case 7:
        step.action = SideAction::AcceptEntered;
        break;
    case 8:
        step.sound = 106;
        step.action = SideAction::CancelEntered;
        break;
    // An index outside 0..8 returns the default step: no sound, the Nothing action, and at most
    // the panel closing.
    default:
        break;
    }
    return step;
}

} // namespace SideNavRules
