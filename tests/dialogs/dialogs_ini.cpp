/*
 * Unit tests for the DialogIni profile helpers and for clsDIALOGS's INI round trip. Each test
 * writes an INI file into a temporary folder, calls ReadIniString, ReadIniLong or WriteIniSection,
 * and compares either the value read or the file's exact bytes. cleanup removes t.ini after every
 * test, so no test sees another's file. The byte-level cases check that rewriting a section
 * changes only the lines of the keys being written and keeps everything else, including non-UTF-8
 * text and CRLF line ends.
 */
#include "dialogs/DialogIni.h"
#include "dialogs/clsDIALOGS.h"

#include <QtTest>

#include <unistd.h>

using namespace DialogIni;

namespace {
// Yields an empty string when the file cannot be opened.
QString ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Raw bytes without decoding, needed because the Latin-1 text below is not valid UTF-8.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& content) {
    QFile file(path);
    // QVERIFY returns only from this helper, so the calling test goes on after a failed open.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Text of other programs need not be UTF-8: "José" and "Müller" in Latin-1 below.
const QByteArray Jose = "Jos\xe9";
const QByteArray Mueller = "M\xfcller";
} // namespace

class DialogIniTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString file() const { return dir.filePath("t.ini"); }

  private slots:
    void cleanup() { QFile::remove(file()); }

    void pathIsConfigFolderAndExecutableName() {
        QTemporaryDir config;
        // IniFilePath takes its folder from XDG_CONFIG_HOME and its file name from the test
        // executable, dialogs_ini.
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        QCOMPARE(IniFilePath(), config.path() + "/dialogs_ini.ini");
        QCOMPARE(ProgramFolder(), QCoreApplication::applicationDirPath());
    }

    void readsTextValues() {
        // Covers the lookup rules the test expects: section and key match case-insensitively,
        // spaces around key and value are trimmed, the first InitialDir wins over /second, and the
        // same key in [Other] is ignored.
        WriteAll(file(), "; comment\n[Other]\nInitialDir=/wrong\n\n[dialogs]\n"
                         "  initialdir =  /games/  \nLastOpenFile=\nLong=" +
                             QByteArray(300, 'x') + "\nInitialDir=/second\n");
        QCOMPARE(ReadIniString(file(), "DIALOGS", "InitialDir", "def"), QString("/games/"));
        // An empty value counts as missing and gives the default.
        QCOMPARE(ReadIniString(file(), "DIALOGS", "LastOpenFile", "def"), QString("def"));
        QCOMPARE(ReadIniString(file(), "DIALOGS", "Missing", "def"), QString("def"));
        // The 300-character value comes back cut to 249 characters.
        QCOMPARE(ReadIniString(file(), "DIALOGS", "Long", "def"), QString(249, 'x'));
        QCOMPARE(ReadIniString(dir.filePath("none.ini"), "DIALOGS", "InitialDir", "def"),
                 QString("def"));
    }

    void readsNumberValues() {
        // Only leading digits count: "abc" and an empty value give 0, not the default, and "12px"
        // gives 12; only a missing key gives the default.
        WriteAll(file(), "[DIALOGS]\nA=abc\nB=3\nC=\nD=12px\r\n");
        QCOMPARE(ReadIniLong(file(), "DIALOGS", "A", 1), 0);
        QCOMPARE(ReadIniLong(file(), "DIALOGS", "B", 1), 3);
        QCOMPARE(ReadIniLong(file(), "DIALOGS", "C", 1), 0);
        QCOMPARE(ReadIniLong(file(), "DIALOGS", "D", 1), 12);
        QCOMPARE(ReadIniLong(file(), "DIALOGS", "Missing", 1), 1);
    }

    void writesSectionInGivenOrder() {
        // Keys are written in the given order, not sorted; an empty value still gets its "Mid="
        // line.
        const KeyValues values = {{"Zeta", "1"}, {"Alpha", "two"}, {"Mid", ""}};
        QVERIFY(WriteIniSection(file(), "DIALOGS", values));
        QCOMPARE(ReadAll(file()), QString("[DIALOGS]\nZeta=1\nAlpha=two\nMid=\n"));
    }

    // Rewriting keeps other sections and foreign keys, replaces ours once, in order.
    void rewriteKeepsTheRest() {
        // zeta matches Zeta case-insensitively and is dropped; our keys go to the top of the
        // section in the given order, Own is kept after them, and the blank line before [Last]
        // survives.
        WriteAll(file(), "[First]\nx=1\n\n[DIALOGS]\nAlpha=old\nOwn=keep\nzeta=old\n\n"
                         "[Last]\ny=2\n");
        QVERIFY(WriteIniSection(file(), "DIALOGS", {{"Zeta", "new"}, {"Alpha", "new"}}));
        QCOMPARE(ReadAll(file()), QString("[First]\nx=1\n\n[DIALOGS]\nZeta=new\nAlpha=new\n"
                                          "Own=keep\n\n[Last]\ny=2\n"));
    }

    void appendsSectionToOtherContent() {
        // The file has no final line end; the writer adds one plus a blank separator line before
        // the new section.
        WriteAll(file(), "[First]\nx=1");
        QVERIFY(WriteIniSection(file(), "DIALOGS", {{"A", "1"}}));
        QCOMPARE(ReadAll(file()), QString("[First]\nx=1\n\n[DIALOGS]\nA=1\n"));
    }

    // Text goes up to its first NUL; a line break would smuggle in keys of its own.
    void valuesAreCutAtNulAndLineBreaks() {
        // Names is cut at its first NUL, giving "a"; Path and Other are cut at their line breaks,
        // so "InitialDir=/etc" never becomes a key, as the read below confirms.
        QVERIFY(WriteIniSection(file(), "DIALOGS",
                                {{"Names", QString("a") + QChar(0) + "b" + QChar(0) + QChar(0)},
                                 {"Path", "/x\nInitialDir=/etc"},
                                 {"Other", "/y\r\nz"}}));
        QCOMPARE(ReadAll(file()), QString("[DIALOGS]\nNames=a\nPath=/x\nOther=/y\n"));
        QCOMPARE(ReadIniString(file(), "DIALOGS", "InitialDir", "def"), QString("def"));
    }

    void createsMissingFolder() {
        // The missing folders a and b are created on the way.
        const QString nested = dir.filePath("a/b/t.ini");
        QVERIFY(WriteIniSection(nested, "DIALOGS", {{"A", "1"}}));
        QCOMPARE(ReadIniLong(nested, "DIALOGS", "A", 0), 1);
    }

    void unwritableFileReportsFalse() {
        // Root ignores the permission bits, so the write would succeed and the check would be
        // meaningless.
        if (geteuid() == 0) QSKIP("root writes anywhere");
        QTemporaryDir locked;
        // Read and execute only, so no file can be created in the folder.
        QFile::setPermissions(locked.path(), QFile::ReadOwner | QFile::ExeOwner);
        QVERIFY(!WriteIniSection(locked.filePath("t.ini"), "DIALOGS", {{"A", "1"}}));
        // Write permission is restored so QTemporaryDir can delete the folder.
        QFile::setPermissions(locked.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Only the lines of our keys change: every other byte, in our section or another, stays,
    // whatever its encoding and line ends. Our own values are UTF-8.
    void rewriteKeepsEveryOtherByte_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        // Our two keys in the order given, with the path as UTF-8 bytes.
        const QByteArray ours = "InitialDir=/new\nLastSaveFile=/home/zo\xc3\xab/a.tsy\n";
        QByteArray oursCrlf = ours;
        // The CRLF form is expected wherever the file uses CRLF.
        oursCrlf.replace("\n", "\r\n");
        QTest::newRow("LF") << "[Other]\nName=" + Jose +
                                   "\n\n[dialogs]\ninitialdir=/old\nOwn=" + Mueller +
                                   "\nLastSaveFile=/" + Jose + "\n\n[Last]\nz=\xff\n"
                            << "[Other]\nName=" + Jose + "\n\n[dialogs]\n" + ours +
                                   "Own=" + Mueller + "\n\n[Last]\nz=\xff\n";
        // LastSaveFile is missing before and is added right after InitialDir, with CRLF like the
        // rest of the file.
        QTest::newRow("CRLF") << "[Other]\r\nName=" + Jose +
                                     "\r\n\r\n[DIALOGS]\r\nInitialDir=/old\r\nOwn=" + Mueller +
                                     "\r\n\r\n[Last]\r\nz=\xff\r\n"
                              << "[Other]\r\nName=" + Jose + "\r\n\r\n[DIALOGS]\r\n" + oursCrlf +
                                     "Own=" + Mueller + "\r\n\r\n[Last]\r\nz=\xff\r\n";
        // The replaced LastSaveFile line had no line end; once it is dropped, Own's CRLF ends the
        // file, and our lines use CRLF.
        QTest::newRow("mixed ends, none at the last line")
            << "; " + Jose + "\r\n[DIALOGS]\nOwn=" + Mueller + "\r\nLastSaveFile=/old"
            << "; " + Jose + "\r\n[DIALOGS]\n" + oursCrlf + "Own=" + Mueller + "\r\n";
        // The kept foreign key stays last and keeps its missing line end.
        QTest::newRow("foreign key last, without line end")
            << "[DIALOGS]\nInitialDir=/old\nOwn=" + Mueller
            << "[DIALOGS]\n" + ours + "Own=" + Mueller;
        // The appended section follows the file's CRLF ends and a blank separator line.
        QTest::newRow("section added after other text")
            << "[Other]\r\nName=" + Jose
            << "[Other]\r\nName=" + Jose + "\r\n\r\n[DIALOGS]\r\n" + oursCrlf;
        // A header with no line end gets one before our keys.
        QTest::newRow("section header last") << "[Other]\nName=" + Jose + "\n[DIALOGS]"
                                             << "[Other]\nName=" + Jose + "\n[DIALOGS]\n" + ours;
    }
    void rewriteKeepsEveryOtherByte() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        WriteAll(file(), before);
        QVERIFY(WriteIniSection(
            file(), "DIALOGS",
            {{"InitialDir", "/new"}, {"LastSaveFile", QString::fromUtf8("/home/zoë/a.tsy")}}));
        QCOMPARE(ReadBytes(file()), after);
        // The value is read back decoded as UTF-8.
        QCOMPARE(ReadIniString(file(), "DIALOGS", "LastSaveFile", ""),
                 QString::fromUtf8("/home/zoë/a.tsy"));
    }

    // The wrapper's whole run, read at creation and written at the end, leaves the rest alone.
    void wholeRunKeepsEveryOtherByte() {
        // The scope below builds a clsDIALOGS, which reads the file, and destroys it, which writes
        // the file again.
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        const QByteArray other = "[Other]\r\nName=" + Jose + "\r\n\r\n";
        const QByteArray dialogs = "[DIALOGS]\r\nInitialDir=/games\r\nLastOpenDir=/games\r\n"
                                   "LastOpenFilter=2\r\nLastOpenFile=/games/a.tsy\r\n"
                                   "LastSaveDir=/saves\r\nLastSaveFilter=1\r\n"
                                   "LastSaveFile=/saves/b.tsy\r\n";
        const QByteArray foreign = "Own=" + Mueller + "\r\n";
        WriteAll(IniFilePath(), other + dialogs + foreign);
        {
            clsDIALOGS d;
            QCOMPARE(d.strLastSaveFile(), QString("/saves/b.tsy"));
        }
        // The values are unchanged, so the rewritten file must match byte for byte.
        QCOMPARE(ReadBytes(IniFilePath()), other + dialogs + foreign);
    }

    void nonAsciiPathsRoundTrip() {
        const QString path = QString::fromUtf8("/home/zoë/Spiele/ü.tsy");
        QVERIFY(WriteIniSection(file(), "DIALOGS", {{"LastSaveFile", path}}));
        QCOMPARE(ReadIniString(file(), "DIALOGS", "LastSaveFile", ""), path);
    }
};

// GUI-less main: these tests only touch files.
QTEST_GUILESS_MAIN(DialogIniTest)
#include "dialogs_ini.moc"
