/*
 * Checks the number helpers and the key-code mapping. TextValue reads a leading number with a
 * point as its decimal separator and must give the same value under "C" and under a comma locale.
 * inEachLocale doubles each table for that purpose, and ENTER_LOCALE switches both the C and the
 * Qt locale for one test, skipping the test when the locale is missing. RoundHalfEven and
 * WholeValue round ties to even, and WholeValue clamps at the qlonglong range. KeyCodeOf turns a
 * Qt key and its modifiers, or a key event, into classic numeric codes, and ShiftStateOf turns
 * modifiers into a number.
 */
#include "services/KeyCodes.h"
#include "services/Numbers.h"

#include <QtTest>

#include <clocale>
#include <limits>

namespace {
// Stored numbers are written with a point in every locale, so they must read back the same
// under one whose decimal separator is a comma.
const char* const CommaLocale = "de_DE.UTF-8";

// Runs the rest of a test case under the named C and Qt locale, and restores "C" afterwards.
class LocaleScope {
  public:
    // The Qt locale is built from the name without its encoding part, so "de_DE.UTF-8" gives
    // "de_DE"; Qt's default is changed only when the C locale could be set.
    explicit LocaleScope(const QByteArray& name) {
        m_ok = std::setlocale(LC_ALL, name.constData()) != nullptr;
        if (m_ok) QLocale::setDefault(QLocale(QString::fromLatin1(name).section(u'.', 0, 0)));
    }
    // Restores "C" even when the constructor failed, so one test never leaves its locale to the
    // next.
    ~LocaleScope() {
        std::setlocale(LC_ALL, "C");
        QLocale::setDefault(QLocale::c());
    }
    bool ok() const { return m_ok; }

  private:
    bool m_ok = false;
};

// Every row of a table once under "C" and once under the comma locale.
template <typename AddRows> void inEachLocale(AddRows addRows) {
    // Each locale adds the full set of rows. The factory names a row "locale: name" and fills the
    // locale column first, so callers stream only the remaining columns.
    for (const QByteArray& locale : {QByteArray("C"), QByteArray(CommaLocale)})
        addRows([locale](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(QString("%1: %2").arg(locale, name))) << locale;
        });
}
} // namespace

// A macro rather than a function, because QSKIP must return from the test function itself and the
// scope must last to the end of that function.
#define ENTER_LOCALE(name)                                                                         \
    LocaleScope scope(name);                                                                       \
    if (!scope.ok())                                                                               \
        QSKIP(qPrintable(QString("the %1 locale is not installed here (scripts/setup.sh "          \
                                 "generates it)")                                                  \
                             .arg(name)));

class NumbersTest : public QObject {
    Q_OBJECT
  private slots:
    // The comma locale really is one: otherwise its rows below would prove nothing.
    void commaLocaleWritesAComma() {
        ENTER_LOCALE(CommaLocale);
        // Both the C library and Qt must report a comma.
        QCOMPARE(QString(std::localeconv()->decimal_point), QString(","));
        QCOMPARE(QLocale().decimalPoint(), QString(","));
    }

