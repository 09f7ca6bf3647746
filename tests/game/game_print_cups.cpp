// Printing through a real print server: a private cupsd of the test's own,
// with a queue that writes what it gets to a file, set as the default. The
// server's programs are the system's, but for a backend of the test's own
// that writes each job to the file its device address names.
#include "GameTestSupport.h"

#include "game/WindowPrinter.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>

using namespace GameTest;

namespace {
QTemporaryDir* cupsRoot = nullptr; // made in main, before the print library reads its place

QString RootPath(const QString& name) {
    return cupsRoot->filePath(name);
}

bool WriteFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Runs a CUPS tool against the private server; its output, or "" with ok false.
QString Run(const QString& program, const QStringList& args, bool* ok = nullptr) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    const bool done =
        p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (ok) *ok = done;
    return QString::fromLocal8Bit(p.readAll());
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class PrintCupsTest : public QObject {
    Q_OBJECT
    QProcess cupsd;

    // Empty when the server runs, else why not.
    QString startServer() {
        const QString program = QStandardPaths::findExecutable("cupsd", {"/usr/sbin", "/sbin"});
        if (program.isEmpty()) return "cupsd is not installed";
        if (QStandardPaths::findExecutable("lpadmin", {"/usr/sbin", "/usr/bin"}).isEmpty())
            return "lpadmin is not installed";
        QFile::setPermissions(cupsRoot->path(), QFileDevice::Permissions(0x7755));
        for (const char* dir : {"spool", "tmp", "cache", "state", "log", "out"}) {
            QDir().mkpath(RootPath(dir));
            // The server hands jobs to a user of its own when it runs as root.
            QFile::setPermissions(RootPath(dir), QFileDevice::Permissions(0x7777));
        }
        // The server's programs: the system's helpers and filters, our backend.
        const QString system = "/usr/lib/cups";
        QDir().mkpath(RootPath("bin/backend"));
        for (const char* dir : {"daemon", "filter", "notifier"})
            QFile::link(system + "/" + dir, RootPath("bin/") + dir);
        const QString backend = RootPath("bin/backend/tofile");
        if (!QFileInfo(system + "/daemon/cups-exec").exists()) return "no cups-exec in " + system;
        if (!WriteFile(
                backend,
                "#!/bin/sh\n"
                "[ $# -eq 0 ] && { echo 'file tofile \"Unknown\" \"Job to a file\"'; exit 0; }\n"
                "out=${DEVICE_URI#tofile:}\n"
                "if [ -n \"$6\" ]; then cat \"$6\"; else cat; fi > \"$out.part\" && "
                "mv \"$out.part\" \"$out\"\n"))
            return "cannot write the backend";
        const auto exec = QFileDevice::Permissions(0x7555);
        QFile::setPermissions(backend, exec);
        QFile::setPermissions(RootPath("bin"), exec);
        QFile::setPermissions(RootPath("bin/backend"), exec);
        const QByteArray root = cupsRoot->path().toLocal8Bit();
        const bool written =
            WriteFile(RootPath("cupsd.conf"),
                      "Listen " + root +
                          "/cups.sock\nLogLevel warn\nWebInterface No\n"
                          "Browsing No\nDefaultAuthType None\n"
                          "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                          "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                          "</Policy>\n") &&
            WriteFile(RootPath("cups-files.conf"),
                      "ServerRoot " + root + "\nRequestRoot " + root + "/spool\nTempDir " + root +
                          "/tmp\nCacheDir " + root + "/cache\nStateDir " + root +
                          "/state\nErrorLog " + root + "/log/error_log\nAccessLog " + root +
                          "/log/access_log\nPageLog " + root + "/log/page_log\nServerBin " + root +
                          "/bin\n");
        if (!written) return "cannot write the server's configuration";
        cupsd.setProcessChannelMode(QProcess::MergedChannels);
        cupsd.start(program,
                    {"-f", "-c", RootPath("cupsd.conf"), "-s", RootPath("cups-files.conf")});
        if (!cupsd.waitForStarted(10000)) return "cupsd did not start";
        const QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired()) {
            if (Run("lpstat", {"-r"}).contains("is running")) return {};
            if (cupsd.state() == QProcess::NotRunning) break;
            QTest::qWait(100);
        }
        return "cupsd did not come up: " + QString::fromLocal8Bit(cupsd.readAll()).right(400) +
               QString::fromLocal8Bit(ReadAll(RootPath("log/error_log"))).right(400);
    }

  private slots:
    void initTestCase() {
        const QString why = startServer();
        if (!why.isEmpty()) QSKIP(qPrintable("no private print server here: " + why));
    }
    void cleanupTestCase() {
        if (cupsd.state() == QProcess::NotRunning) return;
        cupsd.terminate();
        if (!cupsd.waitForFinished(10000)) cupsd.kill();
        cupsd.waitForFinished(5000);
    }

    // No printer: nothing is printed, and the caller hears so.
    void noPrinterPrintsNothing() {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::white);
        QVERIFY(!PrintOnDefaultPrinter(image));
    }

    // The print button sends the window's picture to the default queue, which
    // receives a PDF with the picture in it.
    void boardArrivesAsPdf() {
        const QString out = RootPath("out/board.pdf");
        bool ok = false;
        const QString added = Run("lpadmin", {"-p", "tessary", "-v", "tofile:" + out, "-E"}, &ok);
        QVERIFY2(ok, qPrintable(added));
        Run("lpadmin", {"-d", "tessary"}, &ok);
        QVERIFY(ok);

        ClearSettings();
        Window w;
        w.services.printer = [](const QImage& image) { return PrintOnDefaultPrinter(image); };
        w.form.SetUpBoard(BoardWithOpen({10, 20, 30}));
        QTest::mouseClick(w.form.Side().Button(3), Qt::LeftButton);
        QVERIFY2(QTest::qWaitFor([&] { return ReadAll(out).contains("%%EOF"); }, 30000),
                 qPrintable(Run("lpstat", {"-W", "all", "-o", "-l"}) +
                            QString::fromLocal8Bit(ReadAll(RootPath("log/error_log")))));
        const QByteArray pdf = ReadAll(out);
        QVERIFY(pdf.startsWith("%PDF"));
        QVERIFY(pdf.contains("/Subtype /Image"));
        QVERIFY(w.messages.empty());
    }
};

int main(int argc, char** argv) {
    QTemporaryDir config, runtime, cups;
    cupsRoot = &cups;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    // The print library takes its server, its configuration and the user's
    // default queue from here, and never from the machine's own.
    qputenv("CUPS_SERVER", cups.filePath("cups.sock").toUtf8());
    qputenv("CUPS_SERVERROOT", cups.path().toUtf8());
    qputenv("HOME", cups.path().toUtf8());
    QApplication app(argc, argv);
    PrintCupsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "game_print_cups.moc"
