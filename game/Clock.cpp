// The game clock, the score that falls with it, and the pause.
#include "game/BoardCode.h"
#include "game/CellBox.h"
#include "game/ClickLabel.h"
#include "game/HelpPanel.h"
#include "game/Look.h"
#include "game/SideColumnView.h"
#include "game/StripView.h"
#include "game/frmTessary.h"

#include <QCheckBox>

void frmTessary::tmrClock_Timer() {
    model_.Tick();
    ShowClock();
    ShowScore();
}

bool frmTessary::ClockRunning() const {
    return services_.GameClock().Running();
}

void frmTessary::AddTimePenalty() {
    model_.AddTimePenalty();
    ShowClock();
    ShowScore();
}

void frmTessary::TogglePause() {
    // Only a game in play pauses or resumes.
    const PlayStatus status = model_.Status();
    if (status != PlayStatus::Running && status != PlayStatus::Paused) return;
    // Help has stopped the clock and hidden the side buttons already; a pause under it would
    // bring them back on resume while help is still up.
    if (IsShown(Frame(HelpFrame))) return;
    help_->HideLinks();
    if (status == PlayStatus::Running) {
        // The cover takes the table's place, so the clock stays stopped until resume.
        if (IsShown(Frame(ScoresFrame))) HideHighScores();
        focusBeforePause_ = focusWidget();
        int all = 0;
        ShowSideNav(false, all);
        ShowOptionsColumn(false, 7);
        Frame(CoverFrame)->setPixmap(CoverPicture());
        Frame(CoverFrame)->show();
        // The cover hides the board, so the cells give up the keyboard.
        Frame(CoverFrame)->setFocus();
        side_->ShowOptionsTab()->hide();
        side_->HideOptionsTab()->hide();
        services_.GameClock().Stop();
        model_.SetStatus(PlayStatus::Paused);
        ShowStatus();
    } else {
        // The board holds the keyboard while the cover goes, so that no tab
        // stop takes it on the way.
        setFocus(Qt::OtherFocusReason);
        Frame(CoverFrame)->hide();
        int all = 0;
        ShowSideNav(true, all);
        if (OptionsShown) ShowOptionsColumn(true, 0);
        side_->ShowOptionsTab()->show();
        side_->HideOptionsTab()->setVisible(OptionsShown);
        services_.GameClock().Start();
        model_.SetStatus(PlayStatus::Running);
        ShowStatus();
        GiveBackFocusAfterPause();
    }
}

void frmTessary::GiveBackFocusAfterPause() {
    QWidget* target = focusBeforePause_;
    // An empty box open for typing closed when the cover took the keyboard:
    // it opens again.
    if (auto* cell = qobject_cast<CellBox*>(target); cell && model_.At(cell->index()).IsOpen())
        cell->show();
    if (target && target->isVisible() && target->isEnabled())
        target->setFocus(Qt::OtherFocusReason);
}

void frmTessary::picFrame_Click(int index) {
    if (index == 3) TogglePause();
}