    void textValue_data() {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        inEachLocale([](auto row) {
            row("decimal") << "95.5" << 95.5;
            row("stored volume") << "37.5" << 37.5;
            // Blanks between digits are skipped, so "12 0" reads as 120.
            row("blank inside digits") << "12 0" << 120.0;
            row("leading blanks and tab") << "  \t42" << 42.0;
            row("no number") << "abc" << 0.0;
            row("empty") << "" << 0.0;
            row("negative") << "-3" << -3.0;
            row("negative fraction") << "-0.25" << -0.25;
            row("sign then blank") << "- 3" << -3.0;
            row("plus sign") << "+7" << 7.0;
            // Reading stops at the first character that cannot continue the number, and a comma is
            // never taken as a separator, even in the comma locale.
            row("trailing text") << "1250,bombastic" << 1250.0;
            row("comma ends the number") << "1,5" << 1.0;
            row("second point ends") << "1.2.3" << 1.2;
            row("point first") << ".5" << 0.5;
            row("point last") << "5." << 5.0;
            row("sign alone") << "-" << 0.0;
            // A sign counts only before the digits, so "--3" has no number and gives 0.
            row("second sign ends") << "5-3" << 5.0;
            row("two signs") << "--3" << 0.0;
            row("letters then digits") << "x12" << 0.0;
            // Four hundred nines overflow a double and give infinity, while four hundred zeros
            // before the 1 underflow to zero.
            row("beyond double") << QString(400, u'9') << qInf();
            row("below double") << "-0." + QString(400, u'0') + "1" << 0.0;
        });
    }
    void textValue() {
        QFETCH(QByteArray, locale);
        QFETCH(QString, text);
        QFETCH(double, value);
        ENTER_LOCALE(locale);
        QCOMPARE(TextValue(text), value);
    }

