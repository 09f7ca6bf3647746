/*
 * Drives clsDIALOGS through a FakeDialogHost, which records file, colour and page-setup requests
 * and folder titles, and answers with scripted choices, failures, cancels or callbacks.
 * BoxRecorder captures the message boxes the wrapper shows and can feed them answers. make()
 * builds a fresh wrapper per test and keeps a raw pointer to the host it owns. Persistence goes to
 * an INI under a temporary XDG_CONFIG_HOME, and init deletes that file before every test. Tests
 * that don't examine persistence switch it off before their wrapper is destroyed, so the file
 * keeps what the test put there.
 */
#include "FakeDialogHost.h"
#include "dialogs/DialogText.h"
#include "dialogs/GuardedSteps.h"
#include "dialogs/clsDIALOGS.h"

#include <QtTest>

#include <memory>

namespace {
// Same '~'-for-NUL convention as the text tests, kept local because this file qualifies DialogText
// names instead of importing them.
const QChar Nul(0);

QString Nuls(QString text) {
    return text.replace(QChar('~'), Nul);
}

// A file that can't be opened reads as an empty string, so a missing INI compares as empty text.
QString ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// QVERIFY returns from this helper only; the failure is still recorded, but the calling test
// continues.
void WriteAll(const QString& path, const QString& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content.toUtf8());
}

// Default for InitialDir and both last folders whenever the INI gives no usable value.
QString ProgramFolder() {
    return QCoreApplication::applicationDirPath();
}

// Lets data-driven rows run the same checks against the open, new and save calls.
enum class Op { Open, New, Save };

// Every call passes an empty argument; the tests set title, filter and options on the wrapper
// instead.
QString Show(clsDIALOGS& d, Op op) {
    switch (op) {
    case Op::Open:
        return d.strGetOpenFileName("");
    case Op::New:
        return d.strGetNewFileName("");
    case Op::Save:
        return d.strGetSaveFileName("");
    }
    return {};
}
} // namespace
// Required so Op can be a QTest data column.
Q_DECLARE_METATYPE(Op)

class DialogsTest : public QObject {
    Q_OBJECT

    QTemporaryDir config;
    QString ini;
    // Non-owning; it is valid only while the wrapper from the latest make() lives, because that
    // wrapper owns the host.
    FakeDialogHost* host = nullptr;

    // The wrapper reads the INI while being constructed, so a test that writes an INI must do so
    // before calling this.
    std::unique_ptr<clsDIALOGS> make() {
        auto fake = std::make_unique<FakeDialogHost>();
        host = fake.get();
        return std::make_unique<clsDIALOGS>(std::move(fake));
    }

  private slots:
    void initTestCase() {
        // Set before any wrapper exists, so every INI read and write in this run lands in the
        // temporary folder at the path stored in ini.
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        ini = config.filePath("dialogs_wrapper.ini");
    }
    // With no INI each test starts from the built-in defaults unless it writes one first.
    void init() { QFile::remove(ini); }

    void initialState() {
        BoxRecorder boxes;
        auto d = make();
        QCOMPARE(d->blnShowErrorMessages(), true);
        QCOMPARE(d->blnUsePersistence(), true);
        QCOMPARE(d->lngDialogError(), 0);
        QCOMPARE(d->strDialogError(), QString("N/A"));
        QCOMPARE(d->strInitialDir(), ProgramFolder());
        QCOMPARE(d->strLastOpenFolder(), ProgramFolder());
        QCOMPARE(d->strLastSaveFolder(), ProgramFolder());
        QCOMPARE(d->strLastOpenFile(), QString());
        QCOMPARE(d->strLastSaveFile(), QString());
        QCOMPARE(d->lngLastOpenFilter(), 1);
        QCOMPARE(d->lngLastSaveFilter(), 1);
        QCOMPARE(d->lngHWnd(), nullptr);
        QCOMPARE(d->strTitle(), QString());
        QCOMPARE(d->lngMaxFileNameBuffer(), 250);
        QCOMPARE(d->blnAllowMultipleFileSelect(), false);
        QCOMPARE(d->blnCreatePrompt(), false);
        QCOMPARE(d->lngNumFilesSelected(), 0);
        QCOMPARE(d->fstrReturnSingleFileName(0), QString());
        QCOMPARE(d->lngColor(), 0xC0C0C0);
        QCOMPARE(d->lngFontSize(), 10);
        QCOMPARE(d->strFontFaceName(), QString());
        QCOMPARE(d->lngFontColor(), 0);
        QCOMPARE(d->lngFontType(), 0x400);
        QCOMPARE(d->strFontStyle(), QString());
        QCOMPARE(d->blnIsFontBold(), false);
        QCOMPARE(d->blnIsFontItalic(), false);
        QCOMPARE(d->intLeftMargin(), 500);
        QCOMPARE(d->intTopMargin(), 500);
        QCOMPARE(d->intRightMargin(), 500);
        QCOMPARE(d->intBottomMargin(), 500);
        QCOMPARE(d->intMinMarginLeft(), 250);
        QCOMPARE(d->intMinMarginTop(), 250);
        QCOMPARE(d->intMinMarginRight(), 250);
        QCOMPARE(d->intMinMarginBottom(), 250);
        QCOMPARE(d->lngPaperWidth(), 8500);
        QCOMPARE(d->lngPaperHeight(), 11000);

        // No filter was set, so the first request carries the built-in list, already converted to
        // NUL separators with a double NUL at the end.
        d->strGetOpenFileName("");
        QCOMPARE(
            host->fileRequests.first().filter,
            Nuls("All Files (*.*)~*.*~Batch Files (*.BAT)~*.BAT~INF Files (*.INF)~*.INF~"
                 "SYS Files (*.SYS)~*.SYS~HTM Files (*.HTM)~*.HTM~Text Files (*.TXT)~*.TXT~~"));
        QVERIFY(boxes.boxes.isEmpty());
    }

