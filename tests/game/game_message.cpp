// The game's message box: answers by key and click, closing, the name field.
#include "GameTestSupport.h"
#include "game/SoundIds.h"

using namespace GameTest;

class MessageTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Window> w;

    // Registers the handler before calling ShowMessage, so it is in place when the box comes up.
    // The result is read from MsgAnswer, not from ShowMessage's return value.
    QString ask(const QString& text, const QString& mode, std::function<void(frmMessage*)> act) {
        w->whenMessageShows(std::move(act));
        w->form.ShowMessage(text, mode);
        return MsgAnswer;
    }

  private slots:
    // Settings are cleared before the Window is built, so a window never starts with a name or
    // other value stored by an earlier test.
    void init() {
        ClearSettings();
        w = std::make_unique<Window>();
    }
    void cleanup() { w.reset(); }

    // Key and modifiers are held as plain ints and turned back into Qt::Key and
    // Qt::KeyboardModifiers when the key is clicked. Mode "yn" is a question and "" is a notice.
    // The rows with Shift and Ctrl show that modifiers do not change the answer.
    void keysAnswer_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("answer");
        const int none = Qt::NoModifier, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
        QTest::newRow("question Enter") << "yn" << int(Qt::Key_Return) << none << "yes";
        QTest::newRow("notice Enter") << "" << int(Qt::Key_Return) << none << "okay";
        QTest::newRow("question Space") << "yn" << int(Qt::Key_Space) << none << "yes";
        QTest::newRow("notice Space") << "" << int(Qt::Key_Space) << none << "okay";
        QTest::newRow("question Y") << "yn" << int(Qt::Key_Y) << none << "yes";
        QTest::newRow("question N") << "yn" << int(Qt::Key_N) << none << "no";
        QTest::newRow("notice O") << "" << int(Qt::Key_O) << none << "okay";
        QTest::newRow("question Shift+Y") << "yn" << int(Qt::Key_Y) << shift << "yes";
        QTest::newRow("question Ctrl+N") << "yn" << int(Qt::Key_N) << ctrl << "no";
        QTest::newRow("notice Shift+Enter") << "" << int(Qt::Key_Return) << shift << "okay";
    }
    void keysAnswer() {
        QFETCH(QString, mode);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, answer);
        const QString got = ask("Say goodbye to puzzle now?", mode, [=](frmMessage* box) {
            QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        });
        QCOMPARE(got, answer);
        // Sound 102 must have played exactly once for the single box shown.
        QCOMPARE(w->soundCount(102), 1);
    }

    // Keys without a meaning leave the box open; closing it then decides.
    void idleKeysThenClose_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("answer");
        QTest::newRow("O in a question") << "yn" << int(Qt::Key_O) << "no";
        QTest::newRow("Esc in a question") << "yn" << int(Qt::Key_Escape) << "no";
        QTest::newRow("Y in a notice") << "" << int(Qt::Key_Y) << "";
        QTest::newRow("N in a notice") << "" << int(Qt::Key_N) << "";
        QTest::newRow("Esc in a notice") << "" << int(Qt::Key_Escape) << "";
    }
    // stayedOpen is read before close(). If it were read afterwards it would always be false, and
    // the check that the key was ignored would fail.
    void idleKeysThenClose() {
        QFETCH(QString, mode);
        QFETCH(int, key);
        QFETCH(QString, answer);
        bool stayedOpen = false;
        const QString got = ask("text", mode, [&](frmMessage* box) {
            QTest::keyClick(box, Qt::Key(key));
            stayedOpen = box->isVisible();
            box->close(); // the title bar's close control
        });
        QVERIFY(stayedOpen);
        // Closing a question answers "no", while closing a notice leaves an empty answer.
        QCOMPARE(got, answer);
    }

    // Clicks on the labels give the same answers as the matching keys.
    void clicksAnswer() {
        QCOMPARE(ask("q", "yn", [](frmMessage* b) { ClickLabelOf(b->lblYes); }), QString("yes"));
        QCOMPARE(ask("q", "yn", [](frmMessage* b) { ClickLabelOf(b->lblNo); }), QString("no"));
        QCOMPARE(ask("n", "", [](frmMessage* b) { ClickLabelOf(b->lblOkay); }), QString("okay"));
    }

    // The mode is matched case-sensitively: "YN" is not a question, so only the okay label shows.
    // A text that reads like a name prompt but is not frmMessage::NamePrompt gets no name field.
    // The "\r\n" in a text is shown as a single "\n".
    void modeAndPromptAreExact() {
        bool okayOnly = false, nameShown = true;
        ask("q", "YN", [&](frmMessage* b) {
            okayOnly = !b->lblOkay->isHidden() && b->lblYes->isHidden() && b->lblNo->isHidden();
            b->close();
        });
        QVERIFY(okayOnly);
        ask("Score high!  Enter your name:", "", [&](frmMessage* b) {
            nameShown = !b->txtName->isHidden();
            b->close();
        });
        QVERIFY(!nameShown);
        QString shown;
        ask("How to save when\r\nno puzzle exist?", "", [&](frmMessage* b) {
            shown = b->lblMessage->text();
            b->close();
        });
        QCOMPARE(shown, QString("How to save when\nno puzzle exist?"));
    }

    // sync() runs before the box comes up, so the box finds "McGregor" stored under
    // Data/LastSavedName.
    void nameEntryTakesLettersAndKeepsCase() {
        auto settings = Settings();
        settings->setValue("Data/LastSavedName", "McGregor");
        settings->sync();
        int caret = -1;
        QString before;
        const QString got = ask(frmMessage::NamePrompt, "", [&](frmMessage* b) {
            // The field takes the keyboard once the box has settled on the screen.
            QTRY_VERIFY(b->txtName->hasFocus());
            before = b->txtName->text();
            caret = b->txtName->cursorPosition();
            // Y, N, O and Space go into the field and answer nothing.
            QTest::keyClicks(b->txtName, " YNO");
            QVERIFY(b->isVisible());
            // Return in the field answers with the whole field: the stored name followed by the
            // typed " YNO".
            QTest::keyClick(b->txtName, Qt::Key_Return);
        });
        QCOMPARE(before, QString("McGregor"));
        // The caret starts at the end of the stored name: 8 is the length of "McGregor".
        QCOMPARE(caret, 8);
        QCOMPARE(got, QString("McGregor YNO"));
    }

    // Typing 26 letters leaves only the first 20 in the answer.
    void nameEntryLimitsEmptiesAndCloses() {
        const QString longName = ask(frmMessage::NamePrompt, "", [](frmMessage* b) {
            QTest::keyClicks(b->txtName, "abcdefghijklmnopqrstuvwxyz");
            ClickLabelOf(b->lblOkay);
        });
        QCOMPARE(longName, QString("abcdefghijklmnopqrst"));
        auto settings = Settings();
        settings->setValue("Data/LastSavedName", "Ann");
        settings->sync();
        const QString empty = ask(frmMessage::NamePrompt, "", [](frmMessage* b) {
            b->txtName->clear();
            // Enter on the keypad with an emptied field answers with an empty string, not with the
            // stored name.
            QTest::keyClick(b->txtName, Qt::Key_Enter);
        });
        QCOMPARE(empty, QString());
        const QString closed = ask(frmMessage::NamePrompt, "", [](frmMessage* b) { b->close(); });
        // Closing the box answers with "Ann", the stored name the field started with.
        QCOMPARE(closed, QString("Ann"));
    }

    // Answers queued in the services go back without a box and stay in MsgAnswer, as a box's
    // answer does; the box's sound still plays. With the queue empty the box comes up again.
    void queuedAnswersShowNoBox() {
        using Message = FakeServices::Message;
        // The queue is used from the front: the first box gets "no" and the second gets "Ada".
        w->services.messageAnswers = {"no", "Ada"};
        QCOMPARE(w->form.ShowMessage("Say goodbye to puzzle now?", "yn"), QString("no"));
        QCOMPARE(MsgAnswer, QString("no"));
        QCOMPARE(w->form.ShowMessage(frmMessage::NamePrompt, QString()), QString("Ada"));
        QCOMPARE(MsgAnswer, QString("Ada"));
        QVERIFY(w->messages.empty());
        // Each answer from the queue records the box's text and mode, in the order the boxes were
        // asked.
        QVERIFY(w->services.answeredMessages ==
                (std::vector<Message>{{"Say goodbye to puzzle now?", "yn"},
                                      {frmMessage::NamePrompt, QString()}}));
        QCOMPARE(w->soundCount(SoundId::Message), 2);
        // The queue is now empty, so this box is really shown and answered by a key. Only this box
        // appears in w->messages.
        const QString answer = ask("Whoops!  That not fit.", QString(),
                                   [](frmMessage* box) { QTest::keyClick(box, Qt::Key_Return); });
        QCOMPARE(answer, QString("okay"));
        QCOMPARE(w->messages, std::vector<QString>{"Whoops!  That not fit."});
    }
};

TESSARY_GAME_TEST_MAIN(MessageTest)
#include "game_message.moc"
