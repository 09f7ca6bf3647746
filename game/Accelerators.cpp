// The Alt keys: each hidden button tests whether its action is open now and
// then runs what the mouse would.
#include "game/AcceleratorKeys.h"
#include "game/BoardView.h"
#include "game/CellBox.h"
#include "game/ClickLabel.h"
#include "game/HelpPanel.h"
#include "game/Look.h"
#include "game/SideColumnView.h"
#include "game/StripView.h"
#include "game/frmTessary.h"
#include "services/KeyCodes.h"
#include "services/Numbers.h"
#include "services/SendKeys.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace AcceleratorKey {
// Rounds the knob to a whole pixel, takes off the remainder past the last multiple of five, moves
// one step and clamps to 0..75. For example, 37.4 gives 37 with remainder 2, so the base is 35; +1
// lands on 40 and -1 on 30.
int VolumeStep(double position, int direction) {
    const long long whole = RoundHalfEven(position);
    const long long below = RoundHalfEven(position - static_cast<double>(whole % VolumeKeyStep));
    const long long next = below + direction * VolumeKeyStep;
    return static_cast<int>(std::clamp<long long>(next, 0, VolumeKnobMax));
}
} // namespace AcceleratorKey

namespace {
// The status caption of a game that has ended, in any letter case.
bool Solved(const QString& caption) {
    return caption.contains(QLatin1String("solved"), Qt::CaseInsensitive);
}
} // namespace

// Runs one Alt key by its AcceleratorKey index. Most cases first check that the matching control
// is shown or active. ClickRing, Skin, Sounds and Donate act without a check, and an unknown index
// does nothing.
void frmTessary::cmdHidden_Click(int index) {
    using namespace AcceleratorKey;
    // Clicks side button `side` only when it is shown and reports whether it did, so a case can
    // fall back to another button.
    auto nav = [this](int side) {
        if (IsShown(side_->Button(side))) {
            cmdSideNav_Click(side);
            return true;
        }
        return false;
    };
    switch (index) {
    case Create:
        // Create tries side button 0 and uses button 8 only when 0 is hidden.
        if (!nav(0)) nav(8);
        break;
    case Load:
        nav(1);
        break;
    case Save:
        nav(2);
        break;
    case Print:
        nav(3);
        break;
    case SolveOK:
        // OK is clicked only when side button 4 is hidden and the help panel's index control is
        // shown.
        if (!nav(4) && IsShown(help_->Index())) cmdOK_Click();
        break;
    case AcceleratorKey::Help:
        nav(6);
        break;
    case Finish:
        if (InEntryMode()) nav(7);
        break;
    case Highs:
        nav(5);
        break;
    case Pause:
        // Pausing needs option 8 shown and a caption that is not an ended game's, so this key does
        // nothing once the game is solved.
        if (IsShown(strip_->Option(8)) && !Solved(strip_->Option(8)->text())) TogglePause();
        break;
    case Mark:
        // Mark acts only while option 1's text is drawn in the active colour.
        if (Look::TextColour(strip_->Option(1)) == Look::ActiveColor) lblOption_Click(1);
        break;
    case ClickRing:
        strip_->ClickRingBox()->click();
        break;
    case Skin:
        strip_->SkinBox()->click();
        break;
    case Sounds:
        strip_->SoundsBox()->click();
        break;
    case VolumeDown:
        StepVolume(-1);
        break;
    case VolumeUp:
        StepVolume(+1);
        break;
    case Update:
        if (IsShown(strip_->Option(7))) lblOption_Click(7);
        break;
    case HideOptions:
        // HideOptions and ShowOptions test the same tab in opposite ways, so while board keys are
        // allowed exactly one of the two keys acts.
        if (BoardKeysAllowed() && IsShown(side_->HideOptionsTab())) cmdHideOptions_Click();
        break;
    case ShowOptions:
        if (BoardKeysAllowed() && !IsShown(side_->HideOptionsTab())) cmdShowOptions_Click();
        break;
    case Donate:
        lblOption_Click(10);
        break;
    case FirstCell:
        FirstCellKey();
        break;
    default:
        break;
    }
}

// Stores the stepped position first, so the knob drawn and the volume applied both come from the
// stored options.
void frmTessary::StepVolume(int direction) {
    options_.knob = AcceleratorKey::VolumeStep(options_.knob, direction);
    strip_->ShowKnob(options_.knob);
    ApplyVolume();
}

// In a running game with clues this moves focus as the Right arrow would from cell 80. Otherwise
// it works only in entry mode, where it puts the caret in cell 0 and clears that cell.
void frmTessary::FirstCellKey() {
    if (CountClues() && GameStatus() == StatusText::Running) {
        // The walk from the last cell wraps round to the first open one.
        txtCell_KeyDown(80, KeyCode::Right, 0);
        return;
    }
    if (!InEntryMode()) return;
    HideClickRing();
    CellBox* first = board_->Box(0);
    // The placeholder space is written and focused while LoadingBoard is set; the DEL below
    // arrives after the flag is cleared.
    LoadingBoard = true;
    first->setText(QStringLiteral(" "));
    first->show();
    first->setFocus();
    first->setCursorPosition(0);
    LoadingBoard = false;
    // Taken as the player's own edit once it arrives: cell 0 empties, also
    // when it held a clue.
    SendKeys(QStringLiteral("{DEL}"));
}