    // A first run starts in the program folder with entry 1 and leaves all seven keys.
    void firstRunWritesSevenKeysInOrder() {
        {
            // Inside this scope the INI doesn't exist yet: it is written when the wrapper goes
            // away, not after each dialog.
            auto d = make();
            d->strGetOpenFileName("");
            d->strGetSaveFileName("");
            QCOMPARE(host->fileRequests.at(0).startFolder, ProgramFolder());
            QCOMPARE(host->fileRequests.at(0).filterIndex, 1);
            QCOMPARE(host->fileRequests.at(1).startFolder, ProgramFolder());
            QCOMPARE(host->fileRequests.at(1).filterIndex, 1);
            QVERIFY(!QFile::exists(ini));
        }
        const QString pf = ProgramFolder();
        // All seven keys are written under [DIALOGS] in this fixed order; both file keys are empty
        // because no file was chosen.
        QCOMPARE(ReadAll(ini), "[DIALOGS]\nInitialDir=" + pf + "\nLastOpenDir=" + pf +
                                   "\nLastOpenFilter=1\nLastOpenFile=\nLastSaveDir=" + pf +
                                   "\nLastSaveFilter=1\nLastSaveFile=\n");
    }

    // An empty InitialDir falls back to the program folder, the non-numeric filter "abc" reads as
    // 0, and the missing LastSaveFilter keeps its default of 1.
    void readsIniAtCreation() {
        WriteAll(ini, "[DIALOGS]\nInitialDir=\nLastOpenDir=/o/\nLastOpenFilter=abc\n"
                      "LastOpenFile=/o/a.tsy\nLastSaveDir=/s/\nLastSaveFile=/s/b.tsy\n");
        auto d = make();
        QCOMPARE(d->strInitialDir(), ProgramFolder()); // empty reads as the default
        QCOMPARE(d->strLastOpenFolder(), QString("/o/"));
        QCOMPARE(d->lngLastOpenFilter(), 0); // "abc"
        QCOMPARE(d->strLastOpenFile(), QString("/o/a.tsy"));
        QCOMPARE(d->strLastSaveFolder(), QString("/s/"));
        QCOMPARE(d->lngLastSaveFilter(), 1); // missing
        QCOMPARE(d->strLastSaveFile(), QString("/s/b.tsy"));
        // Turning persistence off before d is destroyed means nothing is written back to the INI.
        d->blnUsePersistence(false);
    }

    // With persistence off the wrapper still reads the INI at creation. After a successful save it
    // leaves the file exactly as it found it.
    void persistenceOffWritesNothing() {
        const QString before = "[DIALOGS]\nInitialDir=/x/\nLastSaveFilter=4\n";
        WriteAll(ini, before);
        {
            auto d = make();
            QCOMPARE(d->strInitialDir(), QString("/x/"));
            QCOMPARE(d->lngLastSaveFilter(), 4);
            d->blnUsePersistence(false);
            host->choose({"/d/a.tsy"}, 2);
            d->strGetSaveFileName("");
        }
        QCOMPARE(ReadAll(ini), before);
    }

