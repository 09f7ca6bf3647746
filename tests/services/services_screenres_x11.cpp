#include "XServer.h"

#include "services/MessageBox.h"
#include "services/XRandRAdapters.h"
#include "services/modScreenRes.h"

#include <QCoreApplication>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <cstdio>

// Mode switching on real X servers of the test's own.
class ScreenResX11Test : public QObject {
    Q_OBJECT
    QStringList messages;

    void recordMessages() {
        messages.clear();
        SetMsgBoxHandler([this](const QString& text, int, const QString&) {
            messages.append(text);
            return 1;
        });
    }

  private slots:
    void cleanup() {
        SetDisplayAdapters(nullptr);
        SetMsgBoxHandler(nullptr);
    }

    // Xvfb: one output. Where the server lets us add a 640x480 mode it
    // switches; where it does not (older Xvfb), the request is a plain
    // failure and names the output.
    void xvfbSwitchesOrReportsTheOutput() {
        XServer x;
        const QString why = x.start(XServer::Xvfb);
        if (!why.isEmpty()) QSKIP(qPrintable(why));
        XRandRAdapters adapters(x.display());
        DisplayAdapterInfo info;
        QVERIFY(adapters.Adapter(0, info));
        QCOMPARE(info.stateFlags & DisplayFlags::AttachedToDesktop,
                 DisplayFlags::AttachedToDesktop);
        QVERIFY(!adapters.Adapter(1, info));

        const bool canSwitch = x.addVgaMode(info.deviceName);
        SetDisplayAdapters(&adapters);
        recordMessages();
        ChangeRes(640, 480);
        if (canSwitch) {
            QVERIFY(messages.isEmpty());
            QCOMPARE(x.screenSize(), QSize(640, 480));
        } else {
            QCOMPARE(messages, QStringList{"Mode not supported on " + info.deviceString});
            QCOMPARE(x.screenSize(), QSize(1024, 768));
        }
        messages.clear();
        ChangeRes(1024, 768);
        QVERIFY(messages.isEmpty());
        QCOMPARE(x.screenSize(), QSize(1024, 768));
    }

    // Xorg with the dummy driver: the primary output switches to 640x480 and
    // the size found at start brings the original mode back.
    void switchAndBack() {
        XServer x;
        const QString why = x.start(XServer::XorgDummy);
        if (!why.isEmpty()) QSKIP(qPrintable(why));
        QCOMPARE(x.screenSize(), QSize(1024, 768));
        XRandRAdapters adapters(x.display());
        DisplayAdapterInfo info;
        QVERIFY(adapters.Adapter(0, info));
        QCOMPARE(info.stateFlags, quint32(5)); // attached and primary
        QVERIFY(!adapters.Adapter(1, info));   // the other outputs are not connected
        QVERIFY(x.addVgaMode(info.deviceName));

        SetDisplayAdapters(&adapters);
        recordMessages();
        ChangeRes(640, 480);
        QCOMPARE(x.screenSize(), QSize(640, 480));
        ChangeRes(1024, 768);
        QCOMPARE(x.screenSize(), QSize(1024, 768));
        QVERIFY(x.xrandr({"--current"}).contains("1024x768+0+0"));

        ChangeRes(333, 222); // no such mode: a plain failure, nothing changes
        QCOMPARE(messages, QStringList{"Mode not supported on " + info.deviceName});
        QCOMPARE(x.screenSize(), QSize(1024, 768));
    }

    // However the program ends, the display is left in its start mode.
    void startModeBackAtProgramEnd_data() {
        QTest::addColumn<int>("signal"); // 0: the program ends by itself
        QTest::newRow("normal end") << 0;
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void startModeBackAtProgramEnd() {
        QFETCH(int, signal);
        XServer x;
        const QString why = x.start(XServer::XorgDummy);
        if (!why.isEmpty()) QSKIP(qPrintable(why));
        {
            XRandRAdapters adapters(x.display());
            DisplayAdapterInfo info;
            QVERIFY(adapters.Adapter(0, info));
            QVERIFY(x.addVgaMode(info.deviceName));
        }

        QProcess game;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", QString::fromLatin1(x.display()));
        game.setProcessEnvironment(env);
        game.start(QCoreApplication::applicationFilePath(),
                   {signal ? "--switch-and-wait" : "--switch-and-quit"});
        QVERIFY(game.waitForReadyRead(15000));
        QCOMPARE(game.readLine().trimmed(), QByteArray("switched to 640 x 480"));
        if (signal) ::kill(static_cast<pid_t>(game.processId()), signal);
        QVERIFY(game.waitForFinished(15000));
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 0);
        QCOMPARE(x.screenSize(), QSize(1024, 768));
    }
};

// The "game" of the program-end test: switches the display of $DISPLAY to
// 640x480 through the system's adapters and then waits, or ends at once.
static int switchDisplay(int argc, char** argv, bool wait) {
    QCoreApplication app(argc, argv);
    SetMsgBoxHandler([](const QString& text, int, const QString&) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return 1;
    });
    ChangeRes(640, 480);
    QProcess xrandr;
    xrandr.start("xrandr", {"--current"});
    xrandr.waitForFinished(10000);
    const auto size = QRegularExpression("current (\\d+ x \\d+)").match(xrandr.readAll());
    std::printf("switched to %s\n", qPrintable(size.captured(1)));
    std::fflush(stdout);
    if (!wait) QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}

int main(int argc, char** argv) {
    if (argc == 2 && QByteArray(argv[1]) == "--switch-and-wait")
        return switchDisplay(argc, argv, true);
    if (argc == 2 && QByteArray(argv[1]) == "--switch-and-quit")
        return switchDisplay(argc, argv, false);
    QCoreApplication app(argc, argv);
    ScreenResX11Test test;
    return QTest::qExec(&test, argc, argv);
}
#include "services_screenres_x11.moc"
