#pragma once

// Kills a writing process at random moments. The test program starts itself
// again as the writer (KilledWriter::IsWriter tells the two apart); the writer
// rewrites its file again and again, printing "ready" once its first write is
// done. Each round the writer is started, left to write for a random while and
// killed with SIGKILL; then `check` looks at what it left. The seed is printed,
// so a failing round can be replayed with KILL_SEED; KILL_ROUNDS sets how many
// rounds run (a long run: tools/kill/long_run.sh).

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <cstring>
#include <functional>

namespace KilledWriter {

inline constexpr char WriterFlag[] = "--writer";

inline bool IsWriter(int argc, char** argv) {
    return argc > 1 && std::strcmp(argv[1], WriterFlag) == 0;
}

// Told to the test run by the writer once it writes.
inline void SayReady() {
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
}

// Runs `rounds` rounds, or as many as KILL_ROUNDS says; `check(round)` verifies
// the file after each kill and returns false (after a QVERIFY/QCOMPARE failure)
// to stop.
inline void Run(int rounds, const QProcessEnvironment& environment,
                const std::function<bool(int)>& check) {
    if (qEnvironmentVariableIsSet("KILL_ROUNDS")) {
        // A count that does not read would run no round and pass unseen.
        bool ok = false;
        rounds = qEnvironmentVariableIntValue("KILL_ROUNDS", &ok);
        QVERIFY2(ok && rounds > 0, "KILL_ROUNDS is no positive whole number");
    }
    qInfo("KILL_ROUNDS=%d", rounds);
    // Seeds are printed unsigned, half of them above what an int holds: read back the same way.
    quint32 seed = QRandomGenerator::global()->generate();
    if (qEnvironmentVariableIsSet("KILL_SEED")) {
        bool ok = false;
        seed = qEnvironmentVariable("KILL_SEED").toUInt(&ok);
        QVERIFY2(ok, "KILL_SEED is no seed that was printed");
    }
    qInfo("KILL_SEED=%u", seed);
    QRandomGenerator random(seed);
    for (int round = 0; round < rounds; ++round) {
        QProcess writer;
        writer.setProcessEnvironment(environment);
        writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(WriterFlag)});
        QVERIFY2(writer.waitForStarted(20000), "the writer did not start");
        // A writer that never finishes a write (a stale lock, a hang) fails here.
        QDeadlineTimer deadline(30000);
        while (!writer.canReadLine() && !deadline.hasExpired())
            writer.waitForReadyRead(100);
        QVERIFY2(writer.canReadLine(),
                 qPrintable(QStringLiteral("round %1: writer not ready").arg(round)));
        // The random moment: writes take a few milliseconds each, so most kills land inside one.
        QThread::usleep(random.bounded(40000));
        QCOMPARE(::kill(static_cast<pid_t>(writer.processId()), SIGKILL), 0);
        QVERIFY(writer.waitForFinished(20000));
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        if (!check(round)) return;
    }
}

} // namespace KilledWriter