    void roundHalfEven_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<qlonglong>("whole");
        // Ties go to the even neighbour: 2.5 to 2, 3.5 to 4, and -2.5 to -2. Values off the tie
        // round to the nearest whole number.
        QTest::newRow("2.5") << 2.5 << 2LL;
        QTest::newRow("3.5") << 3.5 << 4LL;
        QTest::newRow("12496.5") << 12496.5 << 12496LL;
        QTest::newRow("0.5") << 0.5 << 0LL;
        QTest::newRow("-2.5") << -2.5 << -2LL;
        QTest::newRow("-3.5") << -3.5 << -4LL;
        QTest::newRow("below half") << 2.49 << 2LL;
        QTest::newRow("above half") << 2.51 << 3LL;
        // 5 x 1.33 = 6.65 gives 7, and 75 x 1.33 = 99.75 gives 100.
        QTest::newRow("knob 5 x 1.33") << 5 * 1.33 << 7LL;
        QTest::newRow("knob 50 x 1.33") << 50 * 1.33 << 66LL;
        QTest::newRow("knob 75 x 1.33") << 75 * 1.33 << 100LL;
    }
    void roundHalfEven() {
        QFETCH(double, value);
        QFETCH(qlonglong, whole);
        QCOMPARE(RoundHalfEven(value), whole);
    }

    void wholeValueOfStoredText_data() {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qlonglong>("whole");
        inEachLocale([](auto row) {
            // WholeValue reads the text like TextValue and then rounds half to even, so 74.5 gives
            // 74 and 37.5 gives 38.
            row("half to even, down") << "74.5" << 74LL;
            row("half to even, up") << "37.5" << 38LL;
            row("above half") << "37.51" << 38LL;
            row("blank inside") << " 7 5" << 75LL;
            row("junk") << "junk" << 0LL;
            // Thirty nines lie beyond qlonglong and clamp to its maximum.
            row("beyond the range") << QString(30, u'9') << std::numeric_limits<qlonglong>::max();
        });
    }
    void wholeValueOfStoredText() {
        QFETCH(QByteArray, locale);
        QFETCH(QString, text);
        QFETCH(qlonglong, whole);
        ENTER_LOCALE(locale);
        QCOMPARE(WholeValue(text), whole);
    }

    void keyCodes_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("code");
        const int none = Qt::NoModifier;
        const int pad = Qt::KeypadModifier;
        const int shift = Qt::ShiftModifier;
        QTest::newRow("Return") << int(Qt::Key_Return) << none << 13;
        // Return and keypad Enter share the code 13.
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << pad << 13;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << none << 27;
        QTest::newRow("Space") << int(Qt::Key_Space) << none << 32;
        QTest::newRow("Left") << int(Qt::Key_Left) << none << 37;
        QTest::newRow("Up") << int(Qt::Key_Up) << none << 38;
        QTest::newRow("Right") << int(Qt::Key_Right) << none << 39;
        QTest::newRow("Down") << int(Qt::Key_Down) << none << 40;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << none << 46;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << 8;
        QTest::newRow("0") << int(Qt::Key_0) << none << 48;
        QTest::newRow("9") << int(Qt::Key_9) << none << 57;
        // Shift+1 arrives as Key_Exclam and still gives the code of the 1 key, 49.
        QTest::newRow("shift 1 (!)") << int(Qt::Key_Exclam) << shift << 49;
        QTest::newRow("A") << int(Qt::Key_A) << none << 65;
        // Letters give their upper-case code with or without Shift.
        QTest::newRow("shift N") << int(Qt::Key_N) << shift << 78;
        QTest::newRow("O") << int(Qt::Key_O) << none << 79;
        QTest::newRow("X") << int(Qt::Key_X) << none << 88;
        QTest::newRow("Y") << int(Qt::Key_Y) << none << 89;
        QTest::newRow("Z") << int(Qt::Key_Z) << none << 90;
        // With the keypad modifier, digits move to 96 through 105 and minus to 109, while keypad
        // Home gives 36.
        QTest::newRow("keypad 0") << int(Qt::Key_0) << pad << 96;
        QTest::newRow("keypad 9") << int(Qt::Key_9) << pad << 105;
        QTest::newRow("keypad Home (Num Lock off)") << int(Qt::Key_Home) << pad << 36;
        QTest::newRow("F1") << int(Qt::Key_F1) << none << 112;
        QTest::newRow("F9") << int(Qt::Key_F9) << none << 120;
        QTest::newRow("comma") << int(Qt::Key_Comma) << none << 188;
        QTest::newRow("period") << int(Qt::Key_Period) << none << 190;
        QTest::newRow("minus") << int(Qt::Key_Minus) << none << 189;
        QTest::newRow("equal") << int(Qt::Key_Equal) << none << 187;
        QTest::newRow("keypad minus") << int(Qt::Key_Minus) << pad << 109;
        // A key with no code in the table gives 0.
        QTest::newRow("no classic code") << int(Qt::Key_Eacute) << none << 0;
    }
    void keyCodes() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, code);
        const auto mods = Qt::KeyboardModifiers(modifiers);
        QCOMPARE(KeyCodeOf(key, mods), code);
        // Through a real event too, with the text a lower-case letter gives.
        QKeyEvent event(QEvent::KeyPress, key, mods, QString());
        // For every row, KeyCodeOf on the event must agree with KeyCodeOf on the key and
        // modifiers.
        QCOMPARE(KeyCodeOf(event), code);
    }

    // The names the handlers compare give the classic numbers of the table above.
    void namedCodes() {
        QCOMPARE(KeyCode::Enter, 13);
        QCOMPARE(KeyCode::Digit(0), 48);
        QCOMPARE(KeyCode::Digit(9), 57);
        QCOMPARE(KeyCode::Letter('N'), 78);
        // Letter accepts lower case, so 'y' gives 89, the same as 'Y'.
        QCOMPARE(KeyCode::Letter('y'), 89);
        QCOMPARE(KeyCode::Numpad(9), 105);
        // Shift does not change a letter's code, so shifted O equals Letter('O').
        QCOMPARE(KeyCodeOf(Qt::Key_O, Qt::ShiftModifier), KeyCode::Letter('O'));
    }

    void shiftState() {
        QCOMPARE(ShiftStateOf(Qt::NoModifier), 0);
        // Shift with Alt gives 5, Control gives 2, and the keypad modifier adds nothing.
        QCOMPARE(ShiftStateOf(Qt::ShiftModifier | Qt::AltModifier), 5);
        QCOMPARE(ShiftStateOf(Qt::AltModifier), ShiftState::Alt);
        QCOMPARE(ShiftStateOf(Qt::ControlModifier | Qt::KeypadModifier), 2);
    }
};

QTEST_APPLESS_MAIN(NumbersTest)
#include "services_numbers.moc"
