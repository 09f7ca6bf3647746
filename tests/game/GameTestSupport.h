#pragma once

// Shared set-up of the game window tests: a private settings folder per test
// program, a window with recorded sounds and a fixed bank puzzle, and a way
// to answer the modal message box with real key and mouse events.

#include "FakeServices.h"
#include "game/BoardView.h"
#include "game/CellBox.h"
#include "game/ClickLabel.h"
#include "game/CoverView.h"
#include "game/GameModel.h"
#include "game/HelpPanel.h"
#include "game/HighScorePanel.h"
#include "game/PlayMenus.h"
#include "game/SavedGameFile.h"
#include "game/SideColumnView.h"
#include "game/StripView.h"
#include "game/TitleButtonsView.h"
#include "game/frmMessage.h"
#include "game/frmTessary.h"
#include "game/modTessary.h"
#include "services/modGetSet.h"
#include "tests/support/AnswerBox.h"

#include <QFile>

#include <QApplication>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace GameTest {

// Givens 'A'..'I', every open cell holding its solution digit.
inline const char* const Bank =
    "EC46G8912|F72AIE348|1IH3425F7|H597F142C|D26H5C79A|G139B485F|9F1537BH4|287DAI63E|3452H61GI|";

// The solution of Bank, one digit per cell.
inline QString BankSolution() {
    QString s = QString::fromLatin1(Bank).remove('|');
    for (QChar& c : s)
        if (c.isLetter()) c = QChar(c.unicode() - 16);
    return s;
}

// A board string of Bank's solution with every cell given except `open`.
inline QString BoardWithOpen(std::initializer_list<int> open) {
    QString codes = BankSolution();
    for (int i = 0; i < 81; ++i)
        if (std::find(open.begin(), open.end(), i) == open.end())
            codes[i] = QChar(codes[i].unicode() + 16);
    return codes;
}

// Clears the game's settings between test cases of one program.
inline void ClearSettings() {
    QFile::remove(SettingsFilePath());
}

// The settings file as the game keeps it, to read back or prepare values.
inline std::unique_ptr<QSettings> Settings() {
    return std::make_unique<QSettings>(SettingsFilePath(), QSettings::IniFormat);
}

struct Window {
    // Answers every message box the window opens, Enter unless an answer is queued; lives longer
    // than the window, which may ask on its way out.
    TestSupport::BoxAnswerer<frmMessage> boxes;
    FakeServices services;
    frmTessary form{services};
    std::vector<int>& sounds = services.sounds;
    std::vector<QString> messages; // texts shown through the message box
    QTemporaryDir files;           // the saved games a test opens or saves

    // `prepare` sets the services up before the window loads (a folder of songs, say).
    explicit Window(const std::function<void(FakeServices&)>& prepare = {}) {
        // Tests that only need the window afterwards take the start cover away at once.
        services.startCoverMilliseconds = 0;
        if (prepare) prepare(services);
        boxes.OnShown([this](frmMessage* box) { messages.push_back(box->lblMessage->text()); });
        services.bank = [](int) { return std::string(Bank); };
        form.Form_Load();
        form.activateWindow();
        if (!QTest::qWaitForWindowActive(&form)) qWarning("game window not active");
        // The start cover lies over the board until the window is first shown.
        if (!QTest::qWaitFor([this] { return form.Cover().Frame()->isHidden(); }, 10000))
            qWarning("start cover still up");
        sounds.clear();
    }
    // One second of the game clock, when it runs. The fake clock ticks only so: the real one
    // ticks at the pace of the machine, and a loaded machine adds seconds a test does not expect.
    void tick() { services.clock.Tick(); }
    // Opens `game` the way a player opens a saved game: written to a file, which carries board,
    // score, difficulty, clock and marks, and loaded into the window.
    void load(const GameModel& game) {
        const QString path = files.filePath(QStringLiteral("arranged.tsy"));
        QVERIFY(SavedGameFile::WriteFile(path, SavedGameFile::Write(game)));
        const size_t shown = messages.size();
        form.LoadGame(path);
        QCOMPARE(messages.size(), shown); // the file was taken
    }
    // A beginner game of the board string `codes` (as SetUpBoard takes it) at full score, with
    // `seconds` on the clock, opened from a saved game.
    void loadBeginner(const QString& codes, int seconds = 0) {
        GameModel game;
        game.SetUp(codes);
        game.SetPuzzleString(codes);
        game.SetDifficulty(QStringLiteral("beginner"), 25000);
        game.SetScore(25000);
        game.SetElapsedSeconds(seconds);
        load(game);
    }
    // The game on the board saved and opened again, changed on the way by `change` (its clock,
    // score, board string or marks).
    void reload(const std::function<void(GameModel&)>& change) {
        GameModel game = form.Model();
        change(game);
        load(game);
    }
    // Saves the game as the player does: it counts as unchanged afterwards.
    void save() { QVERIFY(form.SaveGame(files.filePath(QStringLiteral("saved.tsy")))); }
    int soundCount(int id) const { return int(std::count(sounds.begin(), sounds.end(), id)); }
    // The solution digit of an open cell, read from the board string.
    QString solution(int cell) const { return QString(form.Model().PuzzleString().at(cell)); }
    int firstOpenCell(int from = 0) const {
        for (int i = from; i < 81; ++i)
            if (form.Cells().Box(i)->isHidden()) return i;
        return -1;
    }
    // Opens an empty cell for typing, as the arrow walk does.
    void open(int cell) {
        form.Cells().Box(cell)->show();
        form.Cells().Box(cell)->setFocus();
    }
    void type(int cell, const QString& text) {
        open(cell);
        QTest::keyClicks(form.Cells().Box(cell), text);
    }
    // Runs `answer` on the next message box once it is up and has the keyboard, and records its
    // text in `texts`. The box is closed after the answer in any case.
    void whenMessageShows(std::function<void(frmMessage*)> answer,
                          std::vector<QString>* texts = nullptr) {
        boxes.Queue([answer = std::move(answer), texts](frmMessage* box) {
            if (texts) texts->push_back(box->lblMessage->text());
            answer(box);
        });
    }
};

inline void ClickLabelOf(QWidget* label) {
    QTest::mouseClick(label, Qt::LeftButton);
}

} // namespace GameTest

// A main that gives the test program its own settings and runtime folders.
#define TESSARY_GAME_TEST_MAIN(TestClass)                                                          \
    int main(int argc, char** argv) {                                                              \
        QTemporaryDir config;                                                                      \
        QTemporaryDir runtime;                                                                     \
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());                                        \
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());                                       \
        QApplication app(argc, argv);                                                              \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
