/*
 * Tests SingleInstanceLock, AnotherInstanceRunning and CommandLineText. The binary doubles as its
 * own helper process: --hold takes a lock in a folder and sleeps, and --print-command-line prints
 * CommandLineText. The takeover test starts the binary with QProcess so a real process owns the
 * lock. It then kills that process to check that a lock file left by a dead owner can be taken
 * over.
 */
#include "services/SingleInstance.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <thread>

// The test binary doubles as the "other instance": with --hold <folder> it
// takes the lock, says so, and waits to be killed.
static int holdLock(const QString& folder) {
    SingleInstanceLock lock(folder);
    // Exit code 1 means the folder was already locked; the parent then never reads "locked".
    if (!lock.TryAcquire()) return 1;
    std::puts("locked");
    // Flushed so the parent's waitForReadyRead sees the line while this process is still holding
    // the lock.
    std::fflush(stdout);
    // Never returns; the process ends only when killed.
    for (;;)
        std::this_thread::sleep_for(std::chrono::seconds(1));
}

class SingleInstanceTest : public QObject {
    Q_OBJECT
  private slots:
    void secondLockInSameFolderFails() {
        QTemporaryDir dir;
        SingleInstanceLock first(dir.path());
        SingleInstanceLock second(dir.path());
        QVERIFY(first.TryAcquire());
        // A second TryAcquire on the object that already holds the lock succeeds again.
        QVERIFY(first.TryAcquire()); // asking again keeps it
        QVERIFY(!second.TryAcquire());
        // HeldElsewhere tells a lock owned by someone else apart from a lock that simply could not
        // be made.
        QVERIFY(second.HeldElsewhere());
    }

    void lockOfLiveProcessHoldsLockOfKilledProcessIsTakenOver() {
        QTemporaryDir dir;
        QProcess other;
        other.start(QCoreApplication::applicationFilePath(), {"--hold", dir.path()});
        QVERIFY(other.waitForReadyRead(10000));
        QCOMPARE(other.readAll().trimmed(), QByteArray("locked"));

        SingleInstanceLock mine(dir.path());
        QVERIFY(!mine.TryAcquire());
        QVERIFY(mine.HeldElsewhere());

        ::kill(static_cast<pid_t>(other.processId()), SIGKILL);
        QVERIFY(other.waitForFinished(10000));
        // SIGKILL gives the owner no chance to remove its file, so taking over cannot depend on
        // the file being gone.
        QVERIFY(QFile::exists(mine.Path())); // the dead owner left its file
        QVERIFY(mine.TryAcquire());
    }

    void unwritableFolderIsNotAnotherInstance() {
        // No lock file can be created under /proc, so TryAcquire fails, but this is not reported
        // as another owner.
        SingleInstanceLock lock("/proc/no-such-folder");
        QVERIFY(!lock.TryAcquire());
        QVERIFY(!lock.HeldElsewhere());
    }

    void programLockLivesInRuntimeFolder() {
        // Static, so the folder outlives the program's lock, which is held
        // until the end of the process.
        static QTemporaryDir runtime;
        // Owner-only access to the folder.
        QFile::setPermissions(runtime.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // AnotherInstanceRunning takes its folder from XDG_RUNTIME_DIR and keeps "tessary.lock" in
        // it.
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        QVERIFY(!AnotherInstanceRunning());
        QVERIFY(QFile::exists(runtime.filePath("tessary.lock")));
        QVERIFY(!AnotherInstanceRunning()); // still ours
        SingleInstanceLock other(runtime.path());
        QVERIFY(!other.TryAcquire());
    }

    void commandLineIsArgumentsWithoutProgramName() {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {"--print-command-line", "/home/p/My Games/a \"b\".tsy"});
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(QString::fromUtf8(child.readAll()),
                 QString("--print-command-line /home/p/My Games/a \"b\".tsy"));
    }
};

int main(int argc, char** argv) {
    // Checked before any QCoreApplication exists; the folder comes straight from argv.
    if (argc == 3 && QByteArray(argv[1]) == "--hold")
        return holdLock(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    if (argc >= 2 && QByteArray(argv[1]) == "--print-command-line") {
        // fputs adds no newline, which the exact comparison in
        // commandLineIsArgumentsWithoutProgramName depends on.
        std::fputs(CommandLineText().toUtf8().constData(), stdout);
        return 0;
    }
    SingleInstanceTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "services_singleinstance.moc"