    void lastValuesSurviveTheNextRun() {
        {
            auto d = make();
            // Save runs before Open, so InitialDir ends at /o/: the latest successful dialog of
            // either kind sets it, and that is what the next run reads.
            host->choose({"/s/saved.tsy"}, 2);
            d->strGetSaveFileName("");
            host->choose({"/o/opened.tsy"}, 3);
            d->strGetOpenFileName("");
        }
        auto d = make();
        QCOMPARE(d->strInitialDir(), QString("/o/"));
        QCOMPARE(d->strLastOpenFolder(), QString("/o/"));
        QCOMPARE(d->lngLastOpenFilter(), 3);
        QCOMPARE(d->strLastOpenFile(), QString("/o/opened.tsy"));
        QCOMPARE(d->strLastSaveFolder(), QString("/s/"));
        QCOMPARE(d->lngLastSaveFilter(), 2);
        QCOMPARE(d->strLastSaveFile(), QString("/s/saved.tsy"));
        d->blnUsePersistence(false);
    }

    // Only Open asks for an existing file, multi-select reaches Open and New but not Save, and the
    // create prompt reaches only Save. Each kind has its own default title.
    void requestFields_data() {
        QTest::addColumn<Op>("op");
        QTest::addColumn<bool>("multi");
        QTest::addColumn<bool>("createPrompt");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("mustExist");
        QTest::addColumn<bool>("expectMulti");
        QTest::addColumn<bool>("expectPrompt");
        QTest::newRow("open") << Op::Open << false << true << "Select File(s) To Open" << true
                              << false << false;
        QTest::newRow("open multi")
            << Op::Open << true << false << "Select File(s) To Open" << true << true << false;
        QTest::newRow("new") << Op::New << false << false << "Select File To Open" << false << false
                             << false;
        QTest::newRow("new multi")
            << Op::New << true << false << "Select File To Open" << false << true << false;
        QTest::newRow("save") << Op::Save << true << false << "Save File" << false << false
                              << false;
        QTest::newRow("save prompt")
            << Op::Save << false << true << "Save File" << false << false << true;
    }
    void requestFields() {
        QFETCH(Op, op);
        QFETCH(bool, multi);
        QFETCH(bool, createPrompt);
        QFETCH(QString, title);
        QFETCH(bool, mustExist);
        QFETCH(bool, expectMulti);
        QFETCH(bool, expectPrompt);
        auto d = make();
        d->blnUsePersistence(false);
        QWidget owner;
        // The owner widget pointer is expected unchanged in the request.
        d->lngHWnd(&owner);
        d->blnAllowMultipleFileSelect(multi);
        d->blnCreatePrompt(createPrompt);
        d->strDefaultExt("tsy");
        // The first call uses the default title and filter, and the second runs after both are
        // set, so requests 0 and 1 show each case.
        Show(*d, op);
        d->strTitle("Load Game");
        d->strFilter("Tessary Saved Games (*.tsy)|*.tsy");
        Show(*d, op);

        const FileDialogRequest& plain = host->fileRequests.at(0);
        const FileDialogRequest& game = host->fileRequests.at(1);
        QCOMPARE(plain.title, title);
        QCOMPARE(game.title, QString("Load Game"));
        QCOMPARE(game.filter, Nuls("Tessary Saved Games (*.tsy)~*.tsy~~"));
        QCOMPARE(game.owner, &owner);
        QCOMPARE(game.fileMustExist, mustExist);
        QCOMPARE(game.multiSelect, expectMulti);
        QCOMPARE(game.createPrompt, expectPrompt);
    }

    // A single Open returns the full path and sets the last open folder (with a trailing slash),
    // file and filter. InitialDir moves to that folder. The save side, the count and the
    // single-name list stay untouched.
    void openSingleSelection() {
        auto d = make();
        host->choose({"/d/games/a.tsy"}, 2);
        QCOMPARE(d->strGetOpenFileName(""), QString("/d/games/a.tsy"));
        QCOMPARE(d->strLastOpenFolder(), QString("/d/games/"));
        QCOMPARE(d->strLastOpenFile(), QString("/d/games/a.tsy"));
        QCOMPARE(d->lngNumFilesSelected(), 0);
        QCOMPARE(d->lngLastOpenFilter(), 2);
        QCOMPARE(d->strInitialDir(), QString("/d/games/"));
        QCOMPARE(d->strLastSaveFolder(), ProgramFolder());
        QCOMPARE(d->fstrReturnSingleFileName(0), QString());

        // Single selection takes one path, even from a dialog that offers more.
        host->choose({"/e/x.tsy", "/e/y.tsy"});
        QCOMPARE(d->strGetOpenFileName(""), QString("/e/x.tsy"));
        // With multi-select off the count stays 0, even though the host offered two paths.
        QCOMPARE(d->lngNumFilesSelected(), 0);
        d->blnUsePersistence(false);
    }

