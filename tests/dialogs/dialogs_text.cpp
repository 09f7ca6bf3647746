/*
 * Table-driven QtTest cases pin down the pure text helpers in DialogText, with no dialog involved.
 * Bar-separated filters become NUL-separated buffers and then Qt name filters. Paths split into
 * folder and name, and multi-select buffers are built and read back. Error codes map to texts,
 * tenths of a point round to font sizes, and leading numbers are parsed with clamping. Each _data
 * slot declares columns and rows, and its partner slot fetches one row at a time with QFETCH and
 * compares one call.
 */
#include "dialogs/DialogText.h"

#include <QtTest>

using namespace DialogText;

namespace {
// Tables write NUL as '~'.
QString Nuls(QString text) {
    // Every '~' becomes DialogText's Nul, so the expected buffers in the rows stay readable; a
    // literal tilde can't be expressed in them.
    return text.replace(QChar('~'), Nul);
}
} // namespace

class DialogTextTest : public QObject {
    Q_OBJECT

  private slots:
    void filterConversion_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("game filter")
            << "Tessary Saved Games (*.tsy)|*.tsy" << Nuls("Tessary Saved Games (*.tsy)~*.tsy~~");
        // Each bar becomes NUL and two NULs are appended unless the text already ends in two. So
        // one trailing bar gives three NULs, empty text gives just two, and "A|*.a||" stays as it
        // is.
        QTest::newRow("trailing bar gives three NULs")
            << "Text (*.txt)|*.txt|" << Nuls("Text (*.txt)~*.txt~~~");
        QTest::newRow("empty") << "" << Nuls("~~");
        QTest::newRow("already ends with two") << "A|*.a||" << Nuls("A~*.a~~");
        QTest::newRow("two entries") << "A|*.a|B|*.b;*.c" << Nuls("A~*.a~B~*.b;*.c~~");
    }
    void filterConversion() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(DialogFilterFromText(text), expected);
    }

    void qtNameFiltersKeepEntryOrder() {
        // Each description/pattern pair becomes "description (patterns)": ';' turns into a space
        // and *.* into *. The description is kept as given even when it already shows the
        // patterns.
        QCOMPARE(QtNameFilters(DialogFilterFromText("Saved (*.tsy)|*.tsy|All Files (*.*)|*.*|"
                                                    "Pictures|*.png;*.BMP")),
                 QStringList(
                     {"Saved (*.tsy) (*.tsy)", "All Files (*.*) (*)", "Pictures (*.png *.BMP)"}));
        QVERIFY(QtNameFilters(DialogFilterFromText("")).isEmpty());
        // The double NUL after an empty pattern ends the list.
        QCOMPARE(QtNameFilters(DialogFilterFromText("A||B|*.b")), QStringList({"A ()"}));
    }

    void pathParts_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        // The folder keeps its trailing slash and the name is what follows the last '/'. So a path
        // ending in '/' has an empty name, and one without '/' has an empty folder.
        QTest::newRow("nested") << "/home/p/games/a.tsy"
                                << "/home/p/games/"
                                << "a.tsy";
        QTest::newRow("root") << "/a.tsy"
                              << "/"
                              << "a.tsy";
        QTest::newRow("no separator") << "a.tsy"
                                      << ""
                                      << "a.tsy";
        QTest::newRow("folder") << "/home/p/"
                                << "/home/p/"
                                << "";
    }
    void pathParts() {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QCOMPARE(FolderOfPath(path), folder);
        QCOMPARE(FileNameOfPath(path), name);
    }

    void stripAndReplace() {
        // StripAtNull cuts at the first NUL. ReplaceChar swaps each character of the second
        // argument for the character at the same position in the third, so '|' becomes '-' and 'x'
        // becomes 'y'. An empty search set changes nothing.
        QCOMPARE(StripAtNull(Nuls("abc~def~")), QString("abc"));
        QCOMPARE(StripAtNull("abc"), QString("abc"));
        QCOMPARE(ReplaceChar("a|b|c", "|x", "-y"), QString("a-b-c"));
        QCOMPARE(ReplaceChar("a|b", "", "-"), QString("a|b"));
    }

    // The buffer a dialog leaves and what the wrapper reads back out of it.
    void fileBuffers_data() {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QString>("buffer");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("names");
        // One path gives the path plus a double NUL. Several paths give the folder and each name,
        // each NUL-terminated, plus one more NUL. Read as multi-select, the one-file buffer yields
        // the whole path with '/' added as folder, and a lone NUL as names.
        QTest::newRow("one file") << QStringList{"/d/a.tsy"} << Nuls("/d/a.tsy~~") << 1
                                  << "/d/a.tsy/" << Nuls("~");
        QTest::newRow("three files") << QStringList{"/d/a", "/d/b", "/d/c"} << Nuls("/d~a~b~c~~")
                                     << 3 << "/d/" << Nuls("a~b~c~~");
        QTest::newRow("two in root")
            << QStringList{"/a", "/b"} << Nuls("/~a~b~~") << 2 << "/" << Nuls("a~b~~");
    }
    void fileBuffers() {
        QFETCH(QStringList, paths);
        QFETCH(QString, buffer);
        QFETCH(int, count);
        QFETCH(QString, folder);
        QFETCH(QString, names);
        QCOMPARE(FileBufferOf(paths), buffer);
        QCOMPARE(CountSelectedFiles(buffer), count);
        QCOMPARE(MultiSelectFolder(buffer), folder);
        QCOMPARE(MultiSelectNames(buffer), names);
    }

    // Text without a double NUL counts as one file and has no multi-select folder. SplitNames
    // stops at the first empty entry, so "x" after the double NUL is dropped.
    void countWithoutDoubleNul() {
        QCOMPARE(CountSelectedFiles("/d/a"), 1);
        QCOMPARE(CountSelectedFiles(Nuls("~~")), 0);
        QCOMPARE(MultiSelectFolder("/d/a"), QString());
        QCOMPARE(SplitNames(Nuls("a~b~~x~")), QStringList({"a", "b"}));
    }

    void errorTexts_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        // Codes 0 to 12 and some codes from 0x3000 up have texts; 13, -1 and any other unlisted
        // code read as Unknown Error.
        QTest::newRow("cancel") << 0 << "General Codes Failure";
        QTest::newRow("init") << 2 << "Initialization Failure";
        QTest::newRow("last low") << 12 << "Register Message Failure";
        QTest::newRow("gap") << 13 << "Unknown Error";
        QTest::newRow("dialog") << 0xFFFF << "Dialog Failure";
        QTest::newRow("file codes") << 0x3000 << "File Name Codes Error";
        QTest::newRow("invalid name") << 0x3002 << "Invalid File Name";
        QTest::newRow("buffer") << 0x3003 << "File Name/Title Buffer Too Small";
        QTest::newRow("negative") << -1 << "Unknown Error";
    }
    void errorTexts() {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(DialogErrorText(code), text);
    }

    void fontSizeRounding_data() {
        QTest::addColumn<int>("tenths");
        QTest::addColumn<int>("points");
        // Exact halves go to the even neighbour (9.5 and 10.5 both give 10), other fractions round
        // to nearest. Values under 10 tenths, here 5 and 0, give 10 points, while exactly 10
        // tenths gives 1.
        QTest::newRow("9.5 to even 10") << 95 << 10;
        QTest::newRow("10.5 to even 10") << 105 << 10;
        QTest::newRow("12.5 to even 12") << 125 << 12;
        QTest::newRow("11.5 to even 12") << 115 << 12;
        QTest::newRow("12.6 up") << 126 << 13;
        QTest::newRow("12.4 down") << 124 << 12;
        QTest::newRow("below 10 is 100") << 5 << 10;
        QTest::newRow("zero") << 0 << 10;
        QTest::newRow("1.0 point") << 10 << 1;
    }
    void fontSizeRounding() {
        QFETCH(int, tenths);
        QFETCH(int, points);
        QCOMPARE(FontSizeFromTenths(tenths), points);
    }

    void leadingNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        // Leading blanks are skipped, a minus sign is honoured, and parsing stops at the first
        // non-digit. Text with no digits gives 0, and values beyond int clamp to INT_MAX or
        // INT_MIN.
        QTest::newRow("digits") << "3" << 3;
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("trailing text") << "12abc" << 12;
        QTest::newRow("leading blanks") << "  7" << 7;
        QTest::newRow("negative") << "-4" << -4;
        QTest::newRow("huge") << "99999999999" << 2147483647;
        QTest::newRow("huge negative") << "-99999999999" << int(-2147483647 - 1);
    }
    void leadingNumber() {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(LeadingDecimalNumber(text), value);
    }
};

QTEST_GUILESS_MAIN(DialogTextTest)
#include "dialogs_text.moc"
