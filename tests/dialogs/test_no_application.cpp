// Without a QApplication no dialog can be shown: every dialog fails with
// 65535 "Dialog Failure" and the program goes on.
#include "dialogs/clsDIALOGS.h"
#include "services/MessageBox.h"

#include <QtTest>

class NoApplicationTest : public QObject {
    Q_OBJECT

    QTemporaryDir config;
    QStringList boxes;

  private slots:
    void initTestCase() {
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        SetMsgBoxHandler([this](const QString& text, int, const QString& title) {
            boxes.append(title + ": " + text);
            return MsgBoxResult::Ok;
        });
    }

    void everyDialogFails() {
        clsDIALOGS d;
        QCOMPARE(d.strGetOpenFileName(""), QString());
        QCOMPARE(d.lngDialogError(), 0xFFFF);
        QCOMPARE(d.strDialogError(), QString("Dialog Failure"));
        QCOMPARE(d.strGetSaveFileName(""), QString());
        QCOMPARE(d.lngChooseColor(0), -1);
        QVERIFY(!d.blnChooseFont());
        QVERIFY(!d.blnPageSetup());
        QVERIFY(!d.blnPrintDialog());
        QCOMPARE(d.fstrBrowseForFolder(nullptr), QString());
        QCOMPARE(boxes.size(), 6);
        for (const QString& box : boxes)
            QCOMPARE(box, QString("DIALOG ERROR: Dialog Failure"));
    }

    // The INI file is still written at the end.
    void iniFileWithoutApplication() {
        { clsDIALOGS d; }
        QVERIFY(QFile::exists(config.filePath("dialogs_noapp.ini")));
    }
};

QTEST_GUILESS_MAIN(NoApplicationTest)
#include "test_no_application.moc"
