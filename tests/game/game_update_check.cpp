// The update check through the real window against a version file served on
// 127.0.0.1 by the test: the messages, the notice and its download link, the
// temporary file and the clock while the window waits.
#include "GameTestSupport.h"
#include "game/frmUpdate.h"

#include <QDesktopServices>
#include <QDir>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

using namespace GameTest;

namespace {

// A one-file web server: each request gets the version file, a 404 or no answer at all.
class VersionServer : public QObject {
  public:
    enum class Answer { File, NotFound, Silent };
    Answer answer = Answer::File;
    QByteArray file;
    QStringList paths;               // the paths asked for, in order
    std::function<void()> onRequest; // runs while the game waits for the answer

    VersionServer() {
        if (!server_.listen(QHostAddress::LocalHost, 0)) qFatal("no local port");
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            }
        });
    }
    QString address() const {
        return QStringLiteral("http://127.0.0.1:%1/tessary/tessver.txt").arg(server_.serverPort());
    }

  private:
    void read(QTcpSocket* socket) {
        QByteArray request = socket->property("request").toByteArray() + socket->readAll();
        socket->setProperty("request", request);
        if (!request.contains("\r\n\r\n")) return;
        paths.append(QString::fromLatin1(request.split(' ').value(1)));
        if (onRequest) onRequest();
        if (answer == Answer::Silent) return;
        const bool found = answer == Answer::File;
        const QByteArray body = found ? file : QByteArray("<html>not here</html>");
        socket->write((found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
                      QByteArray("Content-Type: text/plain\r\nConnection: close\r\n") +
                      "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        socket->disconnectFromHost();
    }
    QTcpServer server_;
};

// Records the addresses the game hands to the desktop instead of opening them.
class OpenedUrls : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> urls;
    OpenedUrls() {
        for (const char* scheme : {"http", "https", "file", "ftp", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~OpenedUrls() override {
        for (const char* scheme : {"http", "https", "file", "ftp", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
  public slots:
    void open(const QUrl& url) { urls.append(url); }
};

const int OwnTimesTen = TESSARY_VERSION_MAJOR * 10 + TESSARY_VERSION_MINOR;
const QString Newest = QStringLiteral("You have newest\nTessary Sudoku.");
const QString NoConnection = QStringLiteral(
    "No can connect.\nPlease try later or email to\nsupport@tessary.org\nif problem persist.");
const QString Page = QStringLiteral("https://www.tessary.org/download.html");

QByteArray Tenths(int tenths) {
    return QByteArray::number(tenths);
}

} // namespace

class UpdateCheckTest : public QObject {
    Q_OBJECT
    QTemporaryDir temp_; // the game's temporary files go here, so the test sees them all
    std::unique_ptr<VersionServer> server;
    std::unique_ptr<Window> w;

    QStringList leftInTemp() const { return QDir(temp_.path()).entryList(QDir::Files); }
    frmUpdate* notice() const { return w->form.findChild<frmUpdate*>(); }
    void clickUpdate() { ClickLabelOf(w->form.Strip().Option(7)); }

  private slots:
    void initTestCase() { qputenv("TMPDIR", temp_.path().toUtf8()); }
    void init() {
        ClearSettings();
        server = std::make_unique<VersionServer>();
        w = std::make_unique<Window>();
        w->services.versionFile = server->address();
        w->form.SetUpBoard(BoardWithOpen({10, 20, 30}));
        UpdateURL.clear();
    }
    void cleanup() {
        w.reset();
        server.reset();
    }

    void versionFiles_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message"); // empty: the notice shows
        const QByteArray own = Tenths(OwnTimesTen);
        const QByteArray next = Tenths(OwnTimesTen + 1);
        const QByteArray page = Page.toLatin1();
        const QByteArray major = QByteArray::number(TESSARY_VERSION_MAJOR);
        QTest::newRow("own version") << own + "\r\n" + page + "\r\n" << Newest;
        QTest::newRow("a tenth newer") << next + "\r\n" + page + "\r\n" << QString();
        QTest::newRow("own version, one line") << own + "," + page << Newest;
        QTest::newRow("a tenth newer, one line") << next + "," + page << QString();
        // "2.1" for 2.0: read as tenths, it is a far older version.
        QTest::newRow("dotted version")
            << major + "." + QByteArray::number(TESSARY_VERSION_MINOR + 1) + "\n" + page << Newest;
        // "20.5" for 2.0: half a tenth newer.
        QTest::newRow("half a tenth newer") << own + ".5\n" + page << QString();
        QTest::newRow("not a number") << QByteArray("soon\n") + page << Newest;
        QTest::newRow("one item") << next + "\n" << NoConnection;
        QTest::newRow("empty file") << QByteArray() << NoConnection;
        QTest::newRow("newer, page is a file") << next + "\nfile:///usr/bin/xterm" << NoConnection;
        QTest::newRow("newer, page is a program") << next + ",xterm" << NoConnection;
        QTest::newRow("older, page is a file") << own + ",file:///usr/bin/xterm" << Newest;
    }
    // A real click on "update?", the answer from the local server; the clock stands while the
    // window waits and runs again under the message; the temporary file is gone afterwards.
    void versionFiles() {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        OpenedUrls opened;
        server->file = file;
        bool clockRanDuringDownload = true;
        QStringList filesDuringDownload;
        server->onRequest = [&] {
            clockRanDuringDownload = w->form.ClockRunning();
            filesDuringDownload = leftInTemp();
        };
        bool clockRanUnderMessage = false;
        if (!message.isEmpty())
            w->whenMessageShows([&](frmMessage* box) {
                clockRanUnderMessage = w->form.ClockRunning();
                QVERIFY(TestSupport::ClickChild(box, "lblOkay"));
            });
        QVERIFY(w->form.ClockRunning());

        clickUpdate();

        QCOMPARE(server->paths, QStringList{"/tessary/tessver.txt"});
        QVERIFY(!clockRanDuringDownload);
        QCOMPARE(filesDuringDownload.size(), 1);
        QVERIFY(filesDuringDownload[0].startsWith("tessver"));
        QCOMPARE(leftInTemp(), QStringList{});
        QVERIFY(!QFile::exists(QCoreApplication::applicationDirPath() + "/tessver.txt"));
        QVERIFY(w->form.ClockRunning());
        if (message.isEmpty()) {
            QVERIFY(w->messages.empty());
            QVERIFY(notice() && notice()->isVisible());
            QCOMPARE(UpdateURL, Page);
        } else {
            QCOMPARE(w->messages, std::vector<QString>{message});
            QVERIFY(clockRanUnderMessage);
            QVERIFY(!notice());
        }
        QVERIFY(opened.urls.isEmpty());
    }

    void failedDownloads_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("404") << int(VersionServer::Answer::NotFound);
        QTest::newRow("server never answers") << int(VersionServer::Answer::Silent);
        QTest::newRow("nobody listens") << -1;
    }
    // The game gives up on its own time limit, says it cannot connect and leaves no file.
    void failedDownloads() {
        QFETCH(int, answer);
        w->services.downloadTimeLimitMilliseconds = 500;
        if (answer < 0) {
            const QString address = server->address();
            server.reset(); // the port is closed now
            w->services.versionFile = address;
        } else {
            server->answer = VersionServer::Answer(answer);
        }
        clickUpdate();
        QCOMPARE(w->messages, std::vector<QString>{NoConnection});
        QVERIFY(!notice());
        QCOMPARE(leftInTemp(), QStringList{});
        QVERIFY(w->form.ClockRunning());
    }

    // A stopped clock stays stopped through the check.
    void stoppedClockStaysStopped() {
        w->services.clock.Stop();
        server->file = Tenths(OwnTimesTen) + "," + Page.toLatin1();
        clickUpdate();
        QCOMPARE(w->messages, std::vector<QString>{Newest});
        QVERIFY(!w->form.ClockRunning());
    }

    // "download!" opens the page and ends the game without asking; the close control only
    // closes the notice, and a second check shows the same notice again.
    void downloadLink() {
        OpenedUrls opened;
        server->file = Tenths(OwnTimesTen + 1) + "\n" + Page.toLatin1();
        clickUpdate();
        QPointer<frmUpdate> first = notice();
        QVERIFY(first);
        QVERIFY(QTest::qWaitForWindowExposed(first));
        QCOMPARE(first->windowTitle(), QString("   Click DOWNLOAD to begin Auto-Update."));

        first->close();
        QTRY_VERIFY_WITH_TIMEOUT(!first, 5000);
        QVERIFY(w->form.isVisible());
        QVERIFY(opened.urls.isEmpty());

        clickUpdate();
        clickUpdate();
        QCOMPARE(w->form.findChildren<frmUpdate*>().size(), 1);
        QPointer<frmUpdate> second = notice();
        QVERIFY(QTest::qWaitForWindowExposed(second));
        QTest::mouseClick(second->DownloadLink(), Qt::LeftButton);
        QCOMPARE(opened.urls, QList<QUrl>{QUrl(Page)});
        QTRY_VERIFY_WITH_TIMEOUT(!second, 5000);
        QVERIFY(!w->form.isVisible());
        QVERIFY(w->messages.empty());
    }

    // The shipped fonts stand in for the layout's: every caption of the notice stays inside its
    // frame and inside the notice.
    void noticeTextFits() {
        server->file = Tenths(OwnTimesTen + 1) + "\n" + Page.toLatin1();
        clickUpdate();
        QVERIFY(notice());
        for (const char* name : {"Label2", "lblStatus", "Label1", "lblDownload"}) {
            auto* label = notice()->findChild<QLabel*>(name);
            QVERIFY2(label, name);
            const int wrap = label->wordWrap() ? int(Qt::TextWordWrap) : 0;
            const QRect text = label->fontMetrics().boundingRect(
                label->contentsRect(), int(label->alignment()) | wrap, label->text());
            QVERIFY2(label->contentsRect().contains(text), name);
            QVERIFY2(notice()->rect().contains(label->geometry()), name);
        }
    }

    // The link opens only a web page, whatever UpdateURL holds; otherwise the game goes on.
    void linkOpensOnlyWebPages() {
        OpenedUrls opened;
        server->file = Tenths(OwnTimesTen + 1) + "\n" + Page.toLatin1();
        clickUpdate();
        QPointer<frmUpdate> shown = notice();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        for (const char* address : {"file:///usr/bin/xterm", "xterm", "mailto:a@b.org", ""}) {
            UpdateURL = QString::fromLatin1(address);
            QTest::mouseClick(shown->DownloadLink(), Qt::LeftButton);
            QVERIFY(shown && shown->isVisible());
            QVERIFY(!shown->DownloadStarted());
        }
        QVERIFY(opened.urls.isEmpty());
        QVERIFY(w->form.isVisible());
    }
};

TESSARY_GAME_TEST_MAIN(UpdateCheckTest)
#include "game_update_check.moc"
