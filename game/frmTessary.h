#pragma once

#include "game/GameModel.h"
#include "game/GameServices.h"
#include "game/OptionRules.h"

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class BoardView;
class StripView;
class RingView;
class MarkPadView;
class HelpPanel;
class HighScorePanel;
class TitleButtonsView;
class SideColumnView;
class PlayMenus;
class CoverView;
class ClickLabel;
class frmUpdate;
class QPushButton;
class QTimer;
class QValidator;
namespace HintRules {
struct HintItems;
}

// The game window: board, right-hand strip, side buttons, panels and the
// game's state. Its behaviour is split over files by what it does.
class frmTessary : public QWidget {
    Q_OBJECT
  public:
    // `services` must outlive the window.
    explicit frmTessary(GameServices& services, QWidget* parent = nullptr);
    ~frmTessary() override;

    // Start-up: sizes, creates the board, reads the window settings, shows
    // the window behind the start cover.
    void Form_Load();

    // The game as it stands; the window only shows it.
    const GameModel& Model() const { return model_; }
    // The board's boxes and mark labels as shown.
    const BoardView& Cells() const { return *board_; }
    // The strip right of the board as shown: score, clock, status and options.
    const StripView& Strip() const { return *strip_; }

    // The title buttons, the side column with the options tabs, the side buttons' menus and the
    // cover as shown.
    const TitleButtonsView& TitleButtons() const { return *titles_; }
    const SideColumnView& Side() const { return *side_; }
    const PlayMenus& Menus() const { return *menus_; }
    const CoverView& Cover() const { return *cover_; }
    // The check that starts the next song when one ends; it runs while a song is open.
    const QTimer& SongCheck() const { return *tmrSongCheck; }

    // --- board and game state ----------------------------------------
    // Sets the board up from a board string of 81 cell codes and starts the game.
    void SetUpBoard(const QString& boardString);
    void StartGame();
    void EndGame(const QString& statusText);
    bool CountClues() const;
    QString GameStatus() const;
    void ResetPossible();

    // --- messages --------------------------------------------------------
    // Returns the answer, which also stays in MsgAnswer.
    QString ShowMessage(const QString& text, const QString& mode);

    // --- new puzzle -------------------------------------------------------
    void mnuDifficulty_Click(int index);

    // --- digit entry ------------------------------------------------------
    void txtCell_KeyDown(int index, int keyCode, int shift = 0);
    void txtCell_Change(int index);
    void txtCell_LostFocus(int index);
    void CloseChoosers();

    // --- clock, score, pause ------------------------------------------
    void tmrClock_Timer();
    // Whether the clock ticks: a game in play, not paused or covered.
    bool ClockRunning() const;
    void AddTimePenalty();
    void TogglePause();
    void picFrame_Click(int index);

    // --- side column and strip ------------------------------------------
    void cmdSideNav_Click(int index);
    void ShowSideNav(bool show, int& count);
    bool BoardKeysAllowed() const;
    void ShowOptionsColumn(bool show, int count);
    void lblOption_Click(int index);
    void HideClickRing();
    void ShowMarkChooser();
    void HideMarkChooser();

    bool IsShown(const QWidget* control) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    // The board's own keys: while the window itself holds the keyboard (an
    // open box closed under it), arrow keys walk on from the cell left.
    void keyPressEvent(QKeyEvent* event) override;
    // A box or button that closes while it has the keyboard hands it to the
    // board, never to the next tab stop; so does Tab in an empty cell.
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The window system's close (Alt+F4, the task bar) asks as the close
    // button does.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildLayout();
    // The board, the choosers, help, the high-score table, the menus and the
    // accelerator keys: all the start cover hides, made after the first frame.
    void BuildCoveredParts();
    bool BoardMade() const { return board_ != nullptr; }
    void BuildBoardDesign();
    void BuildStrip();
    void BuildCover();
    void BuildHelp();
    void BuildScores();
    void BuildChoosers();
    void BuildButtons();
    void BuildHiddenButtons();
    void BuildMenus();
    // The controls of the window that `build` makes, in the order made.
    QWidgetList MadeBy(const std::function<void()>& build);
    // Puts controls made late where they would have been if made before
    // `next`: under it, and before it in Tab's order.
    void PlaceBefore(QWidget* next, const QWidgetList& made);
    QWidget* firstOfStrip_ = nullptr;  // the lowest control of the strip
    QWidget* firstOfTitles_ = nullptr; // the lowest of the buttons around the board
    void CreateBoard();
    void PlaceWindow();
    void HideStartCover();
    // Panel `n` over the board: 2 help, 3 the cover, 4 the high-score table.
    static constexpr int HelpFrame = 2, CoverFrame = 3, ScoresFrame = 4;
    ClickLabel* Frame(int n) const;

