// The options column driven by real clicks and pointer moves: the stored
// options read back at start, the boxes, the two skins, the volume knob and
// the volume it sends, the tabs and the donation link; and the song rotation
// with real playback of short songs through SDL's dummy audio driver.
#include "PlaySupport.h"

#include "game/OptionRules.h"
#include "game/Platform.h"
#include "game/WebAddresses.h"
#include "services/MciSender.h"
#include "services/modMusic.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QTemporaryDir>

using namespace GameTest;
using namespace OptionRules;

namespace {

// Passes every command on to the program's own interpreter and keeps a copy,
// trailing blanks dropped.
class RecordingSender : public MciSender {
  public:
    explicit RecordingSender(MciSender& real) : real_(real) {}
    int SendString(const QString& command, QString* reply, int replyLength) override {
        QString sent = command;
        while (sent.endsWith(u' '))
            sent.chop(1);
        commands.append(sent);
        return real_.SendString(command, reply, replyLength);
    }
    QString ErrorString(int code) override { return real_.ErrorString(code); }
    // The song files opened, by their names, in order.
    QStringList opened() const {
        QStringList names;
        for (const QString& c : commands)
            if (c.startsWith("open ")) names.append(QFileInfo(c.section(' ', 1, 1)).fileName());
        return names;
    }
    QStringList volumes() const { return commands.filter(QRegularExpression("^setaudio ")); }
    int count(const QString& prefix) const { return int(commands.filter(prefix).size()); }
    QStringList commands;

  private:
    MciSender& real_;
};

// Counts the Tab keys that reach any widget of the program.
class TabCounter : public QObject {
  public:
    TabCounter() { qApp->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab)
            ++count;
        return false;
    }
    int count = 0;
};

class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> urls;
  public slots:
    void open(const QUrl& url) { urls.append(url); }
};

void Store(const QString& key, const QString& value) {
    Settings()->setValue("Options/" + key, value);
}
QString Stored(const QString& key) {
    return Settings()->value("Options/" + key).toString();
}

} // namespace

class OptionsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<RecordingSender> mci;
    QTemporaryDir songs; // Music/tess0..2.mp3, short sines

    StripView const& strip(Window& w) { return w.form.Strip(); }
    QLabel* knob(Window& w) { return w.form.Strip().VolumeKnob(); }
    // The pointer moved over `widget` as the window system reports it, with the buttons held
    // now. Through the window, so that on a real X server the move arrives in order with the
    // presses rather than after the pointer has been warped there.
    static void moveOver(QWidget* widget, QPoint at) {
        QWidget* top = widget->window();
        QTest::mouseMove(top->windowHandle(), widget->mapTo(top, at));
    }
    static void pressOn(QWidget* widget, QPoint at) {
        QWidget* top = widget->window();
        QTest::mousePress(top->windowHandle(), Qt::LeftButton, {}, widget->mapTo(top, at));
    }
    static void releaseOn(QWidget* widget, QPoint at) {
        QWidget* top = widget->window();
        QTest::mouseRelease(top->windowHandle(), Qt::LeftButton, {}, widget->mapTo(top, at));
    }

    // A program folder holding the given songs of the fixtures.
    QString folderWith(std::initializer_list<int> numbers) {
        const QString folder = songs.filePath(QString("set%1").arg(++folders));
        QDir().mkpath(folder + "/Music");
        for (int n : numbers)
            QFile::copy(QString(FIXTURES "/song%1.mp3").arg(n),
                        QString("%1/Music/tess%2.mp3").arg(folder).arg(n));
        return folder;
    }
    int folders = 0;

    std::unique_ptr<Window> startIn(const QString& folder) {
        return std::make_unique<Window>([&](FakeServices& s) { s.programFolder = folder; });
    }

  private slots:
    void initTestCase() {
        mci = std::make_unique<RecordingSender>(CurrentMciSender());
        SetMciSender(mci.get());
    }
    void init() {
        ClearSettings();
        mci->commands.clear();
    }
    void cleanup() { MciClose(QString::fromLatin1(MusicAlias)); }
    void cleanupTestCase() { SetMciSender(nullptr); }

    // Plain rules: stored texts to boxes and knob, knob to volume.
    void storedTextsAndVolumes() {
        struct Case {
            const char* stored;
            int knob;
        };
        for (const Case& c :
             {Case{"75", 75}, Case{"80", 75}, Case{"-3", 0}, Case{"abc", 0}, Case{"37.5", 38},
              Case{"36.5", 36}, Case{" 4 2", 42}, Case{"99999999999999999999", 75}})
            QVERIFY2(KnobFromStored(c.stored) == c.knob, c.stored);
        for (auto [knob, volume] : std::initializer_list<std::pair<int, int>>{
                 {0, 0}, {5, 7}, {10, 13}, {50, 66}, {74, 98}, {75, 100}})
            QCOMPARE(VolumeOfKnob(knob), volume);
        for (auto [stored, ticked] : std::initializer_list<std::pair<const char*, bool>>{
                 {"1", true}, {"0", false}, {"2", true}, {"0.4", false}, {"x", false}})
            QVERIFY2(BoxTickedFromStored(stored) == ticked, stored);
    }

    void firstStartWritesTheDefaults() {
        Window w;
        for (const char* key : {"Clickring", "Skin", "Sounds"})
            QCOMPARE(Stored(key), QString("1"));
        QCOMPARE(Stored("Volume"), QString("75"));
        QVERIFY(strip(w).ClickRingBox()->isChecked() && strip(w).SkinBox()->isChecked() &&
                strip(w).SoundsBox()->isChecked());
        QCOMPARE(strip(w).KnobPosition(), 75);
        QCOMPARE(w.form.Options().knob, 75);
    }

    void storedVolumePlacesTheKnob_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("knob");
        QTest::newRow("above the end") << "80" << 75;
        QTest::newRow("below zero") << "-3" << 0;
        QTest::newRow("no number") << "abc" << 0;
        QTest::newRow("half to even up") << "37.5" << 38;
        QTest::newRow("half to even down") << "36.5" << 36;
    }
    void storedVolumePlacesTheKnob() {
        QFETCH(QString, stored);
        QFETCH(int, knob);
        Store("Volume", stored);
        Window w;
        QCOMPARE(strip(w).KnobPosition(), knob);
        QCOMPARE(w.form.Options().knob, knob);
    }

    // Stored clear boxes come back clear, the second skin already applied
    // when the window first shows.
    void storedClearBoxes() {
        for (const char* key : {"Clickring", "Skin", "Sounds"})
            Store(key, "0");
        Window w;
        QVERIFY(!strip(w).ClickRingBox()->isChecked());
        QVERIFY(!strip(w).SkinBox()->isChecked());
        QVERIFY(!strip(w).SoundsBox()->isChecked());
        QVERIFY(!w.form.Options().clickRing && !w.form.Options().firstSkin &&
                !w.form.Options().sounds);
        QVERIFY(strip(w).VolumeTrack()->pixmap().isNull());
        QVERIFY(w.form.Scores().Frame()->pixmap().isNull());
        QCOMPARE(strip(w).SkinBox()->palette().color(QPalette::Window), QColor(Qt::white));
    }

    // The sounds box silences the effects and nothing else; ticking it brings them back.
    void soundsBoxSilencesEffects() {
        PlayTest::Play p;
        p.newEasyGame();
        const std::vector<int> open = p.openCells();
        QVERIFY(open.size() >= 2);
        QTest::mouseClick(p.f.Strip().SoundsBox(), Qt::LeftButton);
        QVERIFY(!p.f.Options().sounds);
        p.forget();
        p.w.type(open[0], p.w.solution(open[0]));
        QCOMPARE(p.w.form.Cells().Box(open[0])->text(), p.w.solution(open[0]));
        QVERIFY(p.w.sounds.empty());
        QTest::mouseClick(p.f.Strip().SoundsBox(), Qt::LeftButton);
        QVERIFY(p.f.Options().sounds);
        p.w.type(open[1], p.w.solution(open[1]));
        QCOMPARE(p.sounds(103), 1);
    }

    // Both skins through clicks on the skin box, with the high-score panel up.
    void skinBoxSwitchesEverySkinnedPart() {
        Window w;
        frmTessary& f = w.form;
        f.Scores().Frame()->show(); // as the high-score table leaves it
        QVERIFY(!f.Scores().Frame()->pixmap().isNull());
        auto windowPixel = [&] { return f.grab().toImage().pixelColor(5, 470); };
        const QColor first = Platform::Picture(101).toImage().pixelColor(5, 470);
        const QColor second = Platform::Picture(102).toImage().pixelColor(5, 470);
        auto near = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                       std::abs(a.blue() - b.blue()) <=
                   12;
        };
        QVERIFY2(!near(first, second), "the skins' pictures look alike at the probe");
        QVERIFY(near(windowPixel(), first));

        QTest::mouseClick(strip(w).SkinBox(), Qt::LeftButton);
        QVERIFY(!f.Options().firstSkin);
        QVERIFY(f.Scores().Frame()->pixmap().isNull());
        QVERIFY(strip(w).VolumeTrack()->pixmap().isNull());
        QCOMPARE(strip(w).SoundsBox()->palette().color(QPalette::Window), QColor(Qt::white));
        QTRY_VERIFY(near(windowPixel(), second));

        QTest::mouseClick(strip(w).SkinBox(), Qt::LeftButton);
        QVERIFY(f.Options().firstSkin);
        QVERIFY(!f.Scores().Frame()->pixmap().isNull());
        QVERIFY(!strip(w).VolumeTrack()->pixmap().isNull());
        QCOMPARE(strip(w).ClickRingBox()->palette().color(QPalette::Window), QColor(245, 245, 212));
        QTRY_VERIFY(near(windowPixel(), first));
    }

    // Loading the options runs the changed boxes' handlers, which close the choosers but
    // neither apply the skin nor move the keyboard; only the skin's application at the end
    // sends its one Tab.
    void loadingAppliesTheSkinOnce() {
        Window w;
        frmTessary& f = w.form;
        TabCounter tabs;
        bool skinAppliedDuringLoad = false;
        QObject::connect(f.Strip().SkinBox(), &QCheckBox::toggled, &tabs,
                         [&] { skinAppliedDuringLoad = f.Scores().Frame()->pixmap().isNull(); });
        for (const char* key : {"Clickring", "Skin", "Sounds"})
            Store(key, "0");
        f.LoadOptions();
        QVERIFY(!skinAppliedDuringLoad);
        QVERIFY(!f.Options().clickRing && !f.Options().firstSkin && !f.Options().sounds);
        QVERIFY(f.Scores().Frame()->pixmap().isNull());
        // Keystrokes sent to the window arrive with the events now due.
        QTRY_COMPARE(tabs.count, 1);
    }

    // The player's changes are written by SaveOptions and read back at the next start.
    void savedOptionsComeBack() {
        {
            Window w;
            QTest::mouseClick(strip(w).ClickRingBox(), Qt::LeftButton);
            QTest::mouseClick(strip(w).SoundsBox(), Qt::LeftButton);
            moveOver(knob(w), QPoint(7, 7));
            pressOn(knob(w), QPoint(7, 7));
            moveOver(knob(w), QPoint(7 - 20, 7));
            releaseOn(knob(w), QPoint(7, 7));
            QCOMPARE(w.form.Options().knob, 55);
            // Nothing is stored before the options are saved.
            QCOMPARE(Stored("Clickring"), QString("1"));
            w.form.SaveOptions();
        }
        QCOMPARE(Stored("Clickring"), QString("0"));
        QCOMPARE(Stored("Skin"), QString("1"));
        QCOMPARE(Stored("Sounds"), QString("0"));
        QCOMPARE(Stored("Volume"), QString("55"));
        Window again;
        QVERIFY(!again.form.Options().clickRing && again.form.Options().firstSkin &&
                !again.form.Options().sounds);
        QVERIFY(!strip(again).ClickRingBox()->isChecked());
        QCOMPARE(strip(again).KnobPosition(), 55);
    }

    // A move without a button only re-sends the volume; with the left button the knob follows
    // the pointer one to one, held to the track.
    void knobFollowsTheDrag() {
        Store("Volume", "50");
        Window w;
        mci->commands.clear();
        moveOver(knob(w), QPoint(4, 6));
        QCOMPARE(strip(w).KnobPosition(), 50);
        QCOMPARE(mci->volumes(), QStringList{"setaudio MusicFile Volume to 660"});

        pressOn(knob(w), QPoint(4, 6));
        moveOver(knob(w), QPoint(14, 6));
        QCOMPARE(strip(w).KnobPosition(), 60);
        QCOMPARE(w.form.Options().knob, 60);
        QCOMPARE(mci->volumes().last(), QString("setaudio MusicFile Volume to 800"));
        // Further right than the track allows: the knob stops at its end.
        moveOver(knob(w), QPoint(4 + 30, 6));
        QCOMPARE(strip(w).KnobPosition(), 75);
        QCOMPARE(mci->volumes().last(), QString("setaudio MusicFile Volume to 1000"));
        releaseOn(knob(w), QPoint(4, 6));
    }

    // The tabs open and close the option part; the status, its mark, the clock and the
    // donation link stay as they are.
    void tabsOpenAndCloseTheColumn() {
        PlayTest::Play p;
        p.newEasyGame();
        frmTessary& f = p.f;
        const StripView& s = f.Strip();
        QVERIFY(p.shown(f.Side().HideOptionsTab()));
        QTest::mouseClick(f.Side().HideOptionsTab(), Qt::LeftButton);
        QVERIFY(!p.shown(f.Side().HideOptionsTab()) && p.shown(f.Side().ShowOptionsTab()));
        for (QWidget* gone : std::initializer_list<QWidget*>{
                 s.SkinBox(), s.VolumeTrack(), s.Option(2), s.Option(9), s.Underscore(1)})
            QVERIFY2(!p.shown(gone), qPrintable(gone->objectName()));
        for (QWidget* kept : std::initializer_list<QWidget*>{s.Option(8), s.Underscore(4),
                                                             s.Clock(), s.Option(10), s.Score()})
            QVERIFY2(p.shown(kept), qPrintable(kept->objectName()));

        QTest::mouseClick(f.Side().ShowOptionsTab(), Qt::LeftButton);
        QVERIFY(p.shown(f.Side().HideOptionsTab()));
        for (QWidget* back :
             std::initializer_list<QWidget*>{s.SkinBox(), s.VolumeTrack(), s.Option(2), s.Option(9),
                                             s.Option(8), s.Clock(), s.Option(10)})
            QVERIFY2(p.shown(back), qPrintable(back->objectName()));
    }

    void donationLinkOpensTheOrderPage() {
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler("https", &catcher, "open");
        Window w;
        QTest::mouseClick(strip(w).Option(10), Qt::LeftButton);
        QDesktopServices::unsetUrlHandler("https");
        QCOMPARE(catcher.urls.size(), 1);
        QCOMPARE(catcher.urls.front(),
                 QUrl(QString(WebAddresses::DonationPage) + "?" + WebAddresses::DonationProductKey +
                      "=" + WebAddresses::DonationProduct));
        QCOMPARE(catcher.urls.front().path(), QString("/order/product.asp"));
    }

    // --- songs --------------------------------------------------------------

    // With all three songs the rotation runs 0, 1, 2 and back to 0, each song opened at the
    // knob's volume as it starts; pausing the game does not hold it up.
    void songsRotate() {
        auto w = startIn(folderWith({0, 1, 2}));
        w->form.mnuDifficulty_Click(0);
        QTest::mouseClick(w->form.Strip().Option(8), Qt::LeftButton);
        QCOMPARE(w->form.Strip().Option(8)->text(), QString("resume"));
        QTRY_VERIFY_WITH_TIMEOUT(mci->opened().size() >= 4, 20000);
        QCOMPARE(mci->opened().mid(0, 4),
                 (QStringList{"tess0.mp3", "tess1.mp3", "tess2.mp3", "tess0.mp3"}));
        QVERIFY(w->form.SongCheck().isActive());
        // Each open is followed by the volume and the play, in that order.
        int open = 0;
        while (!(mci->commands.at(open).startsWith("open ") &&
                 mci->commands.at(open).contains("tess1.mp3")))
            ++open;
        QCOMPARE(mci->commands.at(open + 1), QString("setaudio MusicFile Volume to 1000"));
        const QStringList after = mci->commands.mid(open + 2, 3);
        QCOMPARE(after.at(0), QString("set MusicFile time format frames"));
        QCOMPARE(after.at(1), QString("status MusicFile length"));
        QVERIFY2(QRegularExpression("^play MusicFile from 0 to [1-9]\\d*$")
                     .match(after.at(2))
                     .hasMatch(),
                 qPrintable(after.at(2)));
    }

    // With only the first song it plays once; song 1 is tried, not found, and nothing is
    // opened again: the check, which has nothing left to see end, rests.
    void missingSongEndsTheRotation() {
        auto w = startIn(folderWith({0}));
        QCOMPARE(mci->opened(), QStringList{"tess0.mp3"});
        QVERIFY(w->form.SongCheck().isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!w->form.SongCheck().isActive(), 10000);
        // The ended song was closed, and the next one was never opened.
        QCOMPARE(mci->commands.last(), QString("Close MusicFile"));
        QCOMPARE(mci->opened(), QStringList{"tess0.mp3"});
    }

    // A knob at 0 silences the songs but the rotation goes on.
    void silentKnobKeepsRotating() {
        Store("Volume", "0");
        auto w = startIn(folderWith({0, 1, 2}));
        QTRY_VERIFY_WITH_TIMEOUT(mci->opened().size() >= 3, 20000);
        const QStringList volumes = mci->volumes();
        QVERIFY(volumes.size() >= 3);
        for (const QString& v : volumes)
            QCOMPARE(v, QString("setaudio MusicFile Volume to 0"));
    }

    // Without a Music folder there is no music at all, and no message.
    void noMusicFolder() {
        Window w;
        QVERIFY(mci->opened().isEmpty());
        QVERIFY(w.messages.empty());
        // Nothing can end, so nothing is checked.
        QVERIFY(!w.form.SongCheck().isActive());
    }
};

TESSARY_GAME_TEST_MAIN(OptionsTest)
#include "gameplay_options.moc"