    // With multi-select on, one chosen file still comes back as the full path and the count is 1.
    // The last open file keeps only the name, and the single-name list isn't filled for a one-file
    // choice.
    void openMultiSelectionOneFile() {
        auto d = make();
        d->blnAllowMultipleFileSelect(true);
        host->choose({"/d/games/a.tsy"}, 3);
        QCOMPARE(d->strGetNewFileName(""), QString("/d/games/a.tsy"));
        QCOMPARE(d->lngNumFilesSelected(), 1);
        QCOMPARE(d->strLastOpenFile(), QString("a.tsy"));
        QCOMPARE(d->strLastOpenFolder(), QString("/d/games/"));
        QCOMPARE(d->lngLastOpenFilter(), 3);
        QCOMPARE(d->fstrReturnSingleFileName(0), QString());
        d->blnUsePersistence(false);
    }

    // Several files return the names-only buffer (NUL-separated, double NUL at the end), and their
    // folder becomes the last open folder and InitialDir. fstrReturnSingleFileName rebuilds folder
    // plus name by index and gives empty past the filled entries.
    void openMultiSelectionThreeFiles() {
        {
            auto d = make();
            d->blnAllowMultipleFileSelect(true);
            host->choose({"/d/games/a.tsy", "/d/games/b.tsy", "/d/games/c.tsy"}, 2);
            QCOMPARE(d->strGetOpenFileName(""), Nuls("a.tsy~b.tsy~c.tsy~~"));
            QCOMPARE(d->lngNumFilesSelected(), 3);
            QCOMPARE(d->strLastOpenFolder(), QString("/d/games/"));
            QCOMPARE(d->strLastOpenFile(), Nuls("a.tsy~b.tsy~c.tsy~~"));
            QCOMPARE(d->fstrReturnSingleFileName(0), QString("/d/games/a.tsy"));
            QCOMPARE(d->fstrReturnSingleFileName(1), QString("/d/games/b.tsy"));
            QCOMPARE(d->fstrReturnSingleFileName(2), QString("/d/games/c.tsy"));
            QCOMPARE(d->fstrReturnSingleFileName(3), QString());
            QCOMPARE(d->strInitialDir(), QString("/d/games/"));
            QCOMPARE(host->fileRequests.first().multiSelect, true);

            // A later, smaller choice leaves the entries beyond it as they were.
            host->choose({"/e/x", "/e/y"});
            QCOMPARE(d->strGetOpenFileName(""), Nuls("x~y~~"));
            QCOMPARE(d->fstrReturnSingleFileName(0), QString("/e/x"));
            QCOMPARE(d->fstrReturnSingleFileName(1), QString("/e/y"));
            QCOMPARE(d->fstrReturnSingleFileName(2), QString("/d/games/c.tsy"));
            // A negative index and index 255 are both outside the list and read as empty.
            QCOMPARE(d->fstrReturnSingleFileName(-1), QString());
            QCOMPARE(d->fstrReturnSingleFileName(255), QString());
        }
        // The INI file keeps the first name of the list.
        QVERIFY(ReadAll(ini).contains("\nLastOpenFile=x\n"));
    }

    // The names buffer and the count both cover all 300 files. The single-name list holds only
    // indexes 0 to 254, so index 255 reads as empty.
    void manyFilesFillTheListUpTo255() {
        auto d = make();
        d->blnUsePersistence(false);
        d->blnAllowMultipleFileSelect(true);
        QStringList paths;
        for (int i = 0; i < 300; ++i)
            paths.append(QString("/m/%1").arg(i));
        host->choose(paths);
        const QString names = d->strGetOpenFileName("");
        // 300 short names still fit the 2048-character buffer.
        QCOMPARE(d->lngNumFilesSelected(), 300);
        QCOMPARE(DialogText::SplitNames(names).size(), 300);
        QCOMPARE(d->fstrReturnSingleFileName(254), QString("/m/254"));
        QCOMPARE(d->fstrReturnSingleFileName(255), QString());
    }

