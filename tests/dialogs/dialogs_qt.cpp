// The real Qt dialogs, driven offscreen the way a user would: the test waits
// for the modal dialog, looks at what it shows, picks and closes it.
#include "dialogs/QtDialogHost.h"
#include "dialogs/clsDIALOGS.h"
#include "services/MessageBox.h"

#include <QtTest>

#include <QAbstractButton>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>

#include <functional>

namespace {
// Separates file names in multi-select results; the list ends with a second NUL.
const QChar Nul(0);

// Runs `act` on the next modal dialog of type T once it is shown.
template <typename T> void WhenShown(std::function<void(T*)> act) {
    // Parented to qApp so the timer outlives this call. It polls every 10 ms because the dialog's
    // exec blocks the test, while timers still fire inside the modal loop; it must be set up
    // before the call that opens the dialog.
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        // Keeps polling while another kind of modal widget is active or the dialog is not yet
        // visible.
        if (!dialog || !dialog->isVisible()) return;
        // Stopped before act so that act runs only once, even if it starts nested event loops of
        // its own.
        timer->stop();
        timer->deleteLater();
        act(dialog);
    });
    timer->start();
}

// As the dialog's own OK button does (QFileDialog keeps its override protected).
void Accept(QDialog* dialog) {
    // accept is virtual in QDialog, so calling through the base reaches QFileDialog's override.
    dialog->accept();
}

// Types into the dialog's file name field, as a user does.
void Type(QFileDialog* dialog, const QString& text) {
    // QVERIFY here returns only from Type, not from the test.
    auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(edit);
    // Typing happens with the field focused; without focus the dialog lets
    // its list selection overwrite the field.
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    // Sets the text directly rather than sending key events.
    edit->setText(text);
}

// Opening for writing creates an empty file; QFile closes it when it goes out of scope.
void Touch(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}
} // namespace

class QtDialogsTest : public QObject {
    Q_OBJECT

    QTemporaryDir config;
    QTemporaryDir games;
    // Restarted for each test and fires after 10 seconds.
    QTimer watchdog;
    // Set by the watchdog and checked in cleanup, so a closed-by-force dialog still fails its
    // test.
    bool stuck = false;

