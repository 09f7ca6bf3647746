#include "services/ProgramEnd.h"

#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {
struct Work {
    int token;
    std::function<void()> run;
};

// Never destroyed: the work runs from exit handlers and static destructors.
std::vector<Work>& works() {
    static auto* list = new std::vector<Work>;
    return *list;
}

int signalPipe[2] = {-1, -1};

// Async-signal-safe: one byte into the pipe wakes the event loop.
void onTerminationSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
    errno = saved;
}

// Each modal window is closed as by its close box, so the code that opened it
// gets the answer of a window closed without one and goes on to its end.
void closeModalWindows() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    QList<QPointer<QWidget>> modal;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->isModal()) modal.append(window);
    for (const QPointer<QWidget>& window : modal)
        if (window) window->close();
}

void installSignalHandling() {
    static bool installed = false;
    QCoreApplication* app = QCoreApplication::instance();
    if (installed || !app) return;
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    installed = true;

    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, app, [] {
        char drain[16];
        while (read(signalPipe[0], drain, sizeof drain) > 0) {
        }
        RunProgramEndWork();
        closeModalWindows();
        // Leaves every running event loop, the main one and those of modal
        // windows, and makes a loop started later return at once; the queued
        // call ends a main loop that has not started yet (it starts afresh).
        QCoreApplication::exit(0);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    });

    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction old {};
        sigaction(signal, nullptr, &old);
        if (old.sa_handler == SIG_IGN) continue; // e.g. started under nohup
        struct sigaction action {};
        action.sa_handler = onTerminationSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(signal, &action, nullptr);
    }
    qAddPostRoutine(RunProgramEndWork);
}
} // namespace

int AtProgramEnd(std::function<void()> work) {
    static int lastToken = 0;
    static const bool atExit = (std::atexit(RunProgramEndWork), true);
    (void)atExit;
    installSignalHandling();
    works().push_back({++lastToken, std::move(work)});
    return lastToken;
}

void EndOnTerminationSignals() {
    installSignalHandling();
}

void CancelAtProgramEnd(int token) {
    std::erase_if(works(), [token](const Work& w) { return w.token == token; });
}

void RunProgramEndWork() {
    const std::vector<Work> pending = std::move(works());
    works().clear();
    for (const Work& w : pending)
        w.run();
}