    void lastFolderOfUnusualPaths_data() {
        QTest::addColumn<Op>("op");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::newRow("open root") << Op::Open << "/a.tsy"
                                   << "/";
        QTest::newRow("open no separator") << Op::Open << "a.tsy"
                                           << "";
        QTest::newRow("save root") << Op::Save << "/a.tsy"
                                   << "/";
        QTest::newRow("save no separator") << Op::Save << "a.tsy"
                                           << "";
    }
    // A root path gives folder "/" and a bare name an empty folder. Either way the full path is
    // returned and kept as last file, and InitialDir takes the folder.
    void lastFolderOfUnusualPaths() {
        QFETCH(Op, op);
        QFETCH(QString, path);
        QFETCH(QString, folder);
        auto d = make();
        d->blnUsePersistence(false);
        host->choose({path});
        QCOMPARE(Show(*d, op), path);
        QCOMPARE(op == Op::Save ? d->strLastSaveFolder() : d->strLastOpenFolder(), folder);
        QCOMPARE(op == Op::Save ? d->strLastSaveFile() : d->strLastOpenFile(), path);
        QCOMPARE(d->strInitialDir(), folder);
        // The next dialog of the kind starts there; an empty folder means the home folder.
        d->strInitialDir("");
        // A cancelled dialog still sends a request, which is what lets the start folder be checked
        // here.
        host->cancel();
        Show(*d, op);
        QCOMPARE(host->fileRequests.last().startFolder,
                 folder.isEmpty() ? QDir::homePath() : folder);
    }

    void cancelKeepsLastValues_data() {
        QTest::addColumn<Op>("op");
        QTest::newRow("open") << Op::Open;
        QTest::newRow("new") << Op::New;
        QTest::newRow("save") << Op::Save;
    }
    // A success sets the last values, then a silent failure (code 2) and a cancel follow. Neither
    // changes them; the cancel resets the error code to 0 with the code-0 text, shows no box even
    // with messages on, and reuses filter index 2.
    void cancelKeepsLastValues() {
        QFETCH(Op, op);
        BoxRecorder boxes;
        auto d = make();
        d->blnUsePersistence(false);
        host->choose({"/d/a.tsy"}, 2);
        Show(*d, op);
        host->fail(2);
        d->blnShowErrorMessages(false);
        Show(*d, op);
        QCOMPARE(d->lngDialogError(), 2);
        d->blnShowErrorMessages(true);

        // InitialDir is moved away here, but after the cancel it reads /d/ again: the dialog sets
        // it from its kind's last folder even when nothing is chosen.
        d->strInitialDir("/elsewhere/");
        host->cancel();
        QCOMPARE(Show(*d, op), QString());
        QCOMPARE(host->fileRequests.last().filterIndex, 2);
        QCOMPARE(d->lngDialogError(), 0);
        QCOMPARE(d->strDialogError(), QString("General Codes Failure"));
        QVERIFY(boxes.boxes.isEmpty());
        const bool save = op == Op::Save;
        QCOMPARE(save ? d->strLastSaveFolder() : d->strLastOpenFolder(), QString("/d/"));
        QCOMPARE(save ? d->strLastSaveFile() : d->strLastOpenFile(), QString("/d/a.tsy"));
        QCOMPARE(save ? d->lngLastSaveFilter() : d->lngLastOpenFilter(), 2);
        QCOMPARE(d->strInitialDir(), QString("/d/"));
        QCOMPARE(d->lngNumFilesSelected(), 0);
    }

    // A failure code goes to lngDialogError and its text, the same one DialogErrorText gives, to
    // strDialogError. With messages on, one critical OK box titled DIALOG ERROR shows that text;
    // with them off no box appears.
    void failureShowsDialogErrorBox() {
        BoxRecorder boxes;
        auto d = make();
        d->blnUsePersistence(false);
        host->fail(2);
        QCOMPARE(d->strGetOpenFileName(""), QString());
        QCOMPARE(d->lngDialogError(), 2);
        QCOMPARE(d->strDialogError(), QString("Initialization Failure"));
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().text, QString("Initialization Failure"));
        QCOMPARE(boxes.boxes.first().title, QString("DIALOG ERROR"));
        QCOMPARE(boxes.boxes.first().style, MsgBoxStyle::Critical | MsgBoxStyle::OkOnly);

