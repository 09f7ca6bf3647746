// The program's display switching, music end and printing for the window.
#include "game/GameServices.h"
#include "game/WindowPrinter.h"
#include "services/DisplayAdapters.h"
#include "services/MessageBox.h"
#include "services/modMusic.h"
#include "services/modScreenRes.h"

#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QStringList>

namespace {
// Passes every request on and notes the outcome. A plain refusal is held back
// from ChangeRes, so that it is reported only when another display took the
// size; when none did, the window stands in for the switch.
class WatchedAdapters : public DisplayAdapters {
  public:
    explicit WatchedAdapters(DisplayAdapters& inner) : inner_(inner) {}
    bool Adapter(int index, DisplayAdapterInfo& info) override {
        const bool found = inner_.Adapter(index, info);
        if (found) descriptions_.insert(info.deviceName, info.deviceString);
        return found;
    }
    int ChangeMode(const QString& deviceName, int width, int height) override {
        const int result = inner_.ChangeMode(deviceName, width, height);
        if (result == DisplayChange::Successful) anyTook = true;
        if (result != DisplayChange::Failed) return result;
        refused.append(descriptions_.value(deviceName));
        return DisplayChange::BadMode;
    }
    bool anyTook = false;
    QStringList refused;

  private:
    DisplayAdapters& inner_;
    QHash<QString, QString> descriptions_;
};

const QString MusicAlias = QStringLiteral("MusicFile");
} // namespace

bool ProgramServices::ChangeRes(int width, int height) {
    DisplayAdapters& system = CurrentDisplayAdapters();
    WatchedAdapters watched(system);
    SetDisplayAdapters(&watched);
    ::ChangeRes(width, height);
    SetDisplayAdapters(&system);
    if (watched.anyTook)
        for (const QString& description : watched.refused)
            MsgBox(QStringLiteral("Mode not supported on ") + description,
                   MsgBoxStyle::OkOnly | MsgBoxStyle::SystemModal, QStringLiteral("Error"));
    return watched.anyTook;
}

QSize ProgramServices::DisplaySize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(640, 480);
}

void ProgramServices::StopMusic() {
    MciStop(MusicAlias);
    MciClose(MusicAlias);
}

bool ProgramServices::PrintImage(const QImage& image) {
    return PrintOnDefaultPrinter(image);
}
