/*
 * Tests how ChangeRes walks display adapters, using a fake adapter list installed with
 * SetDisplayAdapters and a message-box handler that records each box. init empties the fake's
 * adapters and its logged requests before every test, then reinstalls both hooks; cleanup sets
 * both back to null. Each test fills fake.adapters with entries that pair adapter info with the
 * result the fake gives when asked. It then calls ChangeRes and checks the requests the fake
 * logged (name, width, height) and the boxes shown.
 */
#include "services/FakeDisplayAdapters.h"
#include "services/MessageBox.h"
#include "services/modScreenRes.h"

#include <QtTest>

// One captured message box: its text, style flags and title, exactly as handed to the handler.
struct ShownBox {
    QString text;
    int style;
    QString title;
};

class ScreenResTest : public QObject {
    Q_OBJECT
    FakeDisplayAdapters fake;
    QList<ShownBox> boxes;

    // Builds a fake entry from device name, description and state flags, plus the DisplayChange
    // result the fake answers with when this adapter is asked to switch.
    static FakeDisplayAdapters::FakeAdapter adapter(const char* name, const char* description,
                                                    quint32 flags, int result) {
        return {{name, description, flags}, result};
    }

  private slots:
    void init() {
        fake.adapters.clear();
        fake.requests.clear();
        boxes.clear();
        SetDisplayAdapters(&fake);
        // Appends each box in the order it is shown, so tests can check both the count and the
        // text; the handler answers 1.
        SetMsgBoxHandler([this](const QString& text, int style, const QString& title) {
            boxes.append({text, style, title});
            return 1;
        });
    }
    void cleanup() {
        // Null drops the fake; offscreenPlatformHasNoAdapters relies on this to reach
        // CurrentDisplayAdapters' own adapters.
        SetDisplayAdapters(nullptr);
        SetMsgBoxHandler(nullptr);
    }

    // Which adapters are asked, by the low 16 bits of their state flags.
    void askedByStateFlags_data() {
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<bool>("asked");
        QTest::newRow("attached") << quint32(1) << true;
        QTest::newRow("primary") << quint32(4) << true;
        QTest::newRow("attached primary") << quint32(5) << true;
        // 0x08000005 has 0x0005 in its low half, so it counts as attached and primary and is
        // asked.
        QTest::newRow("high bits ignored") << quint32(0x08000005) << true;
        QTest::newRow("not attached") << quint32(0) << false;
        // 0x15 and 0x9 both include the attached bit, yet the extra bits keep the adapter from
        // being asked.
        QTest::newRow("also VGA compatible") << quint32(0x15) << false;
        QTest::newRow("mirroring") << quint32(0x9) << false;
        // The low half of 0x10000 is zero, so the adapter is not asked.
        QTest::newRow("attached in high half only") << quint32(0x10000) << false;
    }
    void askedByStateFlags() {
        QFETCH(quint32, flags);
        QFETCH(bool, asked);
        // The adapter answers Successful, so no box may appear whichever flags are tested.
        fake.adapters = {adapter("\\\\.\\DISPLAY1", "Card", flags, DisplayChange::Successful)};
        ChangeRes(640, 480);
        if (asked)
            QCOMPARE(fake.requests,
                     (QList<FakeDisplayAdapters::Request>{{"\\\\.\\DISPLAY1", 640, 480}}));
        else
            QVERIFY(fake.requests.isEmpty());
        QVERIFY(boxes.isEmpty());
    }

    void everyAttachedAdapterAskedOnceInOrder() {
        // The middle adapter has flags 0: it is skipped, and both the loop and the order of the
        // other two carry on.
        fake.adapters = {adapter("A", "First", 1, DisplayChange::Successful),
                         adapter("skip", "Off", 0, DisplayChange::Successful),
                         adapter("B", "Second", 5, DisplayChange::Successful)};
        ChangeRes(1024, 768);
        QCOMPARE(fake.requests,
                 (QList<FakeDisplayAdapters::Request>{{"A", 1024, 768}, {"B", 1024, 768}}));
    }

    void plainFailuresNameEachAdapter() {
        // Both fail: the loop does not stop at the first failure, and each box names the adapter's
        // description rather than its device name.
        fake.adapters = {adapter("A", "Radeon X", 1, DisplayChange::Failed),
                         adapter("B", "GeForce Y", 5, DisplayChange::Failed)};
        ChangeRes(640, 480);
        QCOMPARE(fake.requests.size(), 2);
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes[0].text, QString("Mode not supported on Radeon X"));
        QCOMPARE(boxes[1].text, QString("Mode not supported on GeForce Y"));
        for (const auto& box : boxes) {
            QCOMPARE(box.title, QString("Error"));
            QCOMPARE(box.style, MsgBoxStyle::OkOnly | MsgBoxStyle::SystemModal); // no icon
        }
    }

    // Restart, BadMode and BadParam are answered and produce no box; in
    // plainFailuresNameEachAdapter, Failed is the result that shows one.
    void otherResultsPassSilently_data() {
        QTest::addColumn<int>("result");
        QTest::newRow("success") << DisplayChange::Successful;
        QTest::newRow("restart needed") << DisplayChange::Restart;
        QTest::newRow("bad mode") << DisplayChange::BadMode;
        QTest::newRow("bad parameter") << DisplayChange::BadParam;
    }
    void otherResultsPassSilently() {
        QFETCH(int, result);
        fake.adapters = {adapter("A", "Card", 5, result)};
        ChangeRes(640, 480);
        QCOMPARE(fake.requests.size(), 1);
        QVERIFY(boxes.isEmpty());
    }

    // With an empty adapter list, nothing is requested and no box appears.
    void noAdaptersNothingAsked() {
        ChangeRes(640, 480);
        QVERIFY(fake.requests.isEmpty());
        QVERIFY(boxes.isEmpty());
    }

    // Under a platform other than X11 the system has no adapters to ask.
    void offscreenPlatformHasNoAdapters() {
        // With the fake removed, the system's adapters are used; under this platform Adapter(0)
        // fails, so ChangeRes asks no one and shows nothing.
        SetDisplayAdapters(nullptr);
        DisplayAdapterInfo info;
        QVERIFY(!CurrentDisplayAdapters().Adapter(0, info));
        ChangeRes(640, 480);
        QVERIFY(boxes.isEmpty());
    }
};

QTEST_MAIN(ScreenResTest)
#include "services_screenres.moc"
