#include "game/frmTessary.h"

#include "game/BoardCode.h"
#include "game/BoardView.h"
#include "game/CellBox.h"
#include "game/ClickLabel.h"
#include "game/Look.h"
#include "game/Platform.h"
#include "game/SoundIds.h"
#include "game/StripView.h"
#include "game/WindowPlace.h"
#include "services/Numbers.h"
#include "services/Twips.h"

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QMenu>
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

    tmrClock = new QTimer(this);
    tmrClock->setObjectName(QStringLiteral("tmrClock"));
    tmrClock->setInterval(1000);
    connect(tmrClock, &QTimer::timeout, this, &frmTessary::tmrClock_Timer);
    tmrSongCheck = new QTimer(this);
    tmrSongCheck->setObjectName(QStringLiteral("tmrSongCheck"));
    tmrSongCheck->setInterval(250);
}

void frmTessary::BuildBoardDesign() {
    board_ = new BoardView(this);
}

void frmTessary::BuildChoosers() {
    for (int k = 0; k < 10; ++k) {
        auto* ring = new ClickLabel(this);
        ring->setObjectName(QStringLiteral("picRing%1").arg(k));
        ring->setGeometry(8 + 24 * k, 8, 16, 18);
        ring->setPixmap(Platform::LayoutPicture(k < 9 ? QStringLiteral("ring%1").arg(k + 1)
                                                      : QStringLiteral("ring_cancel")));
        ring->setCursor(Platform::HandPointer());
        ring->hide();
        picRing[k] = ring;

        auto* mark = new ClickLabel(this);
        mark->setObjectName(QStringLiteral("picMark%1").arg(k));
        mark->setGeometry(8 + 24 * k, 32, 16, 16);
        if (k == 9) mark->setPixmap(Platform::LayoutPicture(QStringLiteral("pad_close")));
        mark->setCursor(Platform::HandPointer());
        mark->setFocusPolicy(Qt::StrongFocus);
        mark->hide();
        picMark_[k] = mark;
    }
    for (int k = 0; k < 18; ++k) {
        auto* choice = new QLabel(this);
        choice->setObjectName(QStringLiteral("picMarkChoice%1").arg(k));
        choice->setGeometry(k < 9 ? 264 + 24 * k : 264 + 24 * (k - 9), k < 9 ? 24 : 40, 16, 16);
        choice->setPixmap(Platform::LayoutPicture(k < 9
                                                      ? QStringLiteral("pad_mark%1").arg(k + 1)
                                                      : QStringLiteral("pad_blank%1").arg(k - 8)));
        choice->hide();
        picMarkChoice_[k] = choice;
    }
}

void frmTessary::BuildStrip() {
    strip_ = new StripView(this);
    connect(strip_, &StripView::optionClicked, this, &frmTessary::lblOption_Click);
}

void frmTessary::BuildPanels() {
    for (int n = 2; n <= 4; ++n) {
        auto* frame = new ClickLabel(this);
        frame->setObjectName(QStringLiteral("picFrame%1").arg(n));
        frame->setGeometry(ParkedX, 0, 392, 392);
        frame->setAutoFillBackground(true);
        frame->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        frame->setFocusPolicy(Qt::StrongFocus);
        connect(frame, &ClickLabel::clicked, this, [this, n] { picFrame_Click(n); });
        picFrame[n] = frame;
    }
    lblLoading = Look::MakeLabel(picFrame[3], QStringLiteral("lblLoading"),
                                 QStringLiteral("and now a word from our sponsor"), 92, 280, 209,
                                 60, Look::Font(QStringLiteral("Japan"), 20.25, true),
                                 Look::ActiveColor, Qt::AlignLeft | Qt::AlignTop);
    lblLoading->setWordWrap(true);
    Look::FitTextHeight(lblLoading);
    lblLoading->hide();

    const QFont linkFont = Look::Font(QStringLiteral("Verdana"), 14.25, false, true);
    auto link = [&](const char* name, int x, int y, int w) {
        auto* label = new ClickLabel(picFrame[2]);
        label->setObjectName(QString::fromLatin1(name));
        label->setGeometry(x, y, w, 23);
        label->setFont(linkFont);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setCursor(Platform::HandPointer());
        Look::SetTextColour(label, Look::FilledColor);
        Look::FitTextHeight(label);
        label->hide();
        return label;
    };
    lblSupport_ = link("lblSupport", 84, 120, 222);
    lblWiki_ = link("lblWiki", 18, 248, 355);

    imgHelpMonkey = new QLabel(this);
    imgHelpMonkey->setObjectName(QStringLiteral("imgHelpMonkey"));
    imgHelpMonkey->setGeometry(8, 56, 110, 110);
    imgHelpMonkey->setPixmap(Platform::LayoutPicture(QStringLiteral("help_mascot")));
    imgHelpMonkey->hide();

    picHelpNav = new QLabel(this);
    picHelpNav->setObjectName(QStringLiteral("picHelpNav"));
    picHelpNav->setGeometry(ParkedX, 0, 112, 361);
    picHelpNav->setPixmap(Platform::LayoutPicture(QStringLiteral("help_index_bg")));
    picHelpNav->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picHelpNav->hide();
    static const char* const pages[10] = {"How to",    "How2",  "How3",    "solving",   "marks",
                                          "eliminate", "pairs", "triples", "tess-tips", "support"};
    const QFont japan14 = Look::Font(QStringLiteral("Japan"), 14.25, true);
    for (int i = 0; i < 10; ++i) {
        auto* label = new ClickLabel(QString::fromLatin1(pages[i]), picHelpNav);
        label->setObjectName(QStringLiteral("lblHelpPages%1").arg(i));
        label->setFont(japan14);
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setCursor(Platform::HandPointer());
        Look::SetTextColour(label, Look::FilledColor);
        label->adjustSize();
        label->move(110 - label->width(), 16 + 24 * i);
        lblHelpPages_[i] = label;
    }
}

