// The button's properties: setter rules, change notices and the design-time property store.
#include "ButtonRecorder.h"
#include "ButtonTestSupport.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

using namespace testsupport;

namespace {

// Builds a shown host holding one button whose properties come from InitProperties. Tests wait for
// the window to be exposed before they attach a ButtonRecorder, so the first paint of the window
// is never counted as a setter's repaint.
struct Shown {
    QWidget host;
    HoverCommand* button;
    Shown() {
        button = new HoverCommand(&host);
        // The name has to be set before InitProperties, because the default caption is taken from
        // the object name. captionAndEnabledRunPendingEventsFirst relies on the caption then being
        // "cmdTest".
        button->setObjectName("cmdTest");
        button->InitProperties();
        host.resize(120, 60);
        host.show();
    }
};

} // namespace

class PropertyStoreTest : public QObject {
    Q_OBJECT

  private slots:
    // Writing "caption" as "" and then reading "Caption" with the default "x" returns "", not "x".
    // An empty stored value still counts as present, and keys match whatever their letter case.
    void bagMatchesKeysWithoutCase() {
        PropertyBag bag;
        bag.WriteProperty("caption", "");
        bag.WriteProperty("STYLE", 48, 2);
        QCOMPARE(bag.ReadProperty("Caption", "x"), QVariant(""));
        QCOMPARE(bag.ReadProperty("Style", 2), QVariant(48));
        // A key that was never written returns the default passed to ReadProperty, here 7.
        QCOMPARE(bag.ReadProperty("HAlign", 7), QVariant(7));
        // Writing the default removes a stored value; a write keeps the first spelling.
        bag.WriteProperty("Style", 2, 2);
        QVERIFY(!bag.Contains("style"));
        bag.WriteProperty("Caption", "Go");
        // "Caption" replaced the value stored under "caption" without adding a second key. "STYLE"
        // was removed by the default write, so exactly one key remains.
        QCOMPARE(bag.Keys(), QStringList{"caption"});
        QCOMPARE(bag.ReadProperty("CAPTION"), QVariant("Go"));
    }

