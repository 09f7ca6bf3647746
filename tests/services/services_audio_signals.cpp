/*
 * Starts a second copy of this test program that opens the audio device and waits, then sends it a
 * termination signal and checks that the signal ended it. The same executable plays both roles,
 * chosen by the argument main receives.
 */
#include "services/AudioDevice.h"

#include <QProcess>
#include <QtTest>

#include <csignal>
#include <cstdio>

// Opening the audio device must leave the program's signals alone: a
// terminated game ends as any program does.
class AudioSignalsTest : public QObject {
    Q_OBJECT
  private slots:
    void terminationSignalsStillEndTheProgram_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void terminationSignalsStillEndTheProgram() {
        QFETCH(int, signal);
        QProcess p;
        p.start(QCoreApplication::applicationFilePath(), {"--open-audio-and-wait"});
        QVERIFY(p.waitForReadyRead(10000));
        QCOMPARE(p.readLine().trimmed(), QByteArray("audio open"));
        ::kill(static_cast<pid_t>(p.processId()), signal);
        QVERIFY(p.waitForFinished(5000));
        // CrashExit means the child never returned from exec, so the signal's default action ended
        // it.
        QCOMPARE(p.exitStatus(), QProcess::CrashExit); // ended by the signal
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 2 && QByteArray(argv[1]) == "--open-audio-and-wait") {
        std::puts(AudioDeviceReady() ? "audio open" : "no audio");
        std::fflush(stdout);
        return app.exec();
    }
    AudioSignalsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "services_audio_signals.moc"
