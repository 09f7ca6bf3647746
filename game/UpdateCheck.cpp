// The update check: the version file from the maker's web server, compared
// with the program's own version, and the notice that offers the download.
#include "game/VersionFile.h"
#include "game/WebAddresses.h"
#include "game/frmTessary.h"
#include "game/frmUpdate.h"
#include "game/modTessary.h"
#include "services/LateModule.h"
#include "services/network/NetworkModule.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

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

    // Without the network module the check fails as without a connection.
    const auto get =
        LateFunction<NetworkModule::WebGet>(NetworkModule::Name, NetworkModule::WebGetSymbol);
    if (!get) return false;
    QByteArray body;

    // The player waits for the answer as for a call that blocks: the clock, whose tick comes
    // through the event loop, stands still meanwhile, and input waits until the check is done.
    const bool clockRan = ClockRunning();
    services_.GameClock().Stop();
    const bool fetched =
        get(address, services_.DownloadTimeLimitMilliseconds(), MaxVersionFileBytes, body);
    if (clockRan) services_.GameClock().Start();

    if (!fetched) return false;
    return file.write(body) == body.size() && file.flush();
}
