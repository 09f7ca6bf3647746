#pragma once

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CellBox;
class ClickLabel;
class QAction;
class QCheckBox;
class QLabel;
class QMenu;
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
    explicit frmTessary(QWidget* parent = nullptr);
    ~frmTessary() override;

    // Start-up: sizes, creates the board, reads the window settings, shows
    // the window behind the start cover.
    void Form_Load();

    // --- shared fields -------------------------------------------------
    QString PuzzleString;
    bool LoadingBoard = false;
    int PossRow = 0, PossCol = 0;
    int OrigScreenW = 0, OrigScreenH = 0;
    bool PuzzleChanged = false;
    bool OptionsShown = false;
    bool PuzzleSolvable = false;
    QString DupDigit, DupWhere;
    bool PuzzleAccepted = false;
    bool CleanSolve = false;
    int HelpPage = 0;
    int CurrentCell = 0;
    bool Dragging = false;
    float DragX = 0, DragY = 0;
    int ElapsedSeconds = 0;
    int BasePoints = 0;
    int SongIndex = 0;
    QString SongPath;
    int LastSong = 0;
    bool LoadingOptions = false;
    int MaxHelpPage = 0;

    // --- controls --------------------------------------------------------
    std::array<CellBox*, 81> txtCell{};
    std::array<QLabel*, 243> lblViewPos{};
    QWidget* cmdMinimize = nullptr;
    QWidget* cmdMaximize = nullptr;
    QWidget* cmdRestoreDown = nullptr;
    QWidget* cmdClose = nullptr;
    std::array<QWidget*, 9> cmdSideNav{};
    QWidget* cmdHideOptions = nullptr;
    QWidget* cmdShowOptions = nullptr;
    std::array<ClickLabel*, 11> lblOption{}; // 1..10
    std::array<QLabel*, 7> lblUnderscore{};
    QCheckBox* chkClickring = nullptr;
    QCheckBox* chkSkin = nullptr;
    QCheckBox* chkSounds = nullptr;
    QLabel* picVolume = nullptr;
    QLabel* imgVolume = nullptr;
    QLabel* lblScore = nullptr;
    QLabel* lblDifficulty = nullptr;
    QLabel* lblTimer = nullptr;
    std::array<ClickLabel*, 5> picFrame{}; // 2 help, 3 cover, 4 high scores
    QLabel* lblLoading = nullptr;
    ClickLabel* lblSupport = nullptr;
    ClickLabel* lblWiki = nullptr;
    QLabel* picHelpNav = nullptr;
    std::array<ClickLabel*, 10> lblHelpPages{};
    QWidget* cmdOK = nullptr;
    QLabel* imgHelpMonkey = nullptr;
    std::array<ClickLabel*, 10> picRing{};
    std::array<ClickLabel*, 10> picMark{};
    std::array<QLabel*, 18> picMarkChoice{};
    QTimer* tmrClock = nullptr;
    QTimer* tmrSongCheck = nullptr;
    std::array<QPushButton*, 20> cmdHidden{};
    QMenu* mnuPopupDifficulty = nullptr;
    std::array<QAction*, 4> mnuDifficulty{};
    QAction* mnuEnterPuzzle = nullptr;
    QAction* mnuCancelNewPuzzle = nullptr;
    QMenu* mnuPopupHint = nullptr;
    QAction* mnuFillRandomSquare = nullptr;
    QAction* mnuClearSolvedSquares = nullptr;
    QAction* mnuSolvePuzzle = nullptr;
    QMenu* mnuPopupFile = nullptr;

    // Where sound effects and bank strings come from; tests substitute them.
    std::function<void(int)> SoundPlayer;
    std::function<std::string(int)> BankSource;
    // Milliseconds the start cover stays once the window is first on the
    // screen; tests that only need the window afterwards shorten it.
    int StartCoverTime = 400;

    // --- board and game state ----------------------------------------
    void SetUpBoard();
    void StartGame();
    void EndGame(const QString& statusText);
    bool CountClues() const;
    QString GameStatus() const;
    void ResetPossible();

    // --- messages --------------------------------------------------------
    void ShowMessage(const QString& text, const QString& mode);

    // --- new puzzle -------------------------------------------------------
    void mnuDifficulty_Click(int index);

    // --- digit entry ------------------------------------------------------
    void txtCell_KeyDown(int index, int keyCode, int shift = 0);
    void txtCell_Change(int index);
    void txtCell_LostFocus(int index);
    void CloseChoosers();

    // --- clock, score, pause ------------------------------------------
    void tmrClock_Timer();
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
    void ShowHighScores();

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

  private:
    void BuildLayout();
    void BuildBoardDesign();
    void BuildStrip();
    void BuildPanels();
    void BuildChoosers();
    void BuildButtons();
    void BuildMenus();
    void CreateBoard();
    void PlaceWindow();
    void HideStartCover();

    void TakeBankPuzzle(int index);
    QString RotatePuzzle(const QString& source) const;
    void UpdateScore();
    void PlaySoundEffect(int id);
    void CompleteBoard();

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
    // Runs the solver on 81 digits in place (0 = empty); true when it found a
    // complete grid. The engine's solver unless a test substitutes one.
    std::function<bool(std::vector<uint8_t>&)> BoardSolver = &EngineSolve;
    static bool EngineSolve(std::vector<uint8_t>& grid);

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

  private:
    void ConnectPlayMenus();
    // The change of a cell while an own puzzle is typed in; false outside it.
    bool EntryCellChange(int index);
    void SetClueOnlyEntry(bool on);
    std::array<QString, 81> CellTexts() const;
    void SetHintItems(const HintRules::HintItems& items);
    QValidator* clueOnly_ = nullptr;
};