    // Lists only the setters that compare the new value with the current one. The object-valued
    // setters are checked in objectSettersAlwaysNotify.
    void comparedSettersNotifyOnChangeOnly_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("GrabBG") << "GrabBG";
        QTest::newRow("HAlign") << "HAlign";
        QTest::newRow("ImageOffset") << "ImageOffset";
        QTest::newRow("BorderOffset") << "BorderOffset";
        QTest::newRow("Style") << "Style";
        QTest::newRow("ForeColor") << "ForeColor";
        QTest::newRow("BackColor") << "BackColor";
        QTest::newRow("HighlightColor") << "HighlightColor";
    }
    void comparedSettersNotifyOnChangeOnly() {
        QFETCH(QString, name);
        Shown s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.host));
        HoverCommand& b = *s.button;
        // Each setter applied to its current value, then to a different one.
        const QHash<QString, std::function<void(bool)>> set = {
            {"GrabBG", [&](bool change) { b.SetGrabBG(change ? !b.GrabBG() : b.GrabBG()); }},
            {"HAlign", [&](bool change) { b.SetHAlign(b.HAlign() + change); }},
            {"ImageOffset", [&](bool change) { b.SetImageOffset(b.ImageOffset() + change); }},
            {"BorderOffset", [&](bool change) { b.SetBorderOffset(b.BorderOffset() + change); }},
            {"Style", [&](bool change) { b.SetStyle(b.Style() + change); }},
            {"ForeColor", [&](bool change) { b.SetForeColor(change ? 0x123456 : b.ForeColor()); }},
            {"BackColor", [&](bool change) { b.SetBackColor(change ? 0x123456 : b.BackColor()); }},
            {"HighlightColor",
             [&](bool change) { b.SetHighlightColor(change ? 0x123456 : b.HighlightColor()); }},
        };
        // Attached only after exposure, so the notice and paint counts below come from the setter
        // alone.
        ButtonRecorder rec(b);
        // false passes the current value: adding false adds 0 (for example HAlign 0 stays 0), and
        // the colour and GrabBG lambdas pass back the getter's value.
        set[name](false);
        QVERIFY(rec.notices.isEmpty());
        QCOMPARE(rec.paints(), 0);
        // true adds 1 (HAlign 0 becomes 1), flips GrabBG, or sets the colour 0x123456, which
        // differs from each colour set by InitProperties. Each case must yield exactly one notice,
        // named after the property, and one repaint.
        set[name](true);
        QCOMPARE(rec.notices, QStringList{name});
        QCOMPARE(rec.paints(), 1);
    }

    // Picture, HovPicture, BGPicture and Font notify and repaint even when given the object they
    // already hold. Two rounds of four setters therefore give eight notices and eight paints.
    void objectSettersAlwaysNotify() {
        Shown s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.host));
        HoverCommand& b = *s.button;
        PictureRef pic = keyedPicture({8, 8}, Qt::red);
        ButtonRecorder rec(b);
        for (int round = 0; round < 2; ++round) { // the second round sets the same objects
            b.SetPicture(pic);
            b.SetHovPicture(pic);
            b.SetBGPicture(pic);
            b.SetFont(b.Font());
        }
        QCOMPARE(rec.notices.join(','),
                 QString("Picture,HovPicture,BGPicture,Font,Picture,HovPicture,BGPicture,Font"));
        QCOMPARE(rec.paints(), 8);
        QCOMPARE(b.Picture(), pic); // shared, not copied
        // Tag is stored and read back, but it neither notifies nor repaints, so both counts stay
        // at 8.
        b.SetTag(42);
        QCOMPARE(b.Tag(), QVariant(42));
        QCOMPARE(rec.paints(), 8);
        QCOMPARE(rec.notices.size(), 8);
    }

    // Caption and Enabled let pending events run between their notice and their repaint.
    void captionAndEnabledRunPendingEventsFirst() {
        Shown s;
        QVERIFY(QTest::qWaitForWindowExposed(&s.host));
        HoverCommand& b = *s.button;
        ButtonRecorder rec(b);
        // Posts a zero-delay timer whose "pending" entry in the log shows when queued events ran
        // relative to the notice and the paint.
        auto queueMarker = [&] { QTimer::singleShot(0, &rec, [&] { rec.log << "pending"; }); };
        connect(&b, &HoverCommand::PropertyChanged, &rec, [&](const QString& n) { rec.log << n; });

        queueMarker();
        // InitProperties gave the caption the object name "cmdTest", so this call finds no change.
        b.SetCaption("cmdTest"); // the same text: nothing happens
        QVERIFY(rec.log.isEmpty());
        b.SetCaption("CMDTEST"); // letter case counts
        // The order notice, then "pending", then paint shows that the setter lets the queued timer
        // run before it repaints.
        QCOMPARE(rec.log.join(','), QString("Caption,pending,paint"));
        QCOMPARE(b.Caption(), QString("CMDTEST"));

        rec.clear();
        queueMarker();
        // Style is the contrast case. Its notice and paint happen at once, and the marker appears
        // only when the event loop next runs, hence QTRY_COMPARE.
        b.SetStyle(0);
        QCOMPARE(rec.log.join(','), QString("Style,paint"));
        QTRY_COMPARE(rec.log.join(','), QString("Style,paint,pending"));

        rec.clear();
        queueMarker();
        b.SetEnabled(false);
        QCOMPARE(rec.log.join(','), QString("Enabled,pending,paint"));
        QVERIFY(!b.isEnabled());

        // The same value again: no notice, no repaint, but the widget's flag still follows.
        rec.clear();
        // setEnabled touches only the widget's flag and leaves the stored Enabled at false.
        // SetEnabled(false) therefore sees no change and stays silent, yet the flag is cleared
        // again.
        b.setEnabled(true);
        b.SetEnabled(false);
        QVERIFY(rec.log.isEmpty());
        QVERIFY(!b.isEnabled());
    }

    void newButtonTakesDefaults() {
        HoverCommand b;
        b.setObjectName("cmdNew");
        // Before InitProperties the stored fields are zero: Style is 0 and Enabled is false.
        QCOMPARE(b.Style(), 0); // every field empty until the store fills it
        QVERIFY(!b.Enabled());
        // The widget is disabled first to show that InitProperties sets the stored Enabled to true
        // without re-enabling the widget.
        b.setEnabled(false);
        b.InitProperties();
        QCOMPARE(b.Caption(), QString("cmdNew"));
        QCOMPARE(b.Style(), 2);
        QCOMPARE(int(b.ImageOffset()), 10);
        QCOMPARE(int(b.BorderOffset()), 10);
        QCOMPARE(b.HAlign(), 0);
        QVERIFY(b.Enabled());
        QVERIFY(!b.isEnabled()); // the widget's own flag is left alone
        QCOMPARE(b.ForeColor(), 0x80000007u);
        QCOMPARE(b.BackColor(), 0x8000000Fu);
        QCOMPARE(b.HighlightColor(), 0x8000000Du);
        // InitProperties also resizes the widget, here to 89 by 22.
        QCOMPARE(b.size(), QSize(89, 22));

        // Defaults are left out of the store; the font is always written.
        PropertyBag bag;
        // Every value equals its default, including the caption, which equals the object name.
        // Only "Font" is written.
        b.WriteProperties(bag);
        QCOMPARE(bag.Keys(), QStringList{"Font"});
    }

    // Each property is moved off its default so that all fourteen keys are written. The expected
    // Keys list also fixes the order in which WriteProperties writes them.
    void writesInOrderAndReadsBack() {
        HoverCommand a;
        a.setObjectName("cmdA");
        a.InitProperties();
        PictureRef pic = keyedPicture({8, 8}, Qt::red);
        PictureRef hov = keyedPicture({8, 8}, Qt::green);
        PictureRef bg = keyedPicture({4, 4}, Qt::blue);
        a.SetCaption("");
        a.SetStyle(48);
        a.SetPicture(pic);
        a.SetHovPicture(hov);
        a.SetBGPicture(bg);
        a.SetFont(QFont("Serif", 18, QFont::Normal, true));
        a.SetImageOffset(0);
        // A negative border offset is accepted and survives the round trip as -3.
        a.SetBorderOffset(-3);
        a.SetHAlign(2);
        a.SetGrabBG(true);
        a.SetEnabled(false);
        a.SetForeColor(0x00800080);
        a.SetBackColor(0x00D4F5F5);
        a.SetHighlightColor(0x80000005);
        PropertyBag bag;
        a.WriteProperties(bag);
        QCOMPARE(bag.Keys(), (QStringList{"Caption", "Style", "Picture", "HovPicture", "BGPicture",
                                          "Font", "ImageOffset", "BorderOffset", "HAlign", "GrabBG",
                                          "Enabled", "ForeColor", "BackColor", "HighlightColor"}));
        // "" differs from the default caption "cmdA", so it is stored and later read back as ""
        // rather than replaced by "cmdB".
        QCOMPARE(bag.ReadProperty("Caption"), QVariant("")); // an empty caption is stored

        QWidget host;
        HoverCommand b(&host);
        b.setObjectName("cmdB");
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        ButtonRecorder rec(b);
        // Reading into a shown button changes every value without notices or paints. The widget
        // stays enabled although the stored Enabled becomes false.
        b.ReadProperties(bag);
        QCOMPARE(rec.paints(), 0); // reading does not repaint ...
        QVERIFY(b.isEnabled());    // ... nor disable the widget
        QVERIFY(rec.notices.isEmpty());
        QCOMPARE(b.Caption(), QString(""));
        QCOMPARE(b.Style(), 48);
        QCOMPARE(b.Picture(), pic);
        QCOMPARE(b.HovPicture(), hov);
        QCOMPARE(b.BGPicture(), bg);
        QCOMPARE(b.Font(), a.Font());
        QCOMPARE(int(b.ImageOffset()), 0);
        QCOMPARE(int(b.BorderOffset()), -3);
        QCOMPARE(b.HAlign(), 2);
        QVERIFY(b.GrabBG());
        QVERIFY(!b.Enabled());
        QCOMPARE(b.ForeColor(), 0x00800080u);
        QCOMPARE(b.BackColor(), 0x00D4F5F5u);
        QCOMPARE(b.HighlightColor(), 0x80000005u);

        PropertyBag again;
        b.setObjectName("cmdA"); // same default caption, so the same keys come out
        b.WriteProperties(again);
        QCOMPARE(again.Keys(), bag.Keys());
    }

    // Stored layouts hold lower-case keys and only what differs; the rest takes its default,
    // the font included, which stays the current one.
    void readsLowerCaseKeysAndDefaults() {
        // InitProperties is not called here. ReadProperties itself gives every key missing from
        // the bag its default, as the checks for Style 2 and ImageOffset 10 show.
        HoverCommand b;
        b.setObjectName("cmdSparse");
        const QFont current("Serif", 11);
        // With no "font" key in the bag, ReadProperties keeps this font, which was set on the
        // widget beforehand.
        b.setFont(current);
        PropertyBag bag;
        bag.WriteProperty("caption", "&Go");
        bag.WriteProperty("halign", 1);
        // Written as a signed 32-bit value; ForeColor reads it back as the unsigned 0x00800080.
        bag.WriteProperty("forecolor", static_cast<qint32>(0x00800080));
        bag.WriteProperty("_extentx", 2275); // the host's own entries are not read
        b.ReadProperties(bag);
        QCOMPARE(b.Caption(), QString("&Go"));
        QCOMPARE(b.HAlign(), 1);
        QCOMPARE(b.ForeColor(), 0x00800080u);
        QCOMPARE(b.Style(), 2);
        QCOMPARE(int(b.ImageOffset()), 10);
        QVERIFY(!b.Picture());
        QVERIFY(b.Enabled());
        QCOMPARE(b.BackColor(), 0x8000000Fu);
        QCOMPARE(b.Font(), current);

        // A font may also come as its description text.
        QFont arial("Arial", 18);
        // The font arrives as QFont::toString text, and ReadProperties turns it back into a family
        // and a point size.
        bag.WriteProperty("font", arial.toString());
        b.ReadProperties(bag);
        QCOMPARE(b.Font().family(), arial.family());
        QCOMPARE(b.Font().pointSize(), 18);

        // A missing caption key gives the default caption.
        PropertyBag empty;
        // An empty bag resets the caption to the object name, replacing the "&Go" read earlier.
        b.ReadProperties(empty);
        QCOMPARE(b.Caption(), QString("cmdSparse"));
    }
};

QTEST_MAIN(PropertyStoreTest)
#include "controls_property_store.moc"
