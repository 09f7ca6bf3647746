#include "game/frmTessary.h"

#include "game/BoardCode.h"
#include "game/BoardView.h"
#include "game/CellBox.h"
#include "game/ClickLabel.h"
#include "game/CoverView.h"
#include "game/HelpPanel.h"
#include "game/HighScorePanel.h"
#include "game/MarkPadView.h"
#include "game/Platform.h"
#include "game/PlayMenus.h"
#include "game/RingView.h"
#include "game/SideColumnView.h"
#include "game/SoundIds.h"
#include "game/StripView.h"
#include "game/TitleButtonsView.h"
#include "game/WindowPlace.h"
#include "services/Numbers.h"
#include "services/Twips.h"

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <functional>

namespace {
// Controls that only appear later are laid out off the window until start-up
// moves them into place.
constexpr int ParkedX = 700;

QString ScreenText(double value) {
    return QString::number(static_cast<long long>(value));
}

// Runs `then` once, when `window` is first exposed on the screen (after the
// event, the window paints that first frame).
class FirstExposure : public QObject {
  public:
    FirstExposure(QWindow* window, std::function<void()> then)
        : QObject(window), then_(std::move(then)) {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && then_ &&
            static_cast<QWindow*>(watched)->isExposed()) {
            const std::function<void()> then = std::move(then_);
            then_ = nullptr;
            deleteLater();
            then();
        }
        return false;
    }

  private:
    std::function<void()> then_;
};

void WhenFirstExposed(QWindow* window, QObject* context, std::function<void()> then) {
    if (!window || window->isExposed()) {
        QTimer::singleShot(0, context, std::move(then));
        return;
    }
    new FirstExposure(window, std::move(then));
}
} // namespace

frmTessary::frmTessary(GameServices& services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), services_(services) {
    setObjectName(QStringLiteral("frmTessary"));
    setWindowTitle(QStringLiteral("Tessary Sudoku"));
    setWindowIcon(Platform::ProgramIcon());
    // A click on a label or the background leaves the keyboard where it is;
    // the window holds it only when an open box closes under it.
    setFocusPolicy(Qt::NoFocus);
    skinPicture_ = Platform::Picture(101);
    BuildLayout();
    ConnectPlayMenus();
    ConnectChrome();
}

frmTessary::~frmTessary() {
    // The ticker outlives the window.
    services_.GameClock().Stop();
    services_.GameClock().OnTick({});
    LeaveProgramEnd();
}

void frmTessary::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.drawPixmap(0, 0, skinPicture_);
}

bool frmTessary::IsShown(const QWidget* control) const {
    return control && !control->isHidden();
}

// The design state of every control, in z-order from the bottom up: mark
// labels, cell boxes, the pickers, the strip, the panels over the board, the
// help index over the strip, and the buttons.
void frmTessary::BuildLayout() {
    BuildBoardDesign();
    BuildChoosers();
    BuildStrip();
    BuildPanels();
    BuildButtons();
    BuildMenus();

    services_.GameClock().OnTick([this] { tmrClock_Timer(); });
    tmrSongCheck = new QTimer(this);
    tmrSongCheck->setObjectName(QStringLiteral("tmrSongCheck"));
    tmrSongCheck->setInterval(250);
    connect(tmrSongCheck, &QTimer::timeout, this, &frmTessary::tmrSongCheck_Timer);
}

void frmTessary::BuildBoardDesign() {
    board_ = new BoardView(this);
}

void frmTessary::BuildChoosers() {
    ring_ = new RingView(this);
    connect(ring_, &RingView::picked, this, &frmTessary::picRing_MouseDown);
    pad_ = new MarkPadView(this);
    connect(pad_, &MarkPadView::clicked, this, &frmTessary::picMark_Click);
    connect(pad_, &MarkPadView::keyUp, this, &frmTessary::picMark_KeyUp);
}

void frmTessary::BuildStrip() {
    strip_ = new StripView(this);
    connect(strip_, &StripView::optionClicked, this, &frmTessary::lblOption_Click);
    ConnectOptions();
}

void frmTessary::BuildPanels() {
    // Help, the cover and the high-score table, in this order from the bottom up.
    help_ = new HelpPanel(this);
    cover_ = new CoverView(this);
    scores_ = new HighScorePanel(this);
    for (int n = HelpFrame; n <= ScoresFrame; ++n) {
        Frame(n)->move(ParkedX, 0);
        connect(Frame(n), &ClickLabel::clicked, this, [this, n] { picFrame_Click(n); });
    }
    help_->Index()->move(ParkedX, 0);
    connect(help_, &HelpPanel::pageClicked, this, &frmTessary::lblHelpPages_Click);
    connect(help_, &HelpPanel::keyUp, this,
            [this](int keyCode) { picFrame_KeyUp(HelpFrame, keyCode, 0); });
    connect(help_, &HelpPanel::okClicked, this, &frmTessary::cmdOK_Click);
    connect(help_, &HelpPanel::supportClicked, this, &frmTessary::lblSupport_Click);
    connect(help_, &HelpPanel::wikiClicked, this, &frmTessary::lblWiki_Click);
}

