// The game window with the program's own services, but with the version file
// fetched from the address on the command line, and web pages written to
// standard output instead of opening a browser: the update check played end
// to end against a local server.
//   update_window http://127.0.0.1:<port>/tessary/tessver.txt
#include "game/GameServices.h"
#include "game/Platform.h"
#include "game/frmTessary.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

#include <cstdio>

namespace {

struct LocalVersionServices : ProgramServices {
    QString address;
    QString VersionFileAddress() override { return address; }
};

class PageRecorder : public QObject {
    Q_OBJECT
  public slots:
    void open(const QUrl& url) {
        std::printf("opened %s\n", url.toString().toUtf8().constData());
        std::fflush(stdout);
    }
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: update_window <version file address>\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessary"));
    QApplication::setOrganizationName(QStringLiteral("Tessary"));
    Platform::LoadFonts();
    PageRecorder pages;
    for (const char* scheme : {"http", "https", "file", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &pages, "open");

    LocalVersionServices services;
    services.address = QString::fromLocal8Bit(argv[1]);
    frmTessary window(services);
    window.setAttribute(Qt::WA_QuitOnClose);
    window.Form_Load();
    return QApplication::exec();
}

#include "update_window.moc"