    // The design's shared state of the window.
    bool LoadingBoard = false;
    bool OptionsShown = false;
    bool PuzzleAccepted = false;
    int HelpPage = 0;
    int CurrentCell = 0;
    int SongIndex = 0;
    int LastSong = 0;
    int MaxHelpPage = 0;
    bool LoadingOptions = false;
    float KnobGrabX = 0; // the pointer's x on the knob at its last move without a button
    QTimer* tmrSongCheck = nullptr;
    TitleButtonsView* titles_ = nullptr; // children of the window
    SideColumnView* side_ = nullptr;
    PlayMenus* menus_ = nullptr;
    CoverView* cover_ = nullptr;

    // The bank string of difficulty `index` (0..3), which also sets the difficulty.
    QString TakeBankPuzzle(int index);
    QString RotatePuzzle(const QString& source) const;
    void PlaySoundEffect(int id);
    void CompleteBoard();
    // What the clock and score show, from the model.
    void ShowClock();
    void ShowScore();
    void ShowStatus();

    GameServices& services_;
    GameModel model_;
    BoardView* board_ = nullptr; // children of the window
    StripView* strip_ = nullptr;

    // The window's own state and controls, reached by nothing outside it.
    int origScreenW_ = 0, origScreenH_ = 0;
    bool puzzleSolvable_ = false;
    QString dupDigit_, dupWhere_; // the repeated digit of an own puzzle and where
    std::array<QPushButton*, 20> cmdHidden_{};

    QPixmap skinPicture_;
    bool startCoverUp_ = false;
    int lastCell_ = 0;                   // the cell that had the keyboard last
    QPointer<QWidget> focusBeforePause_; // gets the keyboard back on resume
    void GiveBackFocusAfterPause();
    // Hides every empty box but the one with the keyboard: a box left while
    // the window was inactive saw no loss of focus of its own.
    void CloseBoxesLeftBehind();
    // Finish and Cancel behind Create and Load take no focus and no clicks.
    bool SideButtonCovered(int index) const;
    void KeepSideNavFocusSeen();

  public:
    // --- solving, own puzzles, hints, side buttons ----------------------
    void SolveBoard(bool acceptEntered);
    bool FindDuplicate();
    void mnuEnterPuzzle_Click();
    void AcceptEnteredPuzzle();
    void CancelEnteredPuzzle();
    // Finish and Cancel show in place of Create and Load.
    bool InEntryMode() const;
    void mnuFillRandomSquare_Click();
    void mnuClearSolvedSquares_Click();
    void mnuSolvePuzzle_Click();

  public:
    // --- saved games ------------------------------------------------------
    // Asks for a saved game and opens it in place of the game on the board.
    void OpenGameDialog();
    // Asks for a file name (and before replacing a file) and saves there.
    bool SaveGameDialog(); // true once the game is saved
    // Opens the saved game at `path`; a file that does not read as one
    // leaves the game as it was and says so.
    void LoadGame(const QString& path);
    // Saves to `path`, ".tsy" added when missing; a failure says so and
    // leaves any file there as it was.
    bool SaveGame(const QString& path);

    // --- click ring, pencil marks, candidates --------------------------
    // The ring and the mark pad as shown.
    const RingView& Ring() const { return *ring_; }
    const MarkPadView& Pad() const { return *pad_; }
    // A mouse button let go over mark label `index` (0..242): the cell is taken, and the left
    // button opens the ring (or the box for typing), the right one the mark pad.
    void lblViewPos_MouseUp(int index, Qt::MouseButton button);
    void ShowClickRing();
    // Ring picture `index` pressed: 0..8 the digits 1..9, 9 cancels.
    void picRing_MouseDown(int index);
    // Every cell's marks from a text of 729 characters; any other length changes nothing.
    void SetMarks(const QString& marks);
    QString GetMarks() const;
    void picMark_Click(int index);
    void picMark_KeyUp(int index, int keyCode);
    // Every cell's marks become its candidates.
    void UpdateViewPossible();
    // Auto-mark: the candidates written into the marks at a five-minute penalty, while a game is
    // in play on an uncovered board.
    void AutoMarkAction();
    bool AutoMarkAvailable() const;

  private:
    bool ClickRingOn() const;
    QPoint CellCorner(int cell) const;
    RingView* ring_ = nullptr; // children of the window
    MarkPadView* pad_ = nullptr;

