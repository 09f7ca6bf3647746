// The help pages in the window: opened by the Help side button, paged by the arrow keys and the
// index, closed by OK; the clock under it, the page kept across runs and the two links.
#include "GameTestSupport.h"

#include "game/HelpPanel.h"
#include "game/Look.h"
#include "game/Platform.h"
#include "game/WebAddresses.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QUrl>

using namespace GameTest;

namespace {
constexpr int HelpButton = 6;
constexpr int LastPage = 9;
} // namespace

// Takes the addresses the game hands to the desktop; no program is started.
class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> opened;
  public slots:
    void open(const QUrl& url) { opened.append(url); }
};

class HelpTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Window> w;
    UrlCatcher urls;

    frmTessary& form() { return w->form; }
    const HelpPanel& help() { return form().Help(); }
    bool helpShown() { return !form().Help().Frame()->isHidden(); }
    void start(const QString& codes) { w->loadBeginner(codes); }
    void openHelp() {
        QVERIFY(form().Side().Button(HelpButton)->isVisible());
        QTest::mouseClick(form().Side().Button(HelpButton), Qt::LeftButton);
        QVERIFY(helpShown());
    }
    void clickOK() {
        QVERIFY(form().Help().OkButton()->isVisible());
        QTest::mouseClick(form().Help().OkButton(), Qt::LeftButton);
        QVERIFY(!helpShown());
    }
    void goToPage(int page) {
        QTest::mouseClick(help().PageLabel(page), Qt::LeftButton);
        QCOMPARE(help().PageShown(), page);
    }
    std::vector<int> sideShown() {
        std::vector<int> shown;
        for (int i = 0; i < 9; ++i)
            if (!form().Side().Button(i)->isHidden()) shown.push_back(i);
        return shown;
    }
    bool linksShown() {
        return !help().SupportLink()->isHidden() && !help().WikiLink()->isHidden();
    }
    bool linksHidden() { return help().SupportLink()->isHidden() && help().WikiLink()->isHidden(); }

  private slots:
    void initTestCase() {
        QDesktopServices::setUrlHandler("mailto", &urls, "open");
        QDesktopServices::setUrlHandler("https", &urls, "open");
        QDesktopServices::setUrlHandler("http", &urls, "open");
    }
    void cleanupTestCase() {
        for (const char* scheme : {"mailto", "https", "http"})
            QDesktopServices::unsetUrlHandler(scheme);
    }
    void init() {
        ClearSettings();
        urls.opened.clear();
        w = std::make_unique<Window>();
    }
    void cleanup() { w.reset(); }

    // A running game: help covers the board and the buttons, stops the clock; OK gives all back
    // and stores the page.
    void helpPausesARunningGame() {
        start(BoardWithOpen({0, 1, 2}));
        form().tmrClock_Timer();
        const int seconds = form().Model().ElapsedSeconds();
        openHelp();
        QVERIFY(!form().ClockRunning());
        QVERIFY(sideShown().empty());
        QVERIFY(form().Side().ShowOptionsTab()->isHidden() &&
                form().Side().HideOptionsTab()->isHidden());
        QVERIFY(!form().Help().Index()->isHidden() && !form().Help().Mascot()->isHidden());
        QVERIFY(!form().BoardKeysAllowed());
        QCOMPARE(QApplication::focusWidget(), form().Help().Frame());
        QCOMPARE(help().PageShown(), 0);

        TestSupport::PressKey(Qt::Key_Right);
        clickOK();
        QVERIFY(form().ClockRunning());
        QCOMPARE(form().Model().ElapsedSeconds(), seconds);
        QCOMPARE(sideShown().size(), size_t(9));
        QVERIFY(!form().Side().ShowOptionsTab()->isHidden() &&
                !form().Side().HideOptionsTab()->isHidden());
        QVERIFY(form().Help().Index()->isHidden() && form().Help().Mascot()->isHidden());
        QCOMPARE(Settings()->value("Options/LastHelpPage").toString(), QString("1"));
        QCOMPARE(form().GameStatus(), QString("pause"));
    }

    // After the end of a game, or with no game, closing help starts no clock and changes the
    // strip in no way.
    void noClockAfterTheGameOrWithoutOne() {
        auto stripState = [this] {
            QStringList state;
            const QList<QWidget*> strip{form().Strip().Score(), form().Strip().Difficulty(),
                                        form().Strip().Clock(), form().Strip().Option(8),
                                        form().Strip().Underscore(4)};
            for (QWidget* widget : strip)
                state << QString::number(widget->isHidden());
            state << Look::TextColour(form().Strip().Option(1)).name();
            return state;
        };
        const QStringList noGame = stripState();
        openHelp();
        clickOK();
        QVERIFY(!form().ClockRunning());
        QCOMPARE(stripState(), noGame);

        start(BoardWithOpen({30}));
        w->boxes.Queue(Qt::Key_Return); // the name prompt
        w->type(30, w->solution(30));
        QCOMPARE(form().GameStatus(), QString("SOLVED!"));
        QTest::mouseClick(form().Side().Button(5), Qt::LeftButton); // the table closes
        const QStringList ended = stripState();
        openHelp();
        clickOK();
        QVERIFY(!form().ClockRunning());
        QCOMPARE(stripState(), ended);
        QCOMPARE(Look::TextColour(form().Strip().Option(1)), Look::InactiveColor);
    }

    // Arrow keys turn the page on their release, round past either end; other keys do nothing.
    void arrowsTurnThePage_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("right on the last") << LastPage << int(Qt::Key_Right) << 0;
        QTest::newRow("down on the last") << LastPage << int(Qt::Key_Down) << 0;
        QTest::newRow("left on the first") << 0 << int(Qt::Key_Left) << LastPage;
        QTest::newRow("up on the first") << 0 << int(Qt::Key_Up) << LastPage;
        QTest::newRow("right") << 3 << int(Qt::Key_Right) << 4;
        QTest::newRow("up") << 3 << int(Qt::Key_Up) << 2;
        QTest::newRow("down to the last") << 8 << int(Qt::Key_Down) << LastPage;
        QTest::newRow("page down") << 3 << int(Qt::Key_PageDown) << 3;
        QTest::newRow("a letter") << 3 << int(Qt::Key_A) << 3;
    }
    void arrowsTurnThePage() {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        openHelp();
        goToPage(from);
        TestSupport::PressKey(Qt::Key(key));
        QCOMPARE(help().PageShown(), to);
        QCOMPARE(linksShown(), to == LastPage);
        QVERIFY(helpShown());
        // Help opens again on the page it was left on.
        clickOK();
        openHelp();
        QCOMPARE(help().PageShown(), to);
    }

    // Tab keeps the keyboard on the page: a cell under it takes no digit.
    void theKeyboardStaysOnThePage() {
        start(BoardWithOpen({0, 1, 2}));
        openHelp();
        TestSupport::PressKey(Qt::Key_Tab);
        TestSupport::PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), form().Help().Frame());
        TestSupport::TypeText(w->solution(0));
        QVERIFY(form().Cells().Box(0)->text().isEmpty());
    }

    // The index marks only the page shown; the links come with the last page only.
    void indexShowsThePageAndItsLinks() {
        openHelp();
        for (int page : {4, LastPage, 2}) {
            goToPage(page);
            for (int i = 0; i < 10; ++i)
                QCOMPARE(Look::TextColour(help().PageLabel(i)),
                         i == page ? Look::ActiveColor : Look::FilledColor);
            QVERIFY(page == LastPage ? linksShown() : linksHidden());
        }
    }

    void linksOpenMailAndTheArticle() {
        openHelp();
        goToPage(LastPage);
        QTest::mouseClick(help().SupportLink(), Qt::LeftButton);
        QTest::mouseClick(help().WikiLink(), Qt::LeftButton);
        QCOMPARE(urls.opened,
                 QList<QUrl>({QUrl(QStringLiteral("mailto:") + WebAddresses::SupportMail),
                              QUrl(QString(WebAddresses::EncyclopediaHost) +
                                   WebAddresses::EncyclopediaPath)}));
        QCOMPARE(urls.opened.at(1).toString(), QString("https://en.wikipedia.org/wiki/Sudoku"));
    }

    // The page OK leaves is the page the next help opens on, in this run and the next.
    void thePageOutlivesTheProgram() {
        openHelp();
        goToPage(7);
        clickOK();
        openHelp();
        QCOMPARE(help().PageShown(), 7);
        clickOK();
        w.reset();
        w = std::make_unique<Window>();
        QCOMPARE(help().PageShown(), -1);
        openHelp();
        QCOMPARE(help().PageShown(), 7);
    }

    // Help keeps the game as it is: a pause is not taken while it is shown.
    void noPauseUnderHelp() {
        start(BoardWithOpen({0, 1, 2}));
        openHelp();
        form().TogglePause(); // as the pause key would
        QCOMPARE(form().GameStatus(), QString("pause"));
        QVERIFY(form().Cover().Frame()->isHidden());
        QVERIFY(sideShown().empty());
        clickOK();
        QVERIFY(form().ClockRunning());
    }

    void okSoundsOnlyWithSoundsOn_data() {
        QTest::addColumn<bool>("soundsOn");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void okSoundsOnlyWithSoundsOn() {
        QFETCH(bool, soundsOn);
        form().Strip().SoundsBox()->setChecked(soundsOn);
        openHelp();
        w->sounds.clear();
        clickOK();
        QCOMPARE(w->soundCount(106), soundsOn ? 1 : 0);
    }

    // The second skin gives way to the first while help is up.
    void helpShowsOnTheFirstSkin() {
        form().Strip().SkinBox()->setChecked(false);
        const QPoint ground(300, 470); // below the board, the skin's own face
        auto at = [&](const QImage& image) { return image.pixelColor(ground); };
        auto near = [](const QColor& a, const QColor& b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                       std::abs(a.blue() - b.blue()) <=
                   24;
        };
        const QColor first = at(Platform::Picture(101).toImage());
        const QColor second = at(Platform::Picture(102).toImage());
        QVERIFY(!near(first, second));
        openHelp();
        QVERIFY(near(at(form().grab().toImage()), first));
        clickOK();
        QVERIFY(near(at(form().grab().toImage()), second));
    }
};

TESSARY_GAME_TEST_MAIN(HelpTest)
#include "game_help.moc"
