// The game clock, the score and the pause through the real window.
#include "GameTestSupport.h"

#include <QCheckBox>
#include <QElapsedTimer>

using namespace GameTest;

class ClockTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Window> w;

    void startBeginner(int seconds = 0) { w->loadBeginner(BoardWithOpen({10, 20, 30}), seconds); }
    void tickFrom(int seconds) {
        w->reload([seconds](GameModel& game) { game.SetElapsedSeconds(seconds); });
        w->tick();
    }
    QString time() const { return w->form.Strip().Clock()->text(); }
    QString score() const { return w->form.Strip().Score()->text(); }

  private slots:
    void init() {
        ClearSettings();
        w = std::make_unique<Window>();
        startBeginner();
    }
    void cleanup() { w.reset(); }

    void ticksShowTimeAndScore() {
        QCOMPARE(time(), QString("0:00"));
        QCOMPARE(score(), QString("25000"));
        w->tick();
        QCOMPARE(time(), QString("0:01"));
        QCOMPARE(score(), QString("24986"));
        tickFrom(1799);
        QCOMPARE(score(), QString("12496"));
        tickFrom(3598);
        QCOMPARE(time(), QString("59:59"));
        QCOMPARE(score(), QString("7"));
        w->tick();
        QCOMPARE(time(), QString("1:00:00"));
        QCOMPARE(score(), QString("0"));
        w->tick();
        QCOMPARE(score(), QString("0"));
    }

    // The one window test that leaves the seconds to the program's own ticker: a loaded machine may
    // let more than one go by before the test looks.
    void theRealTimerTicks() {
        w->services.clock.realTicks = true;
        startBeginner();
        QVERIFY(w->form.ClockRunning());
        QTRY_VERIFY_WITH_TIMEOUT(w->form.Model().ElapsedSeconds() >= 1, 10000);
        QVERIFY(time() != QString("0:00"));
        QVERIFY(score().toInt() < 25000);
    }

    // The program's ticker alone: a whole second to the first tick (a loaded machine only adds to
    // it; a coarse timer may come 5% early).
    void programTickerTicksEverySecond() {
        TimerClockTicker ticker;
        int ticks = 0;
        ticker.OnTick([&ticks] { ++ticks; });
        QElapsedTimer since;
        since.start();
        ticker.Start();
        QVERIFY(ticker.Running());
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= 1, 10000);
        QVERIFY2(since.elapsed() >= 900, qPrintable(QString::number(since.elapsed())));
        ticker.Stop();
        QVERIFY(!ticker.Running());
    }

    void penalties() {
        startBeginner(3400);
        w->form.AddTimePenalty();
        QCOMPARE(w->form.Model().ElapsedSeconds(), 3700);
        QCOMPARE(time(), QString("1:01:40"));
        QCOMPARE(score(), QString("0"));
        // While stopped the penalty still counts and shows; the clock stays stopped.
        startBeginner(10);
        QTest::mouseClick(w->form.Strip().Option(8), Qt::LeftButton); // pause
        w->form.AddTimePenalty();
        QCOMPARE(time(), QString("5:10"));
        QVERIFY(!w->form.ClockRunning());
        // At the very top of the count the clock wraps instead of overflowing.
        QTest::mouseClick(w->form.Strip().Option(8), Qt::LeftButton); // resume
        startBeginner(2147483600);
        w->form.AddTimePenalty();
        QCOMPARE(w->form.Model().ElapsedSeconds(), 0);
    }

    void pauseCoversTheBoardAndResumeRestores() {
        w->form.Strip().SkinBox()->setChecked(false);
        w->type(10, w->solution(10));
        QTest::mouseClick(w->form.Strip().Option(8), Qt::LeftButton);
        QCOMPARE(w->form.GameStatus(), QString("resume"));
        QVERIFY(!w->form.Cover().Frame()->isHidden());
        QVERIFY(w->form.Cover().Frame()->pixmap().isNull()); // plain cover with the second skin
        QVERIFY(!w->form.ClockRunning());
        for (int i = 0; i < SideColumnView::ButtonCount; ++i)
            QVERIFY(w->form.Side().Button(i)->isHidden());
        QVERIFY(w->form.Side().ShowOptionsTab()->isHidden() &&
                w->form.Side().HideOptionsTab()->isHidden());
        QVERIFY(w->form.Strip().SoundsBox()->isHidden() &&
                w->form.Strip().VolumeTrack()->isHidden());
        QVERIFY(w->form.Strip().Option(1)->isHidden() && w->form.Strip().Option(9)->isHidden());
        QVERIFY(!w->form.Strip().Clock()->isHidden() && !w->form.Strip().Score()->isHidden());
        QVERIFY(!w->form.Strip().Difficulty()->isHidden() &&
                !w->form.Strip().Option(8)->isHidden());
        // The covered board takes no typing.
        QVERIFY(!w->form.Cells().Box(10)->hasFocus());
        QTest::keyClick(w->form.Cells().Box(10), Qt::Key_Backspace);
        QCOMPARE(w->form.Cells().Box(10)->text(), w->solution(10));
        const int seconds = w->form.Model().ElapsedSeconds();
        // A click on the cover resumes.
        QTest::mouseClick(w->form.Cover().Frame(), Qt::LeftButton);
        QCOMPARE(w->form.GameStatus(), QString("pause"));
        QVERIFY(w->form.Cover().Frame()->isHidden());
        QVERIFY(w->form.ClockRunning());
        QCOMPARE(w->form.Model().ElapsedSeconds(), seconds);
        for (int i = 0; i < SideColumnView::ButtonCount; ++i)
            QVERIFY(!w->form.Side().Button(i)->isHidden());
        QVERIFY(!w->form.Strip().SoundsBox()->isHidden() &&
                !w->form.Side().HideOptionsTab()->isHidden());
    }

    void resumeKeepsAClosedColumnClosed() {
        QTest::mouseClick(w->form.Side().HideOptionsTab(), Qt::LeftButton);
        QVERIFY(w->form.Strip().SoundsBox()->isHidden());
        w->form.TogglePause();
        QVERIFY(!w->form.Cover().Frame()->pixmap().isNull()); // the first skin's cover
        QTest::mouseClick(w->form.Strip().Option(8), Qt::LeftButton);
        QCOMPARE(w->form.GameStatus(), QString("pause"));
        QVERIFY(w->form.Strip().SoundsBox()->isHidden());
        QVERIFY(w->form.Side().HideOptionsTab()->isHidden());
        QVERIFY(!w->form.Side().ShowOptionsTab()->isHidden());
    }
};

TESSARY_GAME_TEST_MAIN(ClockTest)
#include "game_clock.moc"