  private slots:
    void initTestCase() {
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        Touch(games.filePath("a.tsy"));
        Touch(games.filePath("b.txt"));
        Touch(games.filePath("c.tsy"));
        // A dialog that does not close as planned would hang the run: close it
        // and fail the test instead.
        watchdog.setInterval(10000);
        connect(&watchdog, &QTimer::timeout, this, [this] {
            stuck = true;
            // Loops because modal widgets can be stacked, such as a message box over a file
            // dialog; closing each one lets its exec return.
            while (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        // A message box that no test expects becomes a warning instead of a blocking box.
        SetMsgBoxHandler([](const QString& text, int, const QString& title) {
            qWarning() << "unexpected box" << title << text;
            return MsgBoxResult::Ok;
        });
    }
    void init() {
        stuck = false;
        watchdog.start();
    }
    void cleanup() {
        watchdog.stop();
        QVERIFY2(!stuck, "a dialog stayed open");
    }

    // The filter string pairs a description with a pattern, separated by "|", giving two filters.
    void openDialogPicksAFile() {
        clsDIALOGS d;
        d.blnUsePersistence(false);
        d.strTitle("Load Game");
        d.strInitialDir(games.path());
        d.strFilter("Text Files (*.txt)|*.txt|Tessary Saved Games (*.tsy)|*.tsy");

        QString title, folder, selectedFilter;
        QStringList filters;
        // Both start with values the dialog must not report, so the compares fail if the callback
        // never ran.
        QFileDialog::FileMode mode = QFileDialog::AnyFile;
        bool native = true;
        WhenShown<QFileDialog>([&](QFileDialog* dialog) {
            title = dialog->windowTitle();
            folder = dialog->directory().absolutePath();
            filters = dialog->nameFilters();
            selectedFilter = dialog->selectedNameFilter();
            mode = dialog->fileMode();
            native = !dialog->testOption(QFileDialog::DontUseNativeDialog);
            // Picking the second filter makes lngLastOpenFilter 2, counted from 1; the dialog
            // opened on the first.
            dialog->selectNameFilter(filters.at(1));
            dialog->selectFile(games.filePath("a.tsy"));
            Accept(dialog);
        });
        QCOMPARE(d.strGetOpenFileName(""), games.filePath("a.tsy"));
        QCOMPARE(title, QString("Load Game"));
        QCOMPARE(folder, games.path());
        QCOMPARE(filters.size(), 2);
        QCOMPARE(selectedFilter, QString("Text Files (*.txt)"));
        QCOMPARE(mode, QFileDialog::ExistingFile);
        QVERIFY(!native);
        QCOMPARE(d.lngLastOpenFilter(), 2);
        // Folders are stored with a trailing slash, and the initial folder follows the last open
        // folder.
        QCOMPARE(d.strLastOpenFolder(), games.path() + "/");
        QCOMPARE(d.strInitialDir(), games.path() + "/");
        QCOMPARE(d.lngDialogError(), 0);
    }

    void openDialogCancelled() {
        clsDIALOGS d;
        d.blnUsePersistence(false);
        // On cancel the error code stays 0 while the error text still reads "General Codes
        // Failure", and the initial folder falls back to the last open folder.
        const QString lastFolder = d.strLastOpenFolder();
        d.strInitialDir(games.path());
        WhenShown<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
        QCOMPARE(d.strGetOpenFileName(""), QString());
        QCOMPARE(d.lngDialogError(), 0);
        QCOMPARE(d.strDialogError(), QString("General Codes Failure"));
        QCOMPARE(d.strInitialDir(), lastFolder);
    }

    void openDialogSeveralFiles() {
        clsDIALOGS d;
        d.blnUsePersistence(false);
        d.blnAllowMultipleFileSelect(true);
        d.strInitialDir(games.path());
        QFileDialog::FileMode mode = QFileDialog::AnyFile;
        WhenShown<QFileDialog>([&](QFileDialog* dialog) {
            mode = dialog->fileMode();
            // The file dialog splits a list of quoted names into several files.
            Type(dialog, "\"a.tsy\" \"c.tsy\"");
            Accept(dialog);
        });
        // Returns bare names separated by NUL and ending in a double NUL;
        // fstrReturnSingleFileName(1) joins the folder with the second name, counting from 0.
        QCOMPARE(d.strGetOpenFileName(""), QString("a.tsy") + Nul + "c.tsy" + Nul + Nul);
        QCOMPARE(mode, QFileDialog::ExistingFiles);
        QCOMPARE(d.lngNumFilesSelected(), 2);
        QCOMPARE(d.fstrReturnSingleFileName(1), games.filePath("c.tsy"));
    }

    // The save dialog never asks about replacing a file: the caller does.
    void saveDialogOverExistingFileAsksNothing() {
        // a.tsy exists, yet the dialog returns it with no overwrite question.
        clsDIALOGS d;
        d.blnUsePersistence(false);
        d.strInitialDir(games.path());
        d.strFilter("Tessary Saved Games (*.tsy)|*.tsy");
        QString title;
        QFileDialog::AcceptMode accept = QFileDialog::AcceptOpen;
        WhenShown<QFileDialog>([&](QFileDialog* dialog) {
            title = dialog->windowTitle();
            accept = dialog->acceptMode();
            Type(dialog, "a.tsy");
            Accept(dialog);
        });
        QCOMPARE(d.strGetSaveFileName(""), games.filePath("a.tsy"));
        QCOMPARE(title, QString("Save File"));
        QCOMPARE(accept, QFileDialog::AcceptSave);
        QCOMPARE(d.strLastSaveFolder(), games.path() + "/");
    }

    void saveDialogAsksBeforeCreating() {
        clsDIALOGS d;
        d.blnUsePersistence(false);
        // With the create prompt on, answering No to the question keeps the dialog open; Yes lets
        // it return the name.
        d.blnCreatePrompt(true);
        d.strInitialDir(games.path());
        QString question;
        bool stillOpenAfterNo = false;
        WhenShown<QFileDialog>([&](QFileDialog* dialog) {
            Type(dialog, "new.tsy");
            // First No: the dialog stays; then Yes.
            WhenShown<QMessageBox>([&](QMessageBox* box) {
                question = box->text();
                box->button(QMessageBox::No)->click();
            });
            Accept(dialog);
            stillOpenAfterNo = dialog->isVisible();
            // Registered only after the first Accept has returned, so this callback answers the
            // second question.
            WhenShown<QMessageBox>(
                [](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
            Accept(dialog);
        });
        QCOMPARE(d.strGetSaveFileName(""), games.filePath("new.tsy"));
        QVERIFY(stillOpenAfterNo);
        QVERIFY(question.contains("new.tsy"));
        QVERIFY(question.contains("Do you want to create it?"));
        // The dialog only returns the name; the file is never created.
        QVERIFY(!QFile::exists(games.filePath("new.tsy")));
    }

    void newFileDialogTakesAMissingFile() {
        clsDIALOGS d;
        d.blnUsePersistence(false);
        d.strInitialDir(games.path());
        QString title;
        WhenShown<QFileDialog>([&](QFileDialog* dialog) {
            title = dialog->windowTitle();
            Type(dialog, "fresh.tsy");
            Accept(dialog);
        });
        // A name that does not exist yet is accepted, under the title "Select File To Open".
        QCOMPARE(d.strGetNewFileName(""), games.filePath("fresh.tsy"));
        QCOMPARE(title, QString("Select File To Open"));
    }

    // Several new files: existing ones and names that do not exist yet.
    void newFileDialogTakesSeveralNames() {
        // Starts as NoSelection, so the compare fails if the callback returns early.
        QAbstractItemView::SelectionMode viewMode = QAbstractItemView::NoSelection;
        clsDIALOGS d;
        d.blnUsePersistence(false);
        d.blnAllowMultipleFileSelect(true);
        d.strInitialDir(games.path());
        WhenShown<QFileDialog>([&](QFileDialog* dialog) {
            Type(dialog, "\"a.tsy\" \"later.tsy\"");
            Accept(dialog);
        });
        QCOMPARE(d.strGetNewFileName(""), QString("a.tsy") + Nul + "later.tsy" + Nul + Nul);
        QCOMPARE(d.lngNumFilesSelected(), 2);
        QCOMPARE(d.fstrReturnSingleFileName(1), games.filePath("later.tsy"));

        // Picked in the list, as a user does with Ctrl and the mouse.
        WhenShown<QFileDialog>([&](QFileDialog* dialog) {
            auto* view = dialog->findChild<QListView*>("listView");
            auto* model = view ? qobject_cast<QFileSystemModel*>(view->model()) : nullptr;
            // Returning here leaves the dialog open until the watchdog closes it and fails the
            // test.
            if (!model) return;
            viewMode = view->selectionMode();
            // QFileSystemModel fills in folder entries asynchronously, so the test waits until
            // c.tsy has an index.
            QTRY_VERIFY(model->index(games.filePath("c.tsy")).isValid());
            for (const char* name : {"a.tsy", "c.tsy"})
                view->selectionModel()->select(model->index(games.filePath(name)),
                                               QItemSelectionModel::Select |
                                                   QItemSelectionModel::Rows);
            Accept(dialog);
        });
        // Picking files in the list gives the same NUL-separated form as typing their names.
        QCOMPARE(d.strGetNewFileName(""), QString("a.tsy") + Nul + "c.tsy" + Nul + Nul);
        QCOMPARE(viewMode, QAbstractItemView::ExtendedSelection);
        QCOMPARE(d.fstrReturnSingleFileName(0), games.filePath("a.tsy"));
        QCOMPARE(d.fstrReturnSingleFileName(1), games.filePath("c.tsy"));
    }

    void colorDialog() {
        clsDIALOGS d;
        d.blnUsePersistence(false);
        QColor shown, custom2;
        WhenShown<QColorDialog>([&](QColorDialog* dialog) {
            shown = dialog->currentColor();
            custom2 = QColorDialog::customColor(2);
            QColorDialog::setCustomColor(5, QColor(9, 8, 7));
            dialog->setCurrentColor(QColor(1, 2, 3));
            Accept(dialog);
        });
        // Colours are passed as 0x00BBGGRR: 0x00FF8040 opens as red 0x40, green 0x80, blue 0xFF,
        // and the picked (1,2,3) comes back as 0x030201.
        QCOMPARE(d.lngChooseColor(0x00FF8040), 0x030201);
        QCOMPARE(shown, QColor(0x40, 0x80, 0xFF));
        // The test expects custom slot 2 to hold pure red when the dialog opens.
        QCOMPARE(custom2, QColor(255, 0, 0));

        // The custom colour set by the user comes back in the next dialog.
        QColor custom5;
        WhenShown<QColorDialog>([&](QColorDialog* dialog) {
            custom5 = QColorDialog::customColor(5);
            dialog->reject();
        });
        // Slot 5 is overwritten between the dialogs, so the check below shows the wrapper restored
        // the user's colour itself.
        QColorDialog::setCustomColor(5, Qt::white);
        // A cancelled pick returns -1 while lngColor keeps the last accepted colour.
        QCOMPARE(d.lngChooseColor(0), -1);
        QCOMPARE(custom5, QColor(9, 8, 7));
        QCOMPARE(d.lngColor(), 0x030201);
    }

    void fontDialog() {
        clsDIALOGS d;
        d.blnUsePersistence(false);
        QFont chosen;
        WhenShown<QFontDialog>([&](QFontDialog* dialog) {
            QFont font = dialog->currentFont();
            font.setPointSize(12);
            dialog->setCurrentFont(font);
            chosen = dialog->currentFont();
            Accept(dialog);
        });
        QVERIFY(d.blnChooseFont());
        QCOMPARE(d.lngFontSize(), chosen.pointSize());
        QCOMPARE(d.strFontFaceName(), chosen.family());
        // A font counts as bold at DemiBold weight or heavier.
        QCOMPARE(d.blnIsFontBold(), chosen.weight() >= QFont::DemiBold);
    }

    void pageSetupKeepsTheLayout() {
        clsDIALOGS d;
        d.blnUsePersistence(false);
        d.intLeftMargin(1000);
        d.intTopMargin(750);
        WhenShown<QPageSetupDialog>([](QPageSetupDialog* dialog) { Accept(dialog); });
        // Accepting unchanged keeps the margins set above; the rest come from the default layout.
        QVERIFY(d.blnPageSetup());
        QCOMPARE(d.lngPaperWidth(), 8500);
        QCOMPARE(d.lngPaperHeight(), 11000);
        QCOMPARE(d.intLeftMargin(), 1000);
        QCOMPARE(d.intTopMargin(), 750);
        QCOMPARE(d.intRightMargin(), 500);
        QCOMPARE(d.intMinMarginLeft(), 250);

        WhenShown<QPageSetupDialog>([](QPageSetupDialog* dialog) { dialog->reject(); });
        // Cancelling returns false and records no error code.
        QVERIFY(!d.blnPageSetup());
        QCOMPARE(d.lngDialogError(), 0);
    }

    void printDialog() {
        clsDIALOGS d;
        d.blnUsePersistence(false);
        WhenShown<QPrintDialog>([](QPrintDialog* dialog) { Accept(dialog); });
        QVERIFY(d.blnPrintDialog());
        WhenShown<QPrintDialog>([](QPrintDialog* dialog) { dialog->reject(); });
        QVERIFY(!d.blnPrintDialog());
        QCOMPARE(d.lngDialogError(), 0);
    }

    void folderBrowser() {
        clsDIALOGS d;
        d.blnUsePersistence(false);
        QString title;
        WhenShown<QFileDialog>([&](QFileDialog* dialog) {
            title = dialog->windowTitle();
            dialog->setDirectory(games.path());
            Accept(dialog);
        });
        // The folder comes back without a trailing slash, and a cancelled browse returns an empty
        // string.
        QCOMPARE(d.fstrBrowseForFolder(nullptr), games.path());
        QCOMPARE(title, QString("Select Folder"));
        WhenShown<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
        QCOMPARE(d.fstrBrowseForFolder(nullptr), QString());
    }
};

// QTEST_MAIN creates the QApplication that widgets need.
QTEST_MAIN(QtDialogsTest)
#include "dialogs_qt.moc"
