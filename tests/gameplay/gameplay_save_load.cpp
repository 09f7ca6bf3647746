// Saving and opening games through the side buttons and the file dialogs (answered by the test's
// dialog host), the replace question, failed saves and unusable files, and the saved game named
// on the command line.
#include "PlaySupport.h"

#include "dialogs/clsDIALOGS.h"
#include "game/Look.h"
#include "game/MarkPadView.h"
#include "game/PickerRules.h"
#include "game/SavedGameFile.h"
#include "game/modMain.h"
#include "tests/dialogs/FakeDialogHost.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

using namespace PlayTest;

namespace {
// A beginner game 95 seconds in: given 1 in cell 0, the player's 2 in cell 1, the program's 3 in
// cell 2, cell 3 open with marks 4 and 8.
const char* const SavedBoard =
    "AKU4E678I4E6G8912378912C4E6B34567H9156GQI123D8I1B3456734567H9A2F78912C4591B3D567H";

QByteArray ExampleFile() {
    return QByteArray(SavedBoard) + "\r\n24333\r\nbeginner\r\n95\r\n" + QByteArray(27, ' ') +
           "   4   8 " + QByteArray(693, ' ') + "\r\n";
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QString MarksShown(const frmTessary& f, int cell) {
    QString marks;
    for (int k = 0; k < 3; ++k)
        marks += f.Cells().MarkLabel(cell, k)->text();
    return marks;
}

// What the player sees of the board: every cell's text, colour, lock and whether its box shows.
QStringList BoardSeen(const frmTessary& f) {
    QStringList cells;
    for (int i = 0; i < 81; ++i) {
        const CellBox* box = f.Cells().Box(i);
        cells << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(box->text(), box->palette().color(QPalette::Text).name())
                     .arg(box->isReadOnly())
                     .arg(!box->isHidden())
                     .arg(MarksShown(f, i));
    }
    return cells;
}

// Files may grow no larger than `bytes` while it lives: writing past it fails as on a full disk.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, previous_);
    }

  private:
    rlimit before_{};
    void (*previous_)(int) = nullptr;
};
} // namespace

class SavedGamesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    FakeDialogHost* host = nullptr; // owned by the program-wide dialogs object
    std::unique_ptr<Play> p;

    QString path(const QString& name) const { return dir->filePath(name); }
    void installDialogs() {
        host = new FakeDialogHost;
        CommonDialogs = std::make_unique<clsDIALOGS>(std::unique_ptr<DialogHost>(host));
        CommonDialogs->blnUsePersistence(false);
    }
    void saveAs(const QString& typed) {
        host->choose({typed});
        p->clickSide(2);
    }
    void open(const QString& chosen) {
        host->choose({chosen});
        p->clickSide(1);
    }
    QString messageFor(const QString& name) const {
        return name + QStringLiteral(" already exists.\n\nDo you want to replace it?");
    }

  private slots:
    void init() {
        GameTest::ClearSettings();
        dir = std::make_unique<QTemporaryDir>();
        installDialogs();
        p = std::make_unique<Play>();
    }
    void cleanup() {
        p.reset();
        CommonDialogs.reset();
        dir.reset();
    }

    // A game played a little (the player's digit, a hint's digit, marks, time) saved through the
    // save button and opened again over another game through the open button looks the same.
    void savedGameOpensAgainAsItWas() {
        frmTessary& f = p->f;
        p->newEasyGame();
        const int typed = p->openCells().front();
        p->w.type(typed, p->w.solution(typed));
        p->hintMenu(Qt::Key_R); // the program fills a random square
        const int marked = p->openCells().back();
        // Marks 2 and 9 by the pad's tiles, then the pad closed.
        QTest::mouseClick(f.Cells().MarkLabel(marked, 1), Qt::RightButton);
        QTRY_VERIFY(f.Pad().IsShown());
        for (int tile : {1, 8, Pickers::PadClose})
            QTest::mouseClick(f.Pad().Tile(tile), Qt::LeftButton);
        QVERIFY(!f.Pad().IsShown());
        QCOMPARE(f.Model().MarkRow(marked, 0), QString(" 2 "));
        QCOMPARE(f.Model().MarkRow(marked, 2), QString("  9"));
        for (int s = 0; s < 7; ++s)
            f.tmrClock_Timer();
        const QStringList seen = BoardSeen(f);
        const QString score = f.Strip().Score()->text();
        const int seconds = f.Model().ElapsedSeconds();
        p->forget();

        saveAs(path("game"));
        QCOMPARE(host->fileRequests.size(), 1);
        const FileDialogRequest& ask = host->fileRequests.front();
        QCOMPARE(int(ask.kind), int(FileDialogKind::Save));
        QCOMPARE(ask.title, QString("Save Your Tessary Game"));
        QCOMPARE(ask.filter, QString("Tessary Saved Games (*.tsy)|*.tsy||").replace('|', QChar()));
        QVERIFY(!ask.multiSelect);
        QCOMPARE(ask.owner, static_cast<QWidget*>(&f)); // over the game, not lost behind it
        QVERIFY(QFileInfo(path("game.tsy")).isFile());
        QVERIFY(p->messages.empty());
        QCOMPARE(p->sounds(106), 1);
        QVERIFY(!f.Model().PuzzleChanged());
        QVERIFY(f.ClockRunning()); // the game goes on
        const QList<QByteArray> lines = ReadFile(path("game.tsy")).split('\n');
        QCOMPARE(lines.size(), 6);
        QCOMPARE(lines[1], score.toLatin1() + "\r");
        QCOMPARE(lines[2], QByteArray("beginner\r"));
        QCOMPARE(lines[3], QByteArray::number(seconds) + "\r");

        p->difficultyMenu(Qt::Key_G); // another game: givens and nothing else
        QVERIFY(BoardSeen(f) != seen);
        p->forget();
        open(path("game.tsy"));
        QCOMPARE(host->fileRequests.last().title, QString("Open a Saved Tessary Game"));
        QCOMPARE(int(host->fileRequests.last().kind), int(FileDialogKind::Open));
        QVERIFY(p->messages.empty()); // no question before the game on the board goes
        QCOMPARE(BoardSeen(f), seen);
        QCOMPARE(f.Strip().Score()->text(), score);
        QCOMPARE(f.Strip().Difficulty()->text(), QString("beginner"));
        QCOMPARE(f.Model().BasePoints(), 25000);
        QCOMPARE(f.Model().ElapsedSeconds(), seconds);
        QCOMPARE(f.Strip().Clock()->text(), QString("0:00"));
        QCOMPARE(f.GameStatus(), QString("pause"));
        QVERIFY(f.Model().PuzzleChanged());
        QVERIFY(f.Model().CleanSolve());
    }

    // The example file on the board: cells by kind, the open cell's marks under its hidden box,
    // the score of the file until the first tick, then the clock from the saved seconds.
    void exampleShownAndFirstTick() {
        frmTessary& f = p->f;
        QVERIFY(WriteFile(path("my game.tsy"), ExampleFile()));
        open(path("my game.tsy"));
        const CellBox* given = f.Cells().Box(0);
        const CellBox* entry = f.Cells().Box(1);
        const CellBox* filled = f.Cells().Box(2);
        QCOMPARE(given->text(), QString("1"));
        QCOMPARE(given->palette().color(QPalette::Text), Look::GivenColor);
        QVERIFY(given->isReadOnly());
        QCOMPARE(entry->text(), QString("2"));
        QCOMPARE(entry->palette().color(QPalette::Text), Look::EntryColor);
        QVERIFY(!entry->isReadOnly());
        QCOMPARE(filled->text(), QString("3"));
        QCOMPARE(filled->palette().color(QPalette::Text), Look::FilledColor);
        QVERIFY(filled->isReadOnly());
        QVERIFY(f.Cells().Box(3)->isHidden());
        for (int k = 0; k < 3; ++k)
            QVERIFY(f.Cells().MarkLabel(3, k)->isVisible());
        QCOMPARE(MarksShown(f, 3), QString("   4   8 "));
        for (int cell = 0; cell < 81; ++cell)
            if (cell != 3) QCOMPARE(MarksShown(f, cell), QString(9, ' '));
        QCOMPARE(f.Strip().Score()->text(), QString("24333"));
        QCOMPARE(f.Strip().Difficulty()->text(), QString("beginner"));
        QVERIFY(f.Strip().Difficulty()->isVisible());
        QCOMPARE(f.Strip().Clock()->text(), QString("0:00"));
        f.tmrClock_Timer();
        QCOMPARE(f.Strip().Clock()->text(), QString("1:36"));
        QCOMPARE(f.Strip().Score()->text(), QString("24327"));
    }

    // A loaded digit cleared by the player takes its own digit again and refuses any other.
    void clearedLoadedDigitKnowsItsSolution() {
        frmTessary& f = p->f;
        QVERIFY(WriteFile(path("example.tsy"), ExampleFile()));
        open(path("example.tsy"));
        QTest::mouseClick(f.Cells().Box(1), Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.Cells().Box(1)));
        TestSupport::PressKey(Qt::Key_Backspace);
        QVERIFY(f.Model().At(1).IsOpen());
        p->forget();
        TestSupport::TypeText(QStringLiteral("5"));
        QCOMPARE(p->messages.size(), size_t(1));
        QVERIFY(f.Model().At(1).IsOpen());
        // The refused box stays open with the keyboard; the window system hands the window the
        // keys again once the message has gone.
        QCOMPARE(f.focusWidget(), static_cast<QWidget*>(f.Cells().Box(1)));
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        TestSupport::TypeText(QStringLiteral("2"));
        QCOMPARE(f.Model().At(1).Text(), QString("2"));
        QCOMPARE(p->messages.size(), size_t(1));
    }

    void replaceQuestion_data() {
        QTest::addColumn<QString>("existing"); // "" for none
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("answer"); // the key that answers the question
        QTest::addColumn<QString>("written");
        QTest::newRow("new file") << ""
                                  << "game" << 0 << "game.tsy";
        QTest::newRow("typed without ending, replaced") << "game.tsy"
                                                        << "game" << int(Qt::Key_Y) << "game.tsy";
        QTest::newRow("typed without ending, kept") << "game.tsy"
                                                    << "game" << int(Qt::Key_N) << "";
        QTest::newRow("capitals kept") << "GAME.TSY"
                                       << "GAME.TSY" << int(Qt::Key_Y) << "GAME.TSY";
        QTest::newRow("folder of that name") << "game.tsy/"
                                             << "game" << 0 << "";
    }
    void replaceQuestion() {
        QFETCH(QString, existing);
        QFETCH(QString, typed);
        QFETCH(int, answer);
        QFETCH(QString, written);
        frmTessary& f = p->f;
        const bool folder = existing.endsWith('/');
        if (folder)
            QVERIFY(QDir(dir->path()).mkdir(existing.chopped(1)));
        else if (!existing.isEmpty())
            QVERIFY(WriteFile(path(existing), "old"));
        p->newEasyGame();
        p->forget();
        if (answer) p->answerNext(Qt::Key(answer));
        saveAs(path(typed));

        std::vector<QString> expected;
        if (answer) expected.push_back(messageFor(existing));
        if (folder) expected.push_back(QStringLiteral("That file no good."));
        QCOMPARE(p->messages, expected);
        QCOMPARE(f.Model().PuzzleChanged(), written.isEmpty());
        if (!written.isEmpty()) QCOMPARE(ReadFile(path(written)).left(81).size(), 81);
        if (!existing.isEmpty() && !folder && written.isEmpty())
            QCOMPARE(ReadFile(path(existing)), QByteArray("old"));
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList(written.isEmpty() ? existing.remove('/') : written));
    }

    void cancelledDialogsDoNothing() {
        frmTessary& f = p->f;
        p->newEasyGame();
        const QStringList seen = BoardSeen(f);
        p->forget();
        host->cancel();
        p->clickSide(2);
        p->clickSide(1);
        QCOMPARE(host->fileRequests.size(), 2);
        QVERIFY(p->messages.empty());
        QVERIFY(f.Model().PuzzleChanged());
        QCOMPARE(BoardSeen(f), seen);
        QVERIFY(QDir(dir->path()).isEmpty());
    }

    // A save that cannot finish says so and leaves the file saved there before whole, and no
    // half-written file beside it; the game goes on unsaved.
    void failedSaveKeepsTheFileBefore() {
        frmTessary& f = p->f;
        QVERIFY(WriteFile(path("game.tsy"), ExampleFile()));
        p->newEasyGame();
        p->forget();
        p->answerNext(Qt::Key_Y);
        {
            FileSizeLimit full(100);
            saveAs(path("game.tsy"));
        }
        QCOMPARE(p->messages, (std::vector<QString>{messageFor("game.tsy"), "That file no good."}));
        QCOMPARE(ReadFile(path("game.tsy")), ExampleFile());
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList("game.tsy"));
        QVERIFY(f.Model().PuzzleChanged());
        QCOMPARE(f.GameStatus(), QString("pause"));
        QVERIFY(f.ClockRunning());

        p->forget();
        saveAs(path("no such folder/game"));
        QCOMPARE(p->messages, std::vector<QString>{"That file no good."});
        QVERIFY(f.Model().PuzzleChanged());
    }

    // Files that do not read as a game leave the game on the board exactly as it was.
    void unusableFileLeavesTheGame_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("80 codes") << QByteArray(SavedBoard).left(80) + "\r\n24333\r\n";
        QTest::newRow("over 64 KiB") << ExampleFile() + QByteArray(64 * 1024 - 834, 'x');
    }
    void unusableFileLeavesTheGame() {
        QFETCH(QByteArray, bytes);
        frmTessary& f = p->f;
        QVERIFY(WriteFile(path("bad.tsy"), bytes));
        p->newEasyGame();
        const int typed = p->openCells().front();
        p->w.type(typed, p->w.solution(typed));
        f.tmrClock_Timer();
        p->w.save();
        const QStringList seen = BoardSeen(f);
        const QString puzzle = f.Model().PuzzleString();
        p->forget();
        open(path("bad.tsy"));
        QCOMPARE(p->messages, std::vector<QString>{"That file no good."});
        QCOMPARE(BoardSeen(f), seen);
        QCOMPARE(f.Model().PuzzleString(), puzzle);
        QCOMPARE(f.Model().ElapsedSeconds(), 1);
        QCOMPARE(f.Strip().Difficulty()->text(), QString("beginner"));
        QCOMPARE(f.GameStatus(), QString("pause"));
        QVERIFY(f.ClockRunning());
        QVERIFY(!f.Model().PuzzleChanged());
    }

    void fileOfExactly64KiBOpens() {
        QByteArray bytes = ExampleFile() + "\r\n";
        bytes += QByteArray(64 * 1024 - bytes.size(), 'x');
        QVERIFY(WriteFile(path("big.tsy"), bytes));
        open(path("big.tsy"));
        QVERIFY(p->messages.empty());
        QCOMPARE(p->f.Cells().Box(1)->text(), QString("2"));
        QCOMPARE(p->f.Model().ElapsedSeconds(), 95);
    }

    void vanishedFileDoesNothing() {
        open(path("gone.tsy"));
        QVERIFY(p->messages.empty());
        QVERIFY(p->f.Strip().Option(8)->isHidden()); // still no game
    }
};

