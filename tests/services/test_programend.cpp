/*
 * Tests AtProgramEnd and CancelAtProgramEnd by running the binary itself as a child process. The
 * child registers three pieces of work, cancels the middle one by the id it got back, and prints
 * "ready". It then either quits its event loop at once or waits for a signal. The parent sends
 * SIGTERM, SIGINT, SIGHUP or nothing. It checks for a normal exit with code 0, that the cancelled
 * work never prints, and the order of the printed lines.
 */
#include "services/ProgramEnd.h"

#include <QProcess>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <cstdio>

// The child program: registers two pieces of work (one cancelled again),
// then ends by itself or waits for a signal.
static int child(int argc, char** argv, bool wait) {
    QCoreApplication app(argc, argv);
    AtProgramEnd([] { std::puts("first work"); });
    // AtProgramEnd returns an id, which CancelAtProgramEnd uses to withdraw that work.
    const int cancelled = AtProgramEnd([] { std::puts("cancelled work"); });
    AtProgramEnd([] { std::puts("second work"); });
    CancelAtProgramEnd(cancelled);
    std::puts("ready");
    // Flushed so the parent reads "ready" before it sends a signal; otherwise the line would sit
    // in the pipe buffer.
    std::fflush(stdout);
    // The queued quit runs as soon as exec starts, which is the end without a signal.
    if (!wait) QTimer::singleShot(0, &app, &QCoreApplication::quit);
    const int code = app.exec();
    // Printed only after exec returns, so its place among the lines shows whether the work ran
    // inside the loop or after it.
    std::puts("event loop left");
    return code;
}

class ProgramEndTest : public QObject {
    Q_OBJECT
  private slots:
    void workRunsOnceAtEveryEnd_data() {
        QTest::addColumn<int>("signal"); // 0: the program ends by itself
        QTest::newRow("normal end") << 0;
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void workRunsOnceAtEveryEnd() {
        QFETCH(int, signal);
        QProcess p;
        p.start(QCoreApplication::applicationFilePath(), {signal ? "--wait" : "--end"});
        QVERIFY(p.waitForReadyRead(10000));
        QCOMPARE(p.readLine().trimmed(), QByteArray("ready"));
        // The signal arrives while the child waits in exec.
        if (signal) ::kill(static_cast<pid_t>(p.processId()), signal);
        QVERIFY(p.waitForFinished(10000));
        // Even when ended by a signal, the child must exit normally with code 0.
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split('\n');
        // Splitting output that ends in a newline leaves empty strings; removing them keeps only
        // printed lines.
        lines.removeAll(QString());
        // On a signal the work runs from the event loop, before it is left.
        const QStringList expected =
            signal ? QStringList{"first work", "second work", "event loop left"}
                   : QStringList{"event loop left", "first work", "second work"};
        QCOMPARE(lines, expected);
    }
};

int main(int argc, char** argv) {
    if (argc == 2 && QByteArray(argv[1]) == "--wait") return child(argc, argv, true);
    if (argc == 2 && QByteArray(argv[1]) == "--end") return child(argc, argv, false);
    QCoreApplication app(argc, argv);
    ProgramEndTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_programend.moc"
