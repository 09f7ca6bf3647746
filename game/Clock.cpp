// The game clock, the score that falls with it, and the pause.
#include "game/BoardCode.h"
#include "game/CellBox.h"
#include "game/ClickLabel.h"
#include "game/Look.h"
#include "game/Platform.h"
#include "game/frmTessary.h"

#include <QCheckBox>
#include <QTimer>

#include <algorithm>

void frmTessary::tmrClock_Timer() {
    ElapsedSeconds = Board::NextTick(ElapsedSeconds);
    lblTimer->setText(Board::TimeText(ElapsedSeconds));
    UpdateScore();
}

void frmTessary::UpdateScore() {
    lblScore->setText(QString::number(Board::ScoreAt(ElapsedSeconds, BasePoints)));
}

void frmTessary::AddTimePenalty() {
    // At the very top of the count the penalty stops at the clock's last
    // second, so the tick that follows wraps to 0 as a plain tick would.
    const long long added = static_cast<long long>(ElapsedSeconds) + 299;
    ElapsedSeconds = static_cast<int>(std::min<long long>(added, 2147483646));
    tmrClock_Timer();
}

void frmTessary::TogglePause() {
    const QString status = GameStatus();
    if (Board::IsEnded(status)) return;
    lblSupport->hide();
    lblWiki->hide();
    if (Board::IsRunning(status)) {
        focusBeforePause_ = focusWidget();
        int all = 0;
        ShowSideNav(false, all);
        ShowOptionsColumn(false, 7);
        picFrame[3]->setPixmap(chkSkin->isChecked() ? Platform::Picture(175) : QPixmap());
        picFrame[3]->show();
        // The cover hides the board, so the cells give up the keyboard.
        picFrame[3]->setFocus();
        cmdShowOptions->hide();
        cmdHideOptions->hide();
        tmrClock->stop();
        lblOption[8]->setText(QStringLiteral("resume"));
        Look::FitWidthKeepingRight(lblOption[8]);
    } else {
        // The board holds the keyboard while the cover goes, so that no tab
        // stop takes it on the way.
        setFocus(Qt::OtherFocusReason);
        picFrame[3]->hide();
        int all = 0;
        ShowSideNav(true, all);
        if (OptionsShown) ShowOptionsColumn(true, 0);
        cmdShowOptions->show();
        cmdHideOptions->setVisible(OptionsShown);
        tmrClock->start();
        lblOption[8]->setText(QStringLiteral("pause"));
        Look::FitWidthKeepingRight(lblOption[8]);
        GiveBackFocusAfterPause();
    }
}

void frmTessary::GiveBackFocusAfterPause() {
    QWidget* target = focusBeforePause_;
    // An empty box open for typing closed when the cover took the keyboard:
    // it opens again.
    if (auto* cell = qobject_cast<CellBox*>(target); cell && cell->text().isEmpty()) cell->show();
    if (target && target->isVisible() && target->isEnabled())
        target->setFocus(Qt::OtherFocusReason);
}

void frmTessary::picFrame_Click(int index) {
    if (index == 3) TogglePause();
}