        d->blnShowErrorMessages(false);
        host->fail(0xFFFF);
        QCOMPARE(d->strGetSaveFileName(""), QString());
        QCOMPARE(d->lngDialogError(), 0xFFFF);
        QCOMPARE(d->strDialogError(), QString("Dialog Failure"));
        QCOMPARE(boxes.boxes.size(), 1);
    }

    // The caller's buffer size bounds the path: n + 2 characters for open, n for save.
    void fileNameBufferTooSmall_data() {
        QTest::addColumn<Op>("op");
        QTest::addColumn<int>("pathLength");
        QTest::addColumn<bool>("fits");
        QTest::newRow("open fits") << Op::Open << 11 << true;
        QTest::newRow("open too long") << Op::Open << 12 << false;
        QTest::newRow("save fits") << Op::Save << 9 << true;
        QTest::newRow("save too long") << Op::Save << 10 << false;
    }
    void fileNameBufferTooSmall() {
        QFETCH(Op, op);
        QFETCH(int, pathLength);
        QFETCH(bool, fits);
        BoxRecorder boxes;
        auto d = make();
        d->blnUsePersistence(false);
        d->lngMaxFileNameBuffer(10);
        // The path is a slash plus pathLength - 1 x's. With a buffer of 10, Open takes 11
        // characters but not 12, and Save takes 9 but not 10. Too long returns empty with code
        // 0x3003 and one box.
        const QString path = "/" + QString(pathLength - 1, 'x');
        host->choose({path});
        QCOMPARE(Show(*d, op), fits ? path : QString());
        QCOMPARE(d->lngDialogError(), fits ? 0 : 0x3003);
        QCOMPARE(boxes.boxes.size(), fits ? 0 : 1);
        if (!fits) QCOMPARE(boxes.boxes.first().text, QString("File Name/Title Buffer Too Small"));
    }

    // A set InitialDir, when it exists, is where the dialog starts; the chosen file's folder then
    // replaces it, with a trailing slash.
    void startFolderRules() {
        QTemporaryDir a, b, c;
        auto d = make();
        d->blnUsePersistence(false);
        d->strInitialDir(a.path());
        host->choose({b.filePath("x.tsy")});
        d->strGetOpenFileName("");
        QCOMPARE(host->fileRequests.last().startFolder, a.path());
        QCOMPARE(d->strInitialDir(), b.path() + "/");

        // Empty: each dialog in its own last folder.
        host->choose({c.filePath("y.tsy")});
        // InitialDir is emptied before each call because every success sets it again. Save has had
        // no success yet, so it starts in the program folder.
        d->strInitialDir("");
        d->strGetSaveFileName("");
        QCOMPARE(host->fileRequests.last().startFolder, ProgramFolder());
        d->strInitialDir("");
        d->strGetOpenFileName("");
        QCOMPARE(host->fileRequests.last().startFolder, b.path() + "/");
        d->strInitialDir("");
        d->strGetSaveFileName("");
        QCOMPARE(host->fileRequests.last().startFolder, c.path() + "/");

        // A folder that has gone falls back to the home folder.
        d->strInitialDir(a.filePath("gone"));
        d->strGetOpenFileName("");
        QCOMPARE(host->fileRequests.last().startFolder, QDir::homePath());
    }

    // The first host call throws, and the wrapper shows an Abort/Retry/Ignore box titled after the
    // operation, carrying an error number, the message and "N/A". Abort ends empty and keeps
    // InitialDir. Retry calls the host again, and that call succeeds. Ignore ends empty but sets
    // InitialDir to the INI's last open folder.
    void runtimeFailureBox_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("calls");
        QTest::addColumn<QString>("initialDir");
        QTest::newRow("abort") << int(MsgBoxResult::Abort) << "" << 1 << "/before/";
        QTest::newRow("retry") << int(MsgBoxResult::Retry) << "/d/a.tsy" << 2 << "/d/";
        QTest::newRow("ignore") << int(MsgBoxResult::Ignore) << "" << 1 << "/last/";
    }
    void runtimeFailureBox() {
        QFETCH(int, answer);
        QFETCH(QString, result);
        QFETCH(int, calls);
        QFETCH(QString, initialDir);
        BoxRecorder boxes;
        boxes.answers = {answer};
        // A last open folder different from InitialDir lets the Ignore row show which of the two
        // ends up in InitialDir.
        WriteAll(ini, "[DIALOGS]\nLastOpenDir=/last/\n");
        auto d = make();
        d->blnUsePersistence(false);
        d->strInitialDir("/before/");
        int count = 0;
        // The counter makes only the first call throw, so a Retry can succeed on the second and
        // calls shows how many attempts ran.
        host->onFile = [&](const FileDialogRequest& r) {
            if (++count == 1) throw std::runtime_error("boom");
            return FileDialogAnswer{true, 0, {"/d/a.tsy"}, r.filterIndex};
        };
        QCOMPARE(d->strGetOpenFileName(""), result);
        QCOMPARE(count, calls);
        QCOMPARE(d->strInitialDir(), initialDir);
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().text, QString("Error #: 5\r\nboom\r\nN/A"));
        QCOMPARE(boxes.boxes.first().title, QString("GET_OPEN_FILE_NAME_ERROR"));
        QCOMPARE(boxes.boxes.first().style, MsgBoxStyle::Critical | MsgBoxStyle::AbortRetryIgnore);
    }

    // Each operation has its own box title, the number and message come from the exception type,
    // and a DialogRuntimeError carries its own code and text. Five Abort answers are queued,
    // though only four boxes appear.
    void runtimeFailureTitles() {
        BoxRecorder boxes;
        boxes.answers = {MsgBoxResult::Abort, MsgBoxResult::Abort, MsgBoxResult::Abort,
                         MsgBoxResult::Abort, MsgBoxResult::Abort};
        auto d = make();
        d->blnUsePersistence(false);
        host->onFile = [](const auto&) -> FileDialogAnswer { throw std::bad_alloc(); };
        host->onColor = [](const auto&) -> ColorDialogAnswer {
            throw DialogRuntimeError(-3, "odd");
        };
        host->onFont = []() -> FontDialogAnswer { throw std::out_of_range("x"); };
        d->lngColor(0x123456);

        QCOMPARE(d->strGetNewFileName(""), QString());
        QCOMPARE(d->strGetSaveFileName(""), QString());
        // A failed colour dialog returns -1 and leaves lngColor at the value set before.
        QCOMPARE(d->lngChooseColor(0), -1);
        QCOMPARE(d->blnChooseFont(), false);
        QCOMPARE(d->lngColor(), 0x123456);

        QCOMPARE(boxes.boxes.size(), 4);
        QCOMPARE(boxes.boxes[0].title, QString("GET_OPEN_FILE_NAME_ERROR"));
        QCOMPARE(boxes.boxes[0].text, QString("Error #: 7\r\nOut of memory\r\nN/A"));
        QCOMPARE(boxes.boxes[1].title, QString("GET_SAVE_FILE_NAME_ERROR"));
        QCOMPARE(boxes.boxes[2].title, QString("CHOOSE COLOR ERROR"));
        QCOMPARE(boxes.boxes[2].text, QString("Error #:-3\r\nodd\r\nN/A"));
        QCOMPARE(boxes.boxes[3].title, QString("CHOOSE_FONT_ERROR"));
        QCOMPARE(boxes.boxes[3].text, QString("Error #: 9\r\nSubscript out of range\r\nN/A"));

        // Without messages the operation ends at once, quietly.
        d->blnShowErrorMessages(false);
        d->strInitialDir("/kept/");
        QCOMPARE(d->strGetOpenFileName(""), QString());
        // On this quiet exit InitialDir is left as it was.
        QCOMPARE(d->strInitialDir(), QString("/kept/"));
        QCOMPARE(d->lngChooseColor(0), -1);
        QCOMPARE(boxes.boxes.size(), 4);
    }

    // Unlike the file, colour and font calls, page setup and print don't catch host exceptions:
    // they reach the caller.
    void pageSetupAndPrintLetFailuresThrough() {
        auto d = make();
        d->blnUsePersistence(false);
        host->onPageSetup = [](const PageSetup&) -> PageSetupAnswer {
            throw std::runtime_error("x");
        };
        host->onPrint = []() -> PrintDialogAnswer { throw std::runtime_error("x"); };
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, d->blnPageSetup());
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, d->blnPrintDialog());
    }

    // A cancel returns -1, keeps lngColor and resets the error to 0 without a box. The request
    // starts from the argument, not from lngColor, and the custom table starts with these sixteen
    // values.
    void colorDialog() {
        BoxRecorder boxes;
        auto d = make();
        d->blnUsePersistence(false);
        d->lngColor(0x112233);
        QCOMPARE(d->lngChooseColor(0x0000FF), -1);
        QCOMPARE(d->lngColor(), 0x112233);
        QCOMPARE(d->lngDialogError(), 0);
        QCOMPARE(d->strDialogError(), QString("General Codes Failure"));
        QVERIFY(boxes.boxes.isEmpty());
        QCOMPARE(host->colorRequests.first().initialColor, 0x0000FF);
        const std::array<int32_t, 16> initial = {
            0x000000, 0xFFFFFF, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00,
            0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
        QVERIFY(host->colorRequests.first().customColors == initial);

        // The user's custom colours stay for the next dialog; OK hands back the colour.
        host->onColor = [](const ColorDialogRequest& r) {
            ColorDialogAnswer a{true, 0, 0x445566, r.customColors};
            a.customColors[3] = 0x010203;
            return a;
        };
        QCOMPARE(d->lngChooseColor(0), 0x445566);
        QCOMPARE(d->lngColor(), 0x445566);
        // This third call shows that the custom table the host changed comes back in the next
        // request.
        d->lngChooseColor(0);
        QCOMPARE(host->colorRequests.last().customColors[3], 0x010203);
    }

    void fontResults_data() {
        QTest::addColumn<int>("tenths");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("style");
        QTest::newRow("9.5 regular") << 95 << false << false << 10 << "";
        QTest::newRow("10.5 bold") << 105 << true << false << 10 << "Bold";
        QTest::newRow("12.5 italic") << 125 << false << true << 12 << "Italic";
        QTest::newRow("0.5 bold italic") << 5 << true << true << 10 << "Bold Italic";
    }
    // The face name is cut at its first NUL. Size follows FontSizeFromTenths, so 5 tenths gives
    // 10. The style text and the type bits 0x100 and 0x200 follow bold and italic.
    void fontResults() {
        QFETCH(int, tenths);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(int, size);
        QFETCH(QString, style);
        auto d = make();
        d->blnUsePersistence(false);
        host->onFont = [&] {
            return FontDialogAnswer{true, 0,    tenths, QString("Serif") + Nul + "junk",
                                    0x10, bold, italic};
        };
        QVERIFY(d->blnChooseFont());
        QCOMPARE(d->lngFontSize(), size);
        QCOMPARE(d->strFontFaceName(), QString("Serif"));
        QCOMPARE(d->lngFontColor(), 0x10);
        QCOMPARE(d->blnIsFontBold(), bold);
        QCOMPARE(d->blnIsFontItalic(), italic);
        QCOMPARE(d->strFontStyle(), style);
        QCOMPARE(bool(d->lngFontType() & 0x100), bold);
        QCOMPARE(bool(d->lngFontType() & 0x200), italic);

        // An answer with default fields returns false with error 0, and the values from the
        // earlier choice stay.
        host->onFont = [] { return FontDialogAnswer{}; };
        QVERIFY(!d->blnChooseFont());
        QCOMPARE(d->lngFontSize(), size);
        QCOMPARE(d->strFontStyle(), style);
        QCOMPARE(d->lngDialogError(), 0);
    }

    // Margins and minimums set on the wrapper go into the request, and the page values the host
    // returns are stored and sent in the next request. A false answer leaves the stored margins
    // alone although it carries other values.
    void pageSetupTwiceInARow() {
        auto d = make();
        d->blnUsePersistence(false);
        d->intLeftMargin(750);
        d->intMinMarginTop(100);
        host->onPageSetup = [](const PageSetup& p) {
            PageSetup out = p;
            out.topMargin = 1000;
            out.paperWidth = 8268;
            out.paperHeight = 11693;
            return PageSetupAnswer{true, 0, out};
        };
        QVERIFY(d->blnPageSetup());
        QCOMPARE(host->pageRequests.first().leftMargin, 750);
        QCOMPARE(host->pageRequests.first().minTop, 100);
        QCOMPARE(d->intTopMargin(), 1000);
        QCOMPARE(d->lngPaperWidth(), 8268);
        QCOMPARE(d->lngPaperHeight(), 11693);

        QVERIFY(d->blnPageSetup());
        QCOMPARE(host->pageRequests.last().topMargin, 1000);
        QCOMPARE(host->pageRequests.last().leftMargin, 750);
        QCOMPARE(host->pageRequests.last().paperWidth, 8268);

        host->onPageSetup = [](const PageSetup& p) {
            PageSetup out = p;
            out.topMargin = 1;
            return PageSetupAnswer{false, 0, out};
        };
        QVERIFY(!d->blnPageSetup());
        QCOMPARE(d->intTopMargin(), 1000);
    }

    // Before onPrint is set the print dialog reports false and shows no box. A true answer passes
    // through, and a failure code shows one box with its text.
    void printAndFolder() {
        BoxRecorder boxes;
        auto d = make();
        d->blnUsePersistence(false);
        QVERIFY(!d->blnPrintDialog());
        QVERIFY(boxes.boxes.isEmpty());
        host->onPrint = [] { return PrintDialogAnswer{true, 0}; };
        QVERIFY(d->blnPrintDialog());
        host->onPrint = [] { return PrintDialogAnswer{false, 0xFFFF}; };
        QVERIFY(!d->blnPrintDialog());
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().text, QString("Dialog Failure"));

        // The folder browser reports nothing, also when it gives nothing back.
        QCOMPARE(d->fstrBrowseForFolder(nullptr), QString());
        host->onFolder = [] { return QString("/chosen"); };
        QCOMPARE(d->fstrBrowseForFolder(nullptr), QString("/chosen"));
        // Each browse uses the title "Select Folder". Neither browse changes lngDialogError, which
        // still holds 0xFFFF from the print failure, nor shows a box.
        QCOMPARE(host->folderTitles, QStringList({"Select Folder", "Select Folder"}));
        QCOMPARE(d->lngDialogError(), 0xFFFF);
        QCOMPARE(boxes.boxes.size(), 1);
    }
};

// QTEST_MAIN creates a full application object, which the QWidget owner in requestFields needs.
QTEST_MAIN(DialogsTest)
#include "dialogs_wrapper.moc"
