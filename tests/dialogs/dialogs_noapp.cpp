// Without a QApplication no dialog and no message box can be shown: every dialog fails with
// 65535 "Dialog Failure", the box's text goes to the warning output, and the program goes on.
// No message-box hook here: the real box is what used to abort the program.
#include "dialogs/clsDIALOGS.h"

#include <QtTest>

class NoApplicationTest : public QObject {
    Q_OBJECT

    QTemporaryDir config;

    static void expectBox() { QTest::ignoreMessage(QtWarningMsg, "DIALOG ERROR: Dialog Failure"); }

  private slots:
    void initTestCase() { qputenv("XDG_CONFIG_HOME", config.path().toUtf8()); }

    void everyDialogFails() {
        clsDIALOGS d;
        expectBox();
        QCOMPARE(d.strGetSaveFileName(""), QString());
        QCOMPARE(d.lngDialogError(), 0xFFFF);
        QCOMPARE(d.strDialogError(), QString("Dialog Failure"));
        expectBox();
        QCOMPARE(d.strGetOpenFileName(""), QString());
        QCOMPARE(d.lngDialogError(), 0xFFFF);
        expectBox();
        QCOMPARE(d.lngChooseColor(0), -1);
        expectBox();
        QVERIFY(!d.blnChooseFont());
        expectBox();
        QVERIFY(!d.blnPageSetup());
        expectBox();
        QVERIFY(!d.blnPrintDialog());
        QCOMPARE(d.fstrBrowseForFolder(nullptr), QString());
    }

    // With messages off nothing is shown, and the failure is still recorded.
    void failsQuietlyWithMessagesOff() {
        clsDIALOGS d;
        d.blnShowErrorMessages(false);
        QTest::failOnWarning(QRegularExpression(".*"));
        QCOMPARE(d.strGetSaveFileName(""), QString());
        QCOMPARE(d.lngDialogError(), 0xFFFF);
    }

    // The INI file is still written at the end.
    void iniFileWithoutApplication() {
        { clsDIALOGS d; }
        QVERIFY(QFile::exists(config.filePath("dialogs_noapp.ini")));
    }
};

QTEST_GUILESS_MAIN(NoApplicationTest)
#include "dialogs_noapp.moc"