ClickLabel* frmTessary::Frame(int n) const {
    return n == HelpFrame ? help_->Frame() : n == CoverFrame ? cover_->Frame() : scores_->Frame();
}

void frmTessary::BuildButtons() {
    titles_ = new TitleButtonsView(this);
    connect(titles_, &TitleButtonsView::minimizeClicked, this, &frmTessary::cmdMinimize_Click);
    connect(titles_, &TitleButtonsView::maximizeClicked, this, &frmTessary::cmdMaximize_Click);
    connect(titles_, &TitleButtonsView::restoreDownClicked, this,
            &frmTessary::cmdRestoreDown_Click);
    connect(titles_, &TitleButtonsView::closeClicked, this, &frmTessary::cmdClose_Click);

    side_ = new SideColumnView(this);
    connect(side_, &SideColumnView::clicked, this, &frmTessary::cmdSideNav_Click);
    connect(side_, &SideColumnView::showOptionsClicked, this, &frmTessary::cmdShowOptions_Click);
    connect(side_, &SideColumnView::hideOptionsClicked, this, &frmTessary::cmdHideOptions_Click);
    KeepSideNavFocusSeen();

    struct Hidden {
        const char* name;
        const char* caption;
        int x, y;
    };
    static const Hidden hidden[20] = {
        {"cmdHiddenCreate", "&Create && Cancel", 24, 512},
        {"cmdHiddenLoad", "&Load", 24, 552},
        {"cmdHiddenSave", "&Save", 24, 592},
        {"cmdHiddenPrint", "&Print", 24, 632},
        {"cmdHiddenSolveOK", "S&olve && OK", 24, 672},
        {"cmdHiddenHelp", "&Help", 24, 712},
        {"cmdHiddenFinish", "&Finish", 24, 752},
        {"cmdHiddenHighs", "Hi&ghs", 24, 792},
        {"cmdHiddenPause", "paus&e", 112, 512},
        {"cmdMark", "&mark", 112, 552},
        {"cmdHiddenClickRing", "click &ring", 112, 592},
        {"cmdHiddenSkin", "s&kin", 112, 632},
        {"cmdHiddenSounds", "sou&nds", 112, 672},
        {"cmdHiddenMinus", "&-", 112, 712},
        {"cmdHiddenPlus", "&=", 112, 752},
        {"cmdHiddenUpdate", "&Update", 112, 792},
        {"cmdHiddenHide", "&.", 200, 512},
        {"cmdHiddenShow", "&,", 200, 552},
        {"cmdHiddenDonate", "&Donate", 200, 592},
        {"cmdHiddenFirstCell", "&A", 288, 512},
    };
    for (int i = 0; i < 20; ++i) {
        auto* button = new QPushButton(QString::fromLatin1(hidden[i].caption), this);
        button->setObjectName(QString::fromLatin1(hidden[i].name));
        button->setGeometry(hidden[i].x, hidden[i].y, 81, 33);
        button->setFocusPolicy(Qt::NoFocus);
        cmdHidden_[i] = button;
    }
}

void frmTessary::BuildMenus() {
    menus_ = new PlayMenus(this);
    for (int i = 0; i < PlayMenus::LevelCount; ++i)
        connect(menus_->Level(i), &QAction::triggered, this, [this, i] { mnuDifficulty_Click(i); });
}

void frmTessary::CreateBoard() {
    board_->Create(ring_->Picture(0));
    for (CellBox* cell : board_->Boxes())
        cell->keysBlocked = [this] { return IsShown(Frame(CoverFrame)); };
    connect(board_, &BoardView::keyDown, this,
            [this](int index, int keyCode) { txtCell_KeyDown(index, keyCode, 0); });
    connect(board_, &BoardView::changed, this, &frmTessary::txtCell_Change);
    connect(board_, &BoardView::lostFocus, this, &frmTessary::txtCell_LostFocus);
    connect(board_, &BoardView::markMouseUp, this, &frmTessary::lblViewPos_MouseUp);
    connect(board_, &BoardView::gotFocus, this, [this](int index) {
        lastCell_ = index;
        CloseBoxesLeftBehind();
    });
}

