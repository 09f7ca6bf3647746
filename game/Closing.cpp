// The end of the window: the close button, the window system's close and the
// unload that stores what the next start restores.
#include "game/ClickLabel.h"
#include "game/CoverView.h"
#include "game/StripView.h"
#include "game/frmTessary.h"
#include "services/ProgramEnd.h"
#include "services/Twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QTimer>

namespace {
constexpr int FullDisplayWidth = 640;

QString TrueFalse(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}
} // namespace

void frmTessary::cmdClose_Click() {
    if (closing_ || unloaded_) return;
    CloseChoosers();
    services_.GameClock().Stop();
    const PlayStatus status = model_.Status();
    const bool running = status == PlayStatus::Running;
    if (model_.PuzzleChanged() && IsShown(strip_->Option(8)) &&
        (running || status == PlayStatus::Paused)) {
        if (ShowMessage(QStringLiteral("Save puzzle before exit?"), QStringLiteral("yn")) ==
                QLatin1String("yes") &&
            !SaveBeforeExit()) {
            // Not saved: the game goes on as it was.
            if (running) services_.GameClock().Start();
            return;
        }
    }
    SaveOptions();
    // In the full-display mode (the display switched, or the window full
    // screen on its own) the place stored on entering it stays.
    if (!backdrop_ && services_.DisplaySize().width() > FullDisplayWidth) {
        services_.SaveSet(QStringLiteral("ScreenPos/Left"),
                          QString::number(x() * TwipsPerPixelX()));
        services_.SaveSet(QStringLiteral("ScreenPos/Top"), QString::number(y() * TwipsPerPixelY()));
    }
    Frame(CoverFrame)->setPixmap(CoverPicture());
    Frame(CoverFrame)->show();
    Frame(ScoresFrame)->hide();
    cover_->Loading()->show();
    closing_ = true;
    close();
}

void frmTessary::Unload() {
    closing_ = true;
    close();
}

void frmTessary::closeEvent(QCloseEvent* event) {
    if (!closing_ && !unloaded_) {
        // The close button's road, once this event is over.
        event->ignore();
        QTimer::singleShot(0, this, &frmTessary::cmdClose_Click);
        return;
    }
    Form_Unload();
    event->accept();
    if (backdrop_) backdrop_->close();
}

void frmTessary::Form_Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    services_.StopMusic();
    services_.SaveSet(QStringLiteral("ScreenPos/Maximized"), TrueFalse(InFullDisplay()));
    if (services_.DisplaySize().width() != origScreenW_)
        services_.ChangeRes(origScreenW_, origScreenH_);
    services_.SaveSet(QStringLiteral("LastHelpPage"), QString::number(HelpPage));
    services_.SaveSet(QStringLiteral("ShowOptions"), TrueFalse(OptionsShown));
}

void frmTessary::EnterProgramEnd() {
    if (programEndWork_ < 0) programEndWork_ = AtProgramEnd([this] { Form_Unload(); });
}

void frmTessary::LeaveProgramEnd() {
    if (programEndWork_ >= 0) CancelAtProgramEnd(programEndWork_);
    programEndWork_ = -1;
    if (backdrop_) {
        QWidget* backdrop = backdrop_;
        backdrop_ = nullptr;
        delete backdrop; // gives the window back first
    }
}

// "yes" to the question: the save dialog; a cancelled or failed save keeps the game.
bool frmTessary::SaveBeforeExit() {
    return SaveGameDialog();
}