void frmTessary::BuildButtons() {
    cmdMinimize = Platform::MakeSkinnedButton(this, QStringLiteral("cmdMinimize"),
                                              [this] { cmdMinimize_Click(); });
    cmdMinimize->setGeometry(528, 0, 28, 16);
    cmdMaximize = Platform::MakeSkinnedButton(this, QStringLiteral("cmdMaximize"),
                                              [this] { cmdMaximize_Click(); });
    cmdMaximize->setGeometry(456, 0, 27, 16);
    cmdRestoreDown = Platform::MakeSkinnedButton(this, QStringLiteral("cmdRestoreDown"),
                                                 [this] { cmdRestoreDown_Click(); });
    cmdRestoreDown->setGeometry(556, 0, 27, 16);
    cmdClose =
        Platform::MakeSkinnedButton(this, QStringLiteral("cmdClose"), [this] { cmdClose_Click(); });
    cmdClose->setGeometry(583, 0, 42, 16);

    // Finish and Cancel lie behind Create and Load, so they are made first.
    static const int order[9] = {7, 8, 0, 1, 2, 3, 4, 5, 6};
    static const QPoint places[9] = {{25, 26},  {25, 88},  {25, 150}, {25, 212}, {25, 274},
                                     {24, 336}, {24, 398}, {25, 26},  {25, 88}};
    for (int i : order) {
        cmdSideNav[i] = Platform::MakeSkinnedButton(this, QStringLiteral("cmdSideNav%1").arg(i),
                                                    [this, i] { cmdSideNav_Click(i); });
        cmdSideNav[i]->setGeometry(QRect(places[i], QSize(86, 54)));
    }
    KeepSideNavFocusSeen();

    cmdShowOptions = Platform::MakeSkinnedButton(this, QStringLiteral("cmdShowOptions"), nullptr);
    cmdShowOptions->setGeometry(624, 219, 16, 42);
    cmdHideOptions = Platform::MakeSkinnedButton(this, QStringLiteral("cmdHideOptions"), nullptr);
    cmdHideOptions->setGeometry(624, 219, 16, 42);

    cmdOK = Platform::MakeSkinnedButton(picHelpNav, QStringLiteral("cmdOK"), nullptr);
    cmdOK->setGeometry(16, 296, 86, 54);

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
    mnuPopupDifficulty = new QMenu(QStringLiteral("Popup Difficulty"), this);
    mnuPopupDifficulty->setObjectName(QStringLiteral("mnuPopupDifficulty"));
    static const char* const levels[4] = {"&Easy", "&Intermediate", "&Advanced", "&Genius"};
    for (int i = 0; i < 4; ++i) {
        mnuDifficulty_[i] = mnuPopupDifficulty->addAction(QString::fromLatin1(levels[i]));
        mnuDifficulty_[i]->setObjectName(QStringLiteral("mnuDifficulty%1").arg(i));
        connect(mnuDifficulty_[i], &QAction::triggered, this,
                [this, i] { mnuDifficulty_Click(i); });
    }
    mnuPopupDifficulty->addSeparator();
    mnuEnterPuzzle_ = mnuPopupDifficulty->addAction(QStringLiteral("Enter My &Own Puzzle"));
    mnuEnterPuzzle_->setObjectName(QStringLiteral("mnuEnterPuzzle"));
    mnuPopupDifficulty->addSeparator();
    mnuCancelNewPuzzle_ = mnuPopupDifficulty->addAction(QStringLiteral("&Cancel New Puzzle"));
    mnuCancelNewPuzzle_->setObjectName(QStringLiteral("mnuCancelNewPuzzle"));

    mnuPopupHint = new QMenu(QStringLiteral("Popup Hint"), this);
    mnuPopupHint->setObjectName(QStringLiteral("mnuPopupHint"));
    mnuFillRandomSquare = mnuPopupHint->addAction(QStringLiteral("Fill a &Random Square"));
    mnuFillRandomSquare->setObjectName(QStringLiteral("mnuFillRandomSquare"));
    mnuFillRandomSquare->setEnabled(false);
    mnuClearSolvedSquares = mnuPopupHint->addAction(QStringLiteral("&Clear Solved Squares"));
    mnuClearSolvedSquares->setObjectName(QStringLiteral("mnuClearSolvedSquares"));
    mnuClearSolvedSquares->setEnabled(false);
    mnuPopupHint->addSeparator();
    mnuSolvePuzzle = mnuPopupHint->addAction(QStringLiteral("&Solve Puzzle"));
    mnuSolvePuzzle->setObjectName(QStringLiteral("mnuSolvePuzzle"));

    mnuPopupFile_ = new QMenu(QStringLiteral("Popup File"), this);
    mnuPopupFile_->setObjectName(QStringLiteral("mnuPopupFile"));
}