void frmTessary::PlaceWindow() {
    const QRect display = QGuiApplication::primaryScreen()
                              ? QGuiApplication::primaryScreen()->geometry()
                              : QRect(0, 0, 640, 480);
    const int tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
    const QString centreLeft = ScreenText((display.width() - width()) * tx / 2.0);
    const QString centreTop = ScreenText((display.height() - height()) * ty / 2.0);
    const QString left = services_.GetSet(QStringLiteral("ScreenPos/Left"), centreLeft);
    const QString top = services_.GetSet(QStringLiteral("ScreenPos/Top"), centreTop);
    const QPoint centre(static_cast<int>(std::lround(centreLeft.toDouble() / tx)),
                        static_cast<int>(std::lround(centreTop.toDouble() / ty)));
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->geometry());
    if (screens.isEmpty()) screens.append(display);
    move(WindowPlace::FromStored(left, top, tx, ty, size(), centre, screens));
}

void frmTessary::Form_Load() {
    // 1. Size (640 x 480 pixels); the volume track already measures in pixels.
    setFixedSize(640, 480);
    services_.RandomizeFromClock();
    LoadingBoard = true;
    CreateBoard();
    // 5. The option boxes, the knob and the skin as they were left.
    LoadingOptions = true;
    LoadOptions();
    // 6. The options column as it was left.
    if (services_.GetSet(QStringLiteral("ShowOptions"), QStringLiteral("True")) !=
        QLatin1String("true")) {
        side_->HideOptionsTab()->hide();
        ShowOptionsColumn(false, 7);
    } else {
        OptionsShown = true;
    }
    // 7. Maximise and restore share one place.
    titles_->Maximize()->move(titles_->RestoreDown()->x(), titles_->Maximize()->y());
    strip_->ShowVersion(
        QStringLiteral("v%1.%2").arg(TESSARY_VERSION_MAJOR).arg(TESSARY_VERSION_MINOR));
    // 9. Panels over the board, hidden.
    for (int n = HelpFrame; n <= ScoresFrame; ++n) {
        Frame(n)->move(board_->Box(0)->pos());
        Frame(n)->hide();
    }
    help_->Index()->move(512, 101);
    LastSong = 2;
    MaxHelpPage = 9;
    SongIndex = -1;
    const double page =
        Platform::TextValue(services_.GetSet(QStringLiteral("LastHelpPage"), QStringLiteral("0")));
    const long long rounded = RoundHalfEven(page);
    HelpPage = rounded < 0 || rounded > MaxHelpPage ? 0 : static_cast<int>(rounded);
    PlaceWindow();
    // 12. Start cover over the board while the window first appears. It goes
    // a moment after the window is first on the screen, so the player sees
    // it; meanwhile clicks pass through it (a click on the cover resumes).
    cover_->Loading()->show();
    if (options_.firstSkin) {
        Frame(CoverFrame)->setPixmap(Platform::Picture(175));
        Frame(ScoresFrame)->setPixmap(Platform::Picture(150));
    } else {
        Frame(CoverFrame)->setPixmap(QPixmap());
        Frame(ScoresFrame)->setPixmap(QPixmap());
    }
    Frame(CoverFrame)->setAttribute(Qt::WA_TransparentForMouseEvents);
    Frame(CoverFrame)->show();
    startCoverUp_ = true;
    show();
    WhenFirstExposed(windowHandle(), this, [this] {
        QTimer::singleShot(services_.StartCoverMilliseconds(), this, &frmTessary::HideStartCover);
        // 15. The start sound and the first song wait until the window has
        // painted: the sound libraries load with the first sound, and the
        // window should not wait for them.
        QTimer::singleShot(0, this, [this] {
            PlaySoundEffect(SoundId::Start);
            // The song check runs while a song is open.
            PlayNextSong();
        });
    });
    const QSize display = services_.DisplaySize();
    origScreenW_ = display.width();
    origScreenH_ = display.height();
    // 14. Full-display mode is kept by the restore button being shown.
    if (services_.GetSet(QStringLiteral("ScreenPos/Maximized"), QStringLiteral("False")) ==
        QLatin1String("true")) {
        move(0, 0);
        EnterFullDisplay();
    } else {
        titles_->RestoreDown()->hide();
    }
    // The window's end runs also when a signal ends the program.
    EnterProgramEnd();
    // 16. The saved game named on the command line.
    const QString savedGame = services_.CommandLinePath();
    if (!savedGame.isEmpty()) LoadGame(savedGame);
}

void frmTessary::HideStartCover() {
    if (!startCoverUp_) return;
    startCoverUp_ = false;
    Frame(CoverFrame)->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    Frame(CoverFrame)->hide();
    cover_->Loading()->hide();
}

void frmTessary::PlaySoundEffect(int id) {
    if (options_.sounds) services_.PlaySound(id);
}
