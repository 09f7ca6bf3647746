// The help pages: shown over the board with their index beside it, paged by the arrow keys,
// closed by OK, and the two links of the last page.
#include "game/ClickLabel.h"
#include "game/HelpPanel.h"
#include "game/Platform.h"
#include "game/SideColumnView.h"
#include "game/SoundIds.h"
#include "game/StripView.h"
#include "game/WebAddresses.h"
#include "game/frmTessary.h"
#include "services/KeyCodes.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QUrl>

namespace {
// The first skin's background, shown under help whichever skin is chosen.
constexpr int FirstSkinPicture = 101;
constexpr int SecondSkinPicture = 102;
} // namespace

void frmTessary::ShowHelpBackground(bool help) {
    if (options_.firstSkin) return;
    skinPicture_ = Platform::Picture(help ? FirstSkinPicture : SecondSkinPicture);
    update();
}

void frmTessary::ShowPanel(int n) {
    int all = 0;
    ShowSideNav(false, all);
    if (n == HelpFrame) {
        ShowHelpBackground(true);
        help_->Mascot()->show();
        help_->Index()->show();
        lblHelpPages_Click(HelpPage);
    }
    services_.GameClock().Stop();
    side_->ShowOptionsTab()->hide();
    side_->HideOptionsTab()->hide();
    Frame(n)->show();
    if (n == HelpFrame) Frame(n)->setFocus(Qt::OtherFocusReason);
}

// The strip is left as help found it: help hides none of its labels, so a board without a game
// keeps its score and status hidden.
void frmTessary::HidePanel(int n) {
    int all = 0;
    ShowSideNav(true, all);
    Frame(n)->hide();
    if (n == HelpFrame) {
        ShowHelpBackground(false);
        help_->Mascot()->hide();
        help_->Index()->hide();
    }
    // Only a game in play runs its clock again.
    if (CountClues() && model_.Status() == PlayStatus::Running) services_.GameClock().Start();
    side_->ShowOptionsTab()->show();
    side_->HideOptionsTab()->setVisible(OptionsShown);
}

void frmTessary::lblHelpPages_Click(int index) {
    if (index < 0 || index > MaxHelpPage) return;
    help_->ShowPage(index);
    HelpPage = index;
    if (IsShown(Frame(HelpFrame))) Frame(HelpFrame)->setFocus(Qt::OtherFocusReason);
}

void frmTessary::picFrame_KeyUp(int index, int keyCode, int) {
    if (index != HelpFrame) return;
    int page = HelpPage;
    if (keyCode == KeyCode::Left || keyCode == KeyCode::Up)
        page = page - 1 < 0 ? MaxHelpPage : page - 1;
    else if (keyCode == KeyCode::Right || keyCode == KeyCode::Down)
        page = page + 1 > MaxHelpPage ? 0 : page + 1;
    else
        return;
    lblHelpPages_Click(page);
}

void frmTessary::cmdOK_Click() {
    PlaySoundEffect(SoundId::Click);
    HidePanel(HelpFrame);
    services_.SaveSet(QStringLiteral("LastHelpPage"), QString::number(HelpPage));
}

void frmTessary::lblSupport_Click() {
    QDesktopServices::openUrl(
        QUrl(QStringLiteral("mailto:") + QString::fromLatin1(WebAddresses::SupportMail)));
}

void frmTessary::lblWiki_Click() {
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(WebAddresses::EncyclopediaHost) +
                                   QString::fromLatin1(WebAddresses::EncyclopediaPath)));
}