void frmTessary::CreateBoard() {
    board_->Create(picRing[0]);
    for (CellBox* cell : board_->Boxes())
        cell->keysBlocked = [this] { return IsShown(picFrame[3]); };
    connect(board_, &BoardView::keyDown, this,
            [this](int index, int keyCode) { txtCell_KeyDown(index, keyCode, 0); });
    connect(board_, &BoardView::changed, this, &frmTessary::txtCell_Change);
    connect(board_, &BoardView::lostFocus, this, &frmTessary::txtCell_LostFocus);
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
    // 2.
    services_.RandomizeFromClock();
    // 3.
    LoadingBoard = true;
    // 4.
    CreateBoard();
    // 6. The options column as it was left.
    if (services_.GetSet(QStringLiteral("ShowOptions"), QStringLiteral("True")) !=
        QLatin1String("true")) {
        cmdHideOptions->hide();
        ShowOptionsColumn(false, 7);
    } else {
        OptionsShown = true;
    }
    // 7. Maximise and restore share one place.
    cmdMaximize->move(cmdRestoreDown->x(), cmdMaximize->y());
    // 8.
    strip_->ShowVersion(
        QStringLiteral("v%1.%2").arg(TESSARY_VERSION_MAJOR).arg(TESSARY_VERSION_MINOR));
    // 9. Panels over the board, hidden.
    for (int n = 2; n <= 4; ++n) {
        picFrame[n]->move(board_->Box(0)->pos());
        picFrame[n]->hide();
    }
    picHelpNav->move(512, 101);
    // 10.
    LastSong = 2;
    MaxHelpPage = 9;
    SongIndex = -1;
    const double page =
        Platform::TextValue(services_.GetSet(QStringLiteral("LastHelpPage"), QStringLiteral("0")));
    const long long rounded = RoundHalfEven(page);
    HelpPage = rounded < 0 || rounded > MaxHelpPage ? 0 : static_cast<int>(rounded);
    // 11.
    PlaceWindow();
    // 12. Start cover over the board while the window first appears. It goes
    // a moment after the window is first on the screen, so the player sees
    // it; meanwhile clicks pass through it (a click on the cover resumes).
    lblLoading->show();
    if (strip_->SkinBox()->isChecked()) {
        picFrame[3]->setPixmap(Platform::Picture(175));
        picFrame[4]->setPixmap(Platform::Picture(150));
    } else {
        picFrame[3]->setPixmap(QPixmap());
        picFrame[4]->setPixmap(QPixmap());
    }
    picFrame[3]->setAttribute(Qt::WA_TransparentForMouseEvents);
    picFrame[3]->show();
    startCoverUp_ = true;
    show();
    WhenFirstExposed(windowHandle(), this, [this] {
        QTimer::singleShot(StartCoverTime, this, &frmTessary::HideStartCover);
    });
    // 13.
    const QSize display = services_.DisplaySize();
    origScreenW_ = display.width();
    origScreenH_ = display.height();
    // 14. Full-display mode is kept by the restore button being shown.
    if (services_.GetSet(QStringLiteral("ScreenPos/Maximized"), QStringLiteral("False")) ==
        QLatin1String("true")) {
        move(0, 0);
        EnterFullDisplay();
    } else {
        cmdRestoreDown->hide();
    }
    // The window's end runs also when a signal ends the program.
    EnterProgramEnd();
    // 15.
    PlaySoundEffect(SoundId::Start);
}

void frmTessary::HideStartCover() {
    if (!startCoverUp_) return;
    startCoverUp_ = false;
    picFrame[3]->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    picFrame[3]->hide();
    lblLoading->hide();
}

void frmTessary::PlaySoundEffect(int id) {
    if (strip_->SoundsBox()->isChecked()) services_.PlaySound(id);
}