  public:
    // --- high scores and help -------------------------------------------
    void ShowHighScores();
    void HideHighScores();
    void RefreshHighScores();
    // Panel 2 (help) over the board; the side buttons and the tabs go, the clock stops.
    void ShowPanel(int n);
    void HidePanel(int n);
    void lblHelpPages_Click(int index);
    void picFrame_KeyUp(int index, int keyCode, int shift);
    void cmdOK_Click();
    void lblSupport_Click();
    void lblWiki_Click();
    // The table and the help as shown.
    const HighScorePanel& Scores() const { return *scores_; }
    const HelpPanel& Help() const { return *help_; }

  private:
    HighScorePanel* scores_ = nullptr; // children of the window
    HelpPanel* help_ = nullptr;
    // With the second skin chosen, help shows on the first skin's face and gives it back after.
    void ShowHelpBackground(bool help);
    // The cover's and the high-score table's pictures in the skin chosen.
    QPixmap CoverPicture() const;
    QPixmap ScoresPicture() const;

  public:
    // --- options, skins, volume, music ----------------------------------
    // The options as they stand; the boxes and the knob only show them.
    const OptionRules::GameOptions& Options() const { return options_; }
    // Sets the boxes and the knob from the settings, then applies the skin.
    void LoadOptions();
    void SaveOptions();
    // The music volume from the knob.
    void ApplyVolume();
    void chkClickring_Click();
    void chkSkin_Click();
    void imgVolume_MouseMove(Qt::MouseButtons button, int shift, double x, double y);
    void cmdHideOptions_Click();
    void cmdShowOptions_Click();
    // Starts the next song of the rotation; a missing file ends the rotation.
    void PlayNextSong();
    void tmrSongCheck_Timer();

  private:
    void ConnectOptions();
    OptionRules::GameOptions options_;

  public:
    // --- window chrome, accelerator keys, closing, printing -------------
    // The pointer on the window's background; button 1 left, 2 right.
    void Form_MouseDown(int button, int shift, int x, int y);
    void Form_MouseMove(int button, int shift, int x, int y);
    void Form_MouseUp(int button, int shift, int x, int y);
    void Form_Click();
    void lblTimer_Click();
    void cmdMinimize_Click();
    void cmdMaximize_Click();
    void cmdRestoreDown_Click();
    // The display switched to 640 x 480 with the window at its top left, or,
    // where no display takes that size, the window full screen.
    bool InFullDisplay() const;
    // The black full-screen backdrop that holds the window while no display
    // could switch; null otherwise.
    QWidget* Backdrop() const;

    // The accelerator keys: the hidden button `index` (AcceleratorKey) clicked.
    void cmdHidden_Click(int index);
    // The hidden button of an accelerator key, for tests.
    QPushButton* HiddenButton(int index) const { return cmdHidden_[index]; }

    void cmdClose_Click();
    // The program's own end of the window (the update's download): the
    // window's unload without the close button's question and settings.
    void Unload();
    // Stores the mode, help page and column state, stops the music and gives
    // the display back; runs once at every end of the window.
    void Form_Unload();

    void PrintBoard();
    void ShowTitleButtons(bool show);
    void ShowMarkLabels(bool show);

    // --- update check ----------------------------------------------------
    void CheckForUpdate();
    // Fetches `address` into the file `localPath`; true when the whole file
    // came with a success answer within the services' time limit. Blocks the window's
    // input meanwhile; the game clock stands still as the window waits.
    bool DownloadFile(const QString& address, const QString& localPath);

  private:
    QPointer<frmUpdate> updateNotice_;

  public:
  private:
    void ConnectPlayMenus();
    // The change of a cell while an own puzzle is typed in; false outside it.
    bool EntryCellChange(int index);
    void SetClueOnlyEntry(bool on);
    void SetHintItems(const HintRules::HintItems& items);
    QValidator* clueOnly_ = nullptr;

    // Window chrome, accelerator keys, closing, printing.
    void ConnectChrome();
    void EnterFullDisplay();
    void EnterProgramEnd();
    void LeaveProgramEnd();
    void LeaveFullScreenBackdrop();
    void StepVolume(int direction);
    void FirstCellKey();
    bool SaveBeforeExit();
    // Actions of other parts of the window that the keys and the close reach.
    bool dragging_ = false;
    int dragX_ = 0, dragY_ = 0;
    bool closing_ = false;  // the close button decided: the window goes
    bool unloaded_ = false; // Form_Unload has run
    int programEndWork_ = -1;
    QWidget* backdrop_ = nullptr;
};
