// The update check: the version file from the maker's web server, compared
// with the program's own version, and the notice that offers the download.
#include "game/VersionFile.h"
#include "game/WebAddresses.h"
#include "game/frmTessary.h"
#include "game/frmUpdate.h"
#include "game/modTessary.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryFile>
#include <QTimer>

#include <memory>

namespace {

// Far more than a version file holds; a longer answer is not one.
constexpr qint64 MaxVersionFileBytes = 64 * 1024;

constexpr int OwnVersionTimesTen = TESSARY_VERSION_MAJOR * 10 + TESSARY_VERSION_MINOR;

const QString NoConnection = QStringLiteral("No can connect.\r\nPlease try later or email to\r\n") +
                             QString::fromLatin1(WebAddresses::SupportMail) +
                             QStringLiteral("\r\nif problem persist.");

} // namespace

void frmTessary::CheckForUpdate() {
    VersionFile::Reading reading;
    {
        // A private file that goes with the check: the program's folder may not be writable.
        QTemporaryFile local(QDir::tempPath() + QStringLiteral("/tessver-XXXXXX.txt"));
        if (local.open()) {
            local.close();
            if (DownloadFile(services_.VersionFileAddress(), local.fileName()) && local.open())
                reading = VersionFile::Read(local.read(MaxVersionFileBytes), OwnVersionTimesTen);
        }
    }
    // Only a web page is ever handed to the browser; a newer version without one cannot be
    // offered.
    const bool pageValid = VersionFile::IsWebPage(reading.downloadPage);
    if (reading.readable && pageValid) UpdateURL = reading.downloadPage;
    if (!reading.readable || (reading.newer && !pageValid)) {
        ShowMessage(NoConnection, QString());
        return;
    }
    if (!reading.newer) {
        ShowMessage(QStringLiteral("You have newest\r\nTessary Sudoku."), QString());
        return;
    }
    if (!updateNotice_) {
        updateNotice_ = new frmUpdate(this);
        connect(updateNotice_, &frmUpdate::downloadChosen, this, [this] { Unload(); });
        updateNotice_->move(geometry().center() - updateNotice_->rect().center());
    }
    updateNotice_->show();
    updateNotice_->raise();
    updateNotice_->activateWindow();
}

bool frmTessary::DownloadFile(const QString& address, const QString& localPath) {
    if (!VersionFile::IsWebPage(address)) return false;
    QFile file(localPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;

    QNetworkAccessManager network;
    const std::unique_ptr<QNetworkReply> reply(
        network.get(QNetworkRequest(QUrl(address, QUrl::StrictMode))));
    QEventLoop wait;
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, reply.get(), &QNetworkReply::abort);
    connect(reply.get(), &QNetworkReply::downloadProgress, reply.get(),
            [&reply](qint64 received, qint64) {
                if (received > MaxVersionFileBytes) reply->abort();
            });
    connect(reply.get(), &QNetworkReply::finished, &wait, &QEventLoop::quit);

    // The player waits for the answer as for a call that blocks: the clock, whose tick comes
    // through the event loop, stands still meanwhile, and input waits until the check is done.
    const bool clockRan = ClockRunning();
    services_.GameClock().Stop();
    limit.start(services_.DownloadTimeLimitMilliseconds());
    if (!reply->isFinished()) wait.exec(QEventLoop::ExcludeUserInputEvents);
    limit.stop();
    if (clockRan) services_.GameClock().Start();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) return false;
    const QByteArray body = reply->read(MaxVersionFileBytes + 1);
    if (body.size() > MaxVersionFileBytes) return false;
    return file.write(body) == body.size() && file.flush();
}
