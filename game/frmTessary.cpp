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
#include <QApplication>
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

// Drops the player's keys and clicks meant for `window` while it lives: the
// window shows before all its controls are made, and a key or click that came
// first would reach a game not yet set up.
class InputHold : public QObject {
  public:
    explicit InputHold(QWidget* window) : QObject(window), window_(window) {
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu: {
            auto* target = qobject_cast<QWidget*>(watched);
            return target && target->window() == window_;
        }
        default:
            return false;
        }
    }

  private:
    QWidget* window_;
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
    // A click on a label or the background leaves the keyboard where it is;
    // the window holds it only when an open box closes under it.
    setFocusPolicy(Qt::NoFocus);
    BuildLayout();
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
// help index over the strip, and the buttons. Only what the first frame shows
// is made here: the strip, the cover and the buttons around the board; the
// rest waits behind the start cover (BuildCoveredParts), so the window shows
// sooner, and takes its place in this order when made.
void frmTessary::BuildLayout() {
    firstOfStrip_ = MadeBy([this] { BuildStrip(); }).value(0);
    BuildCover();
    firstOfTitles_ = MadeBy([this] { BuildButtons(); }).value(0);
    strip_->Clock()->installEventFilter(this);

    services_.GameClock().OnTick([this] { tmrClock_Timer(); });
    tmrSongCheck = new QTimer(this);
    tmrSongCheck->setObjectName(QStringLiteral("tmrSongCheck"));
    tmrSongCheck->setInterval(250);
    connect(tmrSongCheck, &QTimer::timeout, this, &frmTessary::tmrSongCheck_Timer);
}

void frmTessary::BuildCoveredParts() {
    setWindowIcon(Platform::ProgramIcon());
    if (backdrop_) backdrop_->setWindowIcon(windowIcon());
    // The faces only the covered parts, the help and the messages use.
    Platform::LoadFonts();
    PlaceBefore(firstOfStrip_, MadeBy([this] {
                    BuildBoardDesign();
                    BuildChoosers();
                }));
    PlaceBefore(cover_->Frame(), MadeBy([this] { BuildHelp(); }));
    PlaceBefore(firstOfTitles_, MadeBy([this] { BuildScores(); }));
    MadeBy([this] { BuildHiddenButtons(); });
    BuildMenus();
    ConnectPlayMenus();
    ConnectChrome();
    CreateBoard();
    // 9. Panels over the board, hidden.
    for (int n : {HelpFrame, ScoresFrame}) {
        Frame(n)->move(BoardView::Origin);
        Frame(n)->hide();
    }
    Frame(ScoresFrame)->setPixmap(ScoresPicture());
    help_->Index()->move(512, 101);
}

QWidgetList frmTessary::MadeBy(const std::function<void()>& build) {
    const QObjectList before = children();
    build();
    QWidgetList made;
    for (QObject* child : children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control->isWindow() || before.contains(child)) continue;
        // Controls made on a window already shown stay hidden unless shown;
        // those not hidden on purpose show as if made before it.
        if (!control->testAttribute(Qt::WA_WState_ExplicitShowHide)) control->show();
        made.append(control);
    }
    return made;
}

void frmTessary::PlaceBefore(QWidget* next, const QWidgetList& made) {
    for (QWidget* control : made)
        control->stackUnder(next);
    // Tab's order: only controls that take the keyboard can be moved in it.
    QWidget* previous = next;
    do
        previous = previous->previousInFocusChain();
    while (previous->focusPolicy() == Qt::NoFocus && previous != next);
    for (QWidget* control : made) {
        QWidgetList inOrder{control};
        inOrder += control->findChildren<QWidget*>();
        for (QWidget* w : inOrder) {
            if (w->focusPolicy() == Qt::NoFocus || w->isWindow()) continue;
            QWidget::setTabOrder(previous, w);
            previous = w;
        }
    }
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

void frmTessary::BuildCover() {
    cover_ = new CoverView(this);
    Frame(CoverFrame)->move(ParkedX, 0);
    connect(Frame(CoverFrame), &ClickLabel::clicked, this, [this] { picFrame_Click(CoverFrame); });
}

void frmTessary::BuildHelp() {
    help_ = new HelpPanel(this);
    Frame(HelpFrame)->move(ParkedX, 0);
    connect(Frame(HelpFrame), &ClickLabel::clicked, this, [this] { picFrame_Click(HelpFrame); });
    help_->Index()->move(ParkedX, 0);
    connect(help_, &HelpPanel::pageClicked, this, &frmTessary::lblHelpPages_Click);
    connect(help_, &HelpPanel::keyUp, this,
            [this](int keyCode) { picFrame_KeyUp(HelpFrame, keyCode, 0); });
    connect(help_, &HelpPanel::okClicked, this, &frmTessary::cmdOK_Click);
    connect(help_, &HelpPanel::supportClicked, this, &frmTessary::lblSupport_Click);
    connect(help_, &HelpPanel::wikiClicked, this, &frmTessary::lblWiki_Click);
}

void frmTessary::BuildScores() {
    scores_ = new HighScorePanel(this);
    Frame(ScoresFrame)->move(ParkedX, 0);
    connect(Frame(ScoresFrame), &ClickLabel::clicked, this,
            [this] { picFrame_Click(ScoresFrame); });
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
}

// Buttons off the window that carry the accelerator keys.
void frmTessary::BuildHiddenButtons() {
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
    // What it hides is made right after the first frame; until then the
    // window takes no keys or clicks.
    Frame(CoverFrame)->move(BoardView::Origin);
    Frame(CoverFrame)->setPixmap(CoverPicture());
    cover_->Loading()->show();
    Frame(CoverFrame)->setAttribute(Qt::WA_TransparentForMouseEvents);
    Frame(CoverFrame)->show();
    startCoverUp_ = true;
    auto* inputHold = new InputHold(this);
    show();
    WhenFirstExposed(windowHandle(), this, [this, inputHold] {
        // After the event the first frame is painted; the rest comes then.
        QTimer::singleShot(0, this, [this, inputHold] {
            BuildCoveredParts();
            delete inputHold;
            QTimer::singleShot(services_.StartCoverMilliseconds(), this,
                               &frmTessary::HideStartCover);
            // 15. The start sound and the first song wait until the window has
            // painted: the sound libraries load with the first sound, and the
            // window should not wait for them.
            PlaySoundEffect(SoundId::Start);
            // The song check runs while a song is open.
            PlayNextSong();
            // 16. The saved game named on the command line.
            const QString savedGame = services_.CommandLinePath();
            if (!savedGame.isEmpty()) LoadGame(savedGame);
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
