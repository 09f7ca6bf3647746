/*
 * Tests ParseSendKeys, which turns a key string into SentKey entries (key, modifiers, text), and
 * SendKeys, which delivers them as typed keys. The parse rows cover the syntax: braces name a key
 * or escape a special character, ^ + % give Control, Shift and Alt to the next key only, ~ is
 * Return, unknown names are skipped, and an unclosed brace ends parsing. The delivery tests show
 * keys arriving only after the caller returns. They go to whatever widget has the focus by then,
 * even a modal dialog opened after the keys were sent.
 */
#include "services/SendKeys.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

class SendKeysTest : public QObject {
    Q_OBJECT
  private slots:
    void parse_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QList<SentKey>>("expected");
        // Default-constructed flags, meaning no modifier.
        const Qt::KeyboardModifiers none;
        QTest::newRow("DEL") << "{DEL}" << QList<SentKey>{{Qt::Key_Delete, none, {}}};
        QTest::newRow("tab lower case") << "{tab}" << QList<SentKey>{{Qt::Key_Tab, none, {}}};
        QTest::newRow("ctrl END") << "^{END}"
                                  << QList<SentKey>{{Qt::Key_End, Qt::ControlModifier, {}}};
        QTest::newRow("characters")
            << "a1" << QList<SentKey>{{Qt::Key_A, none, "a"}, {Qt::Key_1, none, "1"}};
        // Shift applies to 'a' alone, giving the text "A"; 'b' follows unshifted as "b".
        QTest::newRow("modifier holds one key only")
            << "+ab" << QList<SentKey>{{Qt::Key_A, Qt::ShiftModifier, "A"}, {Qt::Key_B, none, "b"}};
        // {+} is a literal plus, {}} a literal closing brace, and ~ is Return with no text.
        QTest::newRow("braced specials") << "{+}{}}~"
                                         << QList<SentKey>{{Qt::Key_Plus, none, "+"},
                                                           {Qt::Key_BraceRight, none, "}"},
                                                           {Qt::Key_Return, none, {}}};
        QTest::newRow("function key")
            << "%{F9}" << QList<SentKey>{{Qt::Key_F9, Qt::AltModifier, {}}};
        // The unknown name is dropped and parsing resumes after its closing brace.
        QTest::newRow("unknown name skipped")
            << "{NOPE}x" << QList<SentKey>{{Qt::Key_X, none, "x"}};
        // "x{DEL" yields only x: the unclosed {DEL is dropped without error.
        QTest::newRow("unclosed brace ends") << "x{DEL" << QList<SentKey>{{Qt::Key_X, none, "x"}};
    }
    void parse() {
        QFETCH(QString, keys);
        QFETCH(QList<SentKey>, expected);
        QCOMPARE(ParseSendKeys(keys), expected);
    }

    // Keys arrive only after the sending handler returns, at the widget that
    // has the focus then, and act as typed keys.
    void deliveredAfterHandlerToFocusedWidget() {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* first = new QLineEdit("abc");
        auto* second = new QLineEdit("xyz");
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        first->setFocus();
        // Cursor at the start, so Delete removes 'a' and leaves "bc".
        first->setCursorPosition(0);

        // Starts true, so the check below fails if the queued lambda never ran.
        bool focusMovedInsideHandler = true;
        // Calling SendKeys from a queued call puts it inside an event handler, which is the case
        // under test.
        QTimer::singleShot(0, [&] {
            SendKeys("{DEL}{tab}");
            // Read as soon as SendKeys returns: Tab must not have moved the focus yet.
            focusMovedInsideHandler = second->hasFocus();
        });
        QTRY_VERIFY(second->hasFocus());
        QVERIFY(!focusMovedInsideHandler);
        QCOMPARE(first->text(), QString("bc"));

        second->setCursorPosition(0);
        // Sent outside any handler; Ctrl+End puts the cursor at the end, so Q is appended, giving
        // "xyzQ".
        SendKeys("^{END}Q");
        // Still unchanged straight after the call, so delivery is deferred here too.
        QCOMPARE(second->text(), QString("xyz"));
        QTRY_COMPARE(second->text(), QString("xyzQ"));
    }

    // Keys sent just before a modal dialog opens reach the dialog's field,
    // not the window behind it.
    void sentBeforeModalDialogReachItsField() {
        QWidget window;
        auto* behind = new QLineEdit("behind", &window);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        behind->setFocus();

        QDialog dialog(&window);
        auto* name = new QLineEdit("Ada", &dialog);
        // name holds the dialog's focus, so it takes the keys once exec shows the dialog and it
        // becomes active.
        name->setFocus();
        name->setCursorPosition(0);
        QTimer poll;
        QElapsedTimer waited;
        waited.start();
        // Closes the dialog once the key has arrived, or after 20 s so a lost key cannot hang
        // exec; the comparison below then fails.
        connect(&poll, &QTimer::timeout, [&] {
            if (name->text() == "AdaX" || waited.elapsed() > 20000) dialog.accept();
        });
        poll.start(10);
        // Sent before exec, so the keys are still pending while the dialog opens; +x puts "X"
        // after "Ada".
        SendKeys("^{END}+x");
        dialog.exec();
        QCOMPARE(name->text(), QString("AdaX"));
        QCOMPARE(behind->text(), QString("behind"));
    }
};

QTEST_MAIN(SendKeysTest)
#include "services_sendkeys.moc"
