// The options column: its three boxes, the two skins, the volume knob, the
// option labels' clicks and the tabs that open and close the column.
#include "game/ClickLabel.h"
#include "game/OptionRules.h"
#include "game/Platform.h"
#include "game/SideColumnView.h"
#include "game/StripView.h"
#include "game/WebAddresses.h"
#include "game/frmTessary.h"
#include "services/modMusic.h"

#include <QDesktopServices>
#include <QUrl>

using namespace OptionRules;

namespace {
// The alias of the open song; the volume goes to all of its channels.
const QString SongAlias = QString::fromLatin1(OptionRules::MusicAlias);
const QString AllChannels = QStringLiteral("all");

// Option labels that act when clicked.
enum OptionLabel { AutoMarkLink = 1, UpdateLink = 7, StatusLabel = 8, DonationLink = 10 };

// The address is the donation page with a single query item, key=product.
QUrl DonationAddress() {
    return QUrl(QString::fromLatin1(WebAddresses::DonationPage) + QLatin1Char('?') +
                QString::fromLatin1(WebAddresses::DonationProductKey) + QLatin1Char('=') +
                QString::fromLatin1(WebAddresses::DonationProduct));
}
} // namespace

void frmTessary::ConnectOptions() {
    // A box changed by the player or by the program runs its handler alike.
    connect(strip_, &StripView::clickRingToggled, this, [this](bool ticked) {
        options_.clickRing = ticked;
        chkClickring_Click();
    });
    connect(strip_, &StripView::skinToggled, this, [this](bool ticked) {
        options_.firstSkin = ticked;
        chkSkin_Click();
    });
    // The sounds box only records its state; it runs no handler.
    connect(strip_, &StripView::soundsToggled, this,
            [this](bool ticked) { options_.sounds = ticked; });
    // The knob reports only its buttons and x; the other arguments of imgVolume_MouseMove are
    // filled with zeros.
    connect(strip_, &StripView::knobMouseMove, this,
            [this](Qt::MouseButtons buttons, double x) { imgVolume_MouseMove(buttons, 0, x, 0); });
}

void frmTessary::LoadOptions() {
    // While LoadingOptions is set, the box handlers return early. Boxes set by ShowBoxes fire
    // their toggled signals just as a player's clicks do, and those signals also copy the states
    // into options_.
    LoadingOptions = true;
    GameOptions stored = options_;
    stored.clickRing =
        BoxTickedFromStored(services_.GetSet(QStringLiteral("Clickring"), QStringLiteral("1")));
    stored.firstSkin =
        BoxTickedFromStored(services_.GetSet(QStringLiteral("Skin"), QStringLiteral("1")));
    stored.sounds =
        BoxTickedFromStored(services_.GetSet(QStringLiteral("Sounds"), QStringLiteral("1")));
    strip_->ShowBoxes(stored);
    options_.knob =
        KnobFromStored(services_.GetSet(QStringLiteral("Volume"), QStringLiteral("75")));
    strip_->ShowKnob(options_.knob);
    LoadingOptions = false;
    // Runs after the flag is cleared, so the stored skin's picture and strip are shown; the
    // guarded handler skipped them during loading.
    chkSkin_Click();
}

void frmTessary::SaveOptions() {
    services_.SaveSet(QStringLiteral("Clickring"), BoxText(options_.clickRing));
    services_.SaveSet(QStringLiteral("Skin"), BoxText(options_.firstSkin));
    services_.SaveSet(QStringLiteral("Sounds"), BoxText(options_.sounds));
    services_.SaveSet(QStringLiteral("Volume"), KnobText(options_.knob));
}

void frmTessary::ApplyVolume() {
    MciSetVolume(SongAlias, AllChannels, VolumeOfKnob(options_.knob));
}

void frmTessary::chkClickring_Click() {
    if (LoadingOptions) return;
    CloseChoosers();
    Platform::SendKeys(QStringLiteral("{TAB}"));
}

void frmTessary::chkSkin_Click() {
    CloseChoosers();
    if (LoadingOptions) return;
    const bool first = options_.firstSkin;
    skinPicture_ = Platform::Picture(first ? 101 : 102);
    update();
    // The table is made after the first frame and takes its picture then.
    if (scores_) Frame(ScoresFrame)->setPixmap(ScoresPicture());
    strip_->ShowSkin(first);
    Platform::SendKeys(QStringLiteral("{TAB}"));
}

QPixmap frmTessary::CoverPicture() const {
    // Without the first skin, the cover and the scores table get an empty picture.
    return options_.firstSkin ? Platform::Picture(175) : QPixmap();
}

QPixmap frmTessary::ScoresPicture() const {
    return options_.firstSkin ? Platform::Picture(150) : QPixmap();
}

void frmTessary::imgVolume_MouseMove(Qt::MouseButtons button, int, double x, double) {
    // With the left button held, the knob moves by x less the grab point and stays within 0..75.
    // E.g. knob 40, grab 10 and x = 25 give 55. Any other move only records x as the grab point.
    if (button == Qt::LeftButton)
        options_.knob = LimitKnob(options_.knob + (x - KnobGrabX));
    else
        KnobGrabX = static_cast<float>(x);
    strip_->ShowKnob(options_.knob);
    // The volume is applied after every move, whether dragged or not.
    ApplyVolume();
}

void frmTessary::lblOption_Click(int index) {
    CloseChoosers();
    // Indices outside OptionLabel do nothing beyond closing the choosers.
    switch (index) {
    case AutoMarkLink:
        AutoMarkAction();
        break;
    case UpdateLink:
        CheckForUpdate();
        break;
    case StatusLabel:
        TogglePause();
        break;
    case DonationLink:
        QDesktopServices::openUrl(DonationAddress());
        break;
    default:
        break;
    }
}

void frmTessary::ShowOptionsColumn(bool show, int count) {
    strip_->ShowOptions(show, count);
}

void frmTessary::cmdHideOptions_Click() {
    side_->HideOptionsTab()->hide();
    ShowOptionsColumn(false, 7);
    // OptionsShown is read when an own puzzle is accepted or cancelled, to bring back the column
    // and its hide tab.
    OptionsShown = false;
}

void frmTessary::cmdShowOptions_Click() {
    side_->HideOptionsTab()->show();
    ShowOptionsColumn(true, 7);
    OptionsShown = true;
}
