#include "services/ProgramEnd.h"

#include <QApplication>
#include <QDialog>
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
    const int cancelled = AtProgramEnd([] { std::puts("cancelled work"); });
    AtProgramEnd([] { std::puts("second work"); });
    CancelAtProgramEnd(cancelled);
    std::puts("ready");
    std::fflush(stdout);
    if (!wait) QTimer::singleShot(0, &app, &QCoreApplication::quit);
    const int code = app.exec();
    std::puts("event loop left");
    return code;
}

// The child program with nothing registered and a modal dialog: opened from
// inside the main loop ("--modal"), or before the main loop starts, with the
// signal already raised ("--early"), as a notice at start-up would be.
namespace {
class Dialog : public QDialog {
  public:
    using QDialog::QDialog;

  protected:
    void closeEvent(QCloseEvent* event) override {
        std::puts("close event");
        QDialog::closeEvent(event);
    }
};
} // namespace

static int endingChild(int argc, char** argv, bool early) {
    QApplication app(argc, argv);
    EndOnTerminationSignals();
    QWidget window;
    window.show();
    auto ready = [] {
        std::puts("ready");
        std::fflush(stdout);
    };
    auto openDialog = [&window, early, ready] {
        Dialog dialog(&window);
        if (!early) QTimer::singleShot(0, &dialog, ready);
        const int result = dialog.exec();
        std::printf("dialog closed %d%s\n", result, dialog.isVisible() ? "" : ", hidden");
        // A second dialog opened while ending does not hold the program.
        QDialog next(&window);
        next.exec();
        std::puts("second dialog passed");
    };
    if (early) {
        ready();
        std::raise(SIGTERM);
        openDialog();
    } else {
        QTimer::singleShot(0, &window, openDialog);
    }
    const int code = app.exec();
    std::puts("event loop left");
    return code;
}

// Runs this test program as a child in `mode`, sends `signal` once it says "ready" (none for 0),
// and gives the lines it printed; the child must end normally with status 0.
static QStringList runChild(const QString& mode, int signal) {
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {mode});
    if (!p.waitForReadyRead(10000) || p.readLine().trimmed() != "ready") {
        p.kill();
        p.waitForFinished();
        return {"child not ready"};
    }
    if (signal) ::kill(static_cast<pid_t>(p.processId()), signal);
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished();
        return {"child did not end"};
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {QStringLiteral("child ended with status %1").arg(p.exitCode())};
    QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split('\n');
    lines.removeAll(QString());
    return lines;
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
        const QStringList lines = runChild(signal ? "--wait" : "--end", signal);
        // On a signal the work runs from the event loop, before it is left.
        const QStringList expected =
            signal ? QStringList{"first work", "second work", "event loop left"}
                   : QStringList{"event loop left", "first work", "second work"};
        QCOMPARE(lines, expected);
    }

    void signalEndsModalDialogAndMainLoop_data() {
        QTest::addColumn<QString>("when");
        QTest::addColumn<int>("signal"); // 0: raised by the child before its main loop
        QTest::newRow("SIGTERM") << "--modal" << int(SIGTERM);
        QTest::newRow("SIGINT") << "--modal" << int(SIGINT);
        QTest::newRow("SIGHUP") << "--modal" << int(SIGHUP);
        QTest::newRow("before the main loop") << "--early" << 0;
    }
    void signalEndsModalDialogAndMainLoop() {
        QFETCH(QString, when);
        QFETCH(int, signal);
        const QStringList lines = runChild(when, signal);
        // Closed as by its close box: rejected and hidden.
        const QStringList expected{"close event", "dialog closed 0, hidden", "second dialog passed",
                                   "event loop left"};
        QCOMPARE(lines, expected);
    }
};

int main(int argc, char** argv) {
    if (argc == 2 && QByteArray(argv[1]) == "--wait") return child(argc, argv, true);
    if (argc == 2 && QByteArray(argv[1]) == "--end") return child(argc, argv, false);
    if (argc == 2 && QByteArray(argv[1]) == "--modal") return endingChild(argc, argv, false);
    if (argc == 2 && QByteArray(argv[1]) == "--early") return endingChild(argc, argv, true);
    QCoreApplication app(argc, argv);
    ProgramEndTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "services_programend.moc"