// The saved game named on the command line, opened at the end of start-up.
class CommandLineTest : public QObject {
    Q_OBJECT

    struct Started {
        TestSupport::BoxAnswerer<frmMessage> boxes;
        std::vector<QString> messages;
        GameTest::FakeServices services;
        frmTessary form{services};
        explicit Started(const QString& commandLine) {
            boxes.OnShown([this](frmMessage* box) { messages.push_back(box->lblMessage->text()); });
            services.commandLine = commandLine;
            services.startCoverMilliseconds = 0;
            form.Form_Load();
            // The game named opens once the window is up, before the start cover goes.
            if (!QTest::qWaitFor([this] { return form.Cover().Frame()->isHidden(); }, 10000))
                qWarning("start cover still up");
        }
    };

  private slots:
    void init() { GameTest::ClearSettings(); }

    void startWith_data() {
        QTest::addColumn<QString>("named"); // relative to a folder holding "my saved game.tsy"
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("message");
        QTest::newRow("path with blanks") << "my saved game.tsy" << true << "";
        QTest::newRow("no such file") << "missing.tsy" << false << "That file no good.";
        QTest::newRow("folder") << "" << false << "That file no good.";
        QTest::newRow("folder named as such") << "/" << false << "";
    }
    void startWith() {
        QFETCH(QString, named);
        QFETCH(bool, loaded);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QVERIFY(WriteFile(dir.filePath("my saved game.tsy"), ExampleFile()));
        Started start(named.isEmpty() ? dir.path() : dir.path() + "/" + named);
        const frmTessary& f = start.form;
        QCOMPARE(start.messages,
                 message.isEmpty() ? std::vector<QString>{} : std::vector<QString>{message});
        QCOMPARE(!f.Strip().Option(8)->isHidden(), loaded);
        if (!loaded) return;
        QCOMPARE(f.GameStatus(), QString("pause"));
        QCOMPARE(f.Cells().Box(2)->text(), QString("3"));
        QCOMPARE(MarksShown(f, 3), QString("   4   8 "));
        QCOMPARE(f.Model().ElapsedSeconds(), 95);
        QCOMPARE(f.Strip().Difficulty()->text(), QString("beginner"));
    }
};

int main(int argc, char** argv) {
    QTemporaryDir config;
    QTemporaryDir runtime;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    QApplication app(argc, argv);
    SavedGamesTest saved;
    CommandLineTest commandLine;
    return QTest::qExec(&saved, argc, argv) | QTest::qExec(&commandLine, argc, argv);
}
#include "gameplay_save_load.moc"
