/*
 * Tests GetSet and SaveSet, which keep settings in an INI file under the XDG config folder: how a
 * key path becomes section and key, which defaults get written, the case of returned text, how
 * values round-trip and how writes reach the disk. Each case gets a new temporary folder in init,
 * and the helpers read that file through QSettings or as raw bytes, apart from the code under
 * test.
 */
#include "services/modGetSet.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

// Every case runs on a fresh, real INI file in its own XDG config folder.
class GetSetTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> config;

    // What the file holds, read independently of the code under test.
    QVariant stored(const QString& section, const QString& key) {
        QSettings ini(SettingsFilePath(), QSettings::IniFormat);
        return ini.value(section + '/' + key);
    }
    QString rawFile() {
        QFile f(SettingsFilePath());
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll());
    }
    void writeRawFile(const QByteArray& text) {
        QDir().mkpath(QFileInfo(SettingsFilePath()).absolutePath());
        QFile f(SettingsFilePath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

  private slots:
    // Runs before every case; replacing the unique_ptr deletes the previous folder, so no case
    // sees another's writes.
    void init() {
        config = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", config->path().toLocal8Bit());
    }

    void fileFollowsXdgConfigHome() {
        QCOMPARE(SettingsFilePath(), config->path() + "/Tessary/Tessary.ini");
    }

    // Only the exact, case-sensitive prefixes "ScreenPos/" and "Data/" choose a section, and only
    // the first is removed; any other path, the empty one included, is a key in Options, so
    // "ScreenPos/Data/x" becomes section ScreenPos, key Data/x.
    void splitKey_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::newRow("screen pos") << "ScreenPos/Top"
                                    << "ScreenPos"
                                    << "Top";
        QTest::newRow("data") << "Data/LastSavedName"
                              << "Data"
                              << "LastSavedName";
        QTest::newRow("options") << "Volume"
                                 << "Options"
                                 << "Volume";
        QTest::newRow("only one prefix removed") << "ScreenPos/Data/x"
                                                 << "ScreenPos"
                                                 << "Data/x";
        QTest::newRow("data then screen pos") << "Data/ScreenPos/x"
                                              << "Data"
                                              << "ScreenPos/x";
        QTest::newRow("prefix case differs") << "data/0"
                                             << "Options"
                                             << "data/0";
        QTest::newRow("screenpos case differs") << "Screenpos/Left"
                                                << "Options"
                                                << "Screenpos/Left";
        QTest::newRow("prefix without slash") << "ScreenPos"
                                              << "Options"
                                              << "ScreenPos";
        QTest::newRow("empty") << ""
                               << "Options"
                               << "";
    }
    void splitKey() {
        QFETCH(QString, path);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QCOMPARE(SplitKey(path), (SettingsKey{section, key}));
    }

    // Only a non-empty default is written: "True" is stored as given and returned lowercased,
    // while the empty Data defaults store nothing and no [Data] section appears.
    void firstRunWritesNonEmptyDefaultsOnly() {
        QCOMPARE(GetSet("ShowOptions", "True", ""), QString("true"));
        QCOMPARE(stored("Options", "ShowOptions").toString(), QString("True"));
        QCOMPARE(GetSet("Data/LastSavedName", "", "KeepCaps"), QString());
        QCOMPARE(GetSet("Data/3", "", "KeepCaps"), QString());
        QVERIFY(!stored("Data", "LastSavedName").isValid());
        QVERIFY(!stored("Data", "3").isValid());
        QVERIFY(!rawFile().contains("[Data]"));
    }

    // Only the exact flag "KeepCaps" returns the stored text unchanged; an empty, differently
    // cased or other flag lowercases it. The default "False" is unused because a value is stored.
    void keepCapsFlag_data() {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("result");
        QTest::newRow("none") << ""
                              << "true";
        QTest::newRow("KeepCaps") << "KeepCaps"
                                  << "TRUE";
        QTest::newRow("keepcaps") << "keepcaps"
                                  << "true";
        QTest::newRow("other") << "x"
                               << "true";
    }
    void keepCapsFlag() {
        QFETCH(QString, flag);
        QFETCH(QString, result);
        SaveSet("ShowOptions", "TRUE");
        QCOMPARE(GetSet("ShowOptions", "False", flag), result);
        QCOMPARE(stored("Options", "ShowOptions").toString(), QString("TRUE"));
    }

    // The default is stored in the caller's case; without KeepCaps "1250,Bombastic" comes back as
    // "1250,bombastic".
    void defaultWrittenInCallersCaseReturnedPerFlag() {
        QCOMPARE(GetSet("Data/0", "1250,Bombastic", ""), QString("1250,bombastic"));
        QCOMPARE(stored("Data", "0").toString(), QString("1250,Bombastic"));
        QCOMPARE(GetSet("Data/1", "12000,Funk", "KeepCaps"), QString("12000,Funk"));
    }

    // A saved empty string counts as no value, so the default 75 is returned and written over it.
    void storedEmptyBehavesAsAbsent() {
        SaveSet("Volume", "");
        QCOMPARE(GetSet("Volume", "75", ""), QString("75"));
        QCOMPARE(stored("Options", "Volume").toString(), QString("75"));
    }

    // A single blank is not empty, so it is kept and returned instead of the default.
    void storedBlankIsAValue() {
        SaveSet("Skin", " ");
        QCOMPARE(GetSet("Skin", "1", ""), QString(" "));
        QCOMPARE(stored("Options", "Skin").toString(), QString(" "));
    }

    void saveSetPlacesKeysInSections() {
        SaveSet("Data/LastSavedName", "Ada Lovelace");
        SaveSet("Volume", "40");
        SaveSet("ScreenPos/Top", "2250");
        SaveSet("ScreenPos/Data/x", "odd");
        QCOMPARE(stored("Data", "LastSavedName").toString(), QString("Ada Lovelace"));
        QCOMPARE(stored("Options", "Volume").toString(), QString("40"));
        QCOMPARE(stored("ScreenPos", "Top").toString(), QString("2250"));
        QCOMPARE(stored("ScreenPos", "Data/x").toString(), QString("odd"));
        QVERIFY(rawFile().contains("[ScreenPos]"));
        QCOMPARE(GetSet("Data/LastSavedName", "", "KeepCaps"), QString("Ada Lovelace"));
        QCOMPARE(GetSet("Data/LastSavedName", "", ""), QString("ada lovelace"));
    }

    // Each row holds characters that INI files or QSettings treat specially, such as commas,
    // quotes, backslashes, a leading @, semicolons, equals signs, non-ASCII text and outer blanks;
    // with KeepCaps each must come back exactly as saved.
    void valuesComeBackAsStoredText_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("comma") << "1250,bombastic";
        QTest::newRow("several commas") << "1,2,3";
        QTest::newRow("quote and backslash") << "say \"hi\" \\ there";
        QTest::newRow("leading at sign") << "@Variant(x)";
        QTest::newRow("semicolon and equals") << "a;b=c";
        QTest::newRow("non-ASCII") << QString::fromUtf8("Zoë ✓");
        QTest::newRow("surrounding blanks") << "  padded  ";
    }
    void valuesComeBackAsStoredText() {
        QFETCH(QString, value);
        SaveSet("Data/0", value);
        QCOMPARE(GetSet("Data/0", "x", "KeepCaps"), value);
    }

    // A row typed by hand into the file, without quotes, reads as the text.
    void handTypedCommaValue() {
        // Unquoted commas typed by hand read back as one string, not as a list.
        writeRawFile("[Data]\n0=1250,bombastic\n1=12000,Funk,Alicious\n");
        QCOMPARE(GetSet("Data/0", "", "KeepCaps"), QString("1250,bombastic"));
        QCOMPARE(GetSet("Data/1", "", "KeepCaps"), QString("12000,Funk,Alicious"));
    }

    void saveReplacesAndKeepsOtherKeys() {
        SaveSet("Volume", "10");
        SaveSet("Skin", "0");
        SaveSet("Volume", "20");
        QCOMPARE(GetSet("Volume", "75", ""), QString("20"));
        QCOMPARE(GetSet("Skin", "1", ""), QString("0"));
    }

    // Each write reaches the disk before the call returns, and leaves no
    // temporary file behind.
    void writeIsOnDiskAtOnce() {
        SaveSet("Clickring", "0");
        QVERIFY(rawFile().contains("Clickring=0"));
        const QStringList files = QDir(QFileInfo(SettingsFilePath()).absolutePath())
                                      .entryList(QDir::Files | QDir::Hidden);
        // Hidden files are listed too, so a lock or temporary file left in the folder would fail
        // this.
        QCOMPARE(files, QStringList{"Tessary.ini"});
    }

    void unwritableStoreIsIgnored() {
        // The config "folder" is a plain file: nothing can be created there.
        QFile blocker(config->filePath("Tessary"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        SaveSet("Volume", "10");
        QCOMPARE(GetSet("ShowOptions", "True", ""), QString("true"));
    }

    // The Setting table supplies defaults: row 1 comes back as "12000,funkalicious", row 5 has
    // none and writes nothing, and a caller's "2400" replaces the table's default for
    // ScreenPosLeft. ScreenPosMaximized returns "false" yet is stored as "False".
    void keyTableDefaultsThroughGetSet() {
        QCOMPARE(GetSet(Setting::ShowOptions), QString("true"));
        QCOMPARE(GetSet(Setting::Volume), QString("75"));
        QCOMPARE(GetSet(Setting::ScreenPosMaximized), QString("false"));
        QCOMPARE(GetSet(Setting::HighScoreRows[1]), QString("12000,funkalicious"));
        QCOMPARE(GetSet(Setting::HighScoreRows[5]), QString());
        QCOMPARE(GetSet(Setting::ScreenPosLeft, "2400"), QString("2400"));
        QCOMPARE(stored("ScreenPos", "Left").toString(), QString("2400"));
        QCOMPARE(stored("ScreenPos", "Maximized").toString(), QString("False"));
        QVERIFY(!stored("Data", "5").isValid());
    }

    // A game killed while it wrote may leave the lock file empty; restarted at once, the first
    // write must not freeze the window until the lock is 30 s old.
    void writeAfterAKilledWriterDoesNotWaitForItsLock() {
        SaveSet("Volume", "10");
        QFile lock(SettingsFilePath() + ".lock");
        QVERIFY(lock.open(QIODevice::WriteOnly));
        // The lock is left empty and dated five seconds back, as a killed writer would leave it.
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-5),
                                 QFileDevice::FileModificationTime));
        lock.close();
        std::atomic<bool> written = false;
        // The write runs on its own thread so the test can poll for it; waiting until the lock is
        // 30 s old would take about 25 s, longer than the 15 s allowed.
        std::thread writer([&] {
            SaveSet("Volume", "20");
            written = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(written, 15000);
        writer.join();
        QCOMPARE(GetSet("Volume", "", ""), QString("20"));
    }
};

QTEST_APPLESS_MAIN(GetSetTest)
#include "services_getset.moc"
