#pragma once

#include <QString>
#include <QtGlobal>

// The display adapters a mode switch can address, as the classic platform
// describes them.
struct DisplayAdapterInfo {
    QString deviceName;   // what ChangeMode takes
    QString deviceString; // description shown to the player
    quint32 stateFlags = 0;
};

namespace DisplayFlags {
constexpr quint32 AttachedToDesktop = 0x1;
constexpr quint32 PrimaryDevice = 0x4;
} // namespace DisplayFlags

// Results of a mode request.
namespace DisplayChange {
constexpr int Successful = 0;
constexpr int Restart = 1;
constexpr int Failed = -1; // the plain failure: the mode cannot be set
constexpr int BadMode = -2;
constexpr int BadParam = -5;
} // namespace DisplayChange

class DisplayAdapters {
  public:
    virtual ~DisplayAdapters() = default;
    // The adapter at `index` (0, 1, ...); false past the last one. Index 0
    // takes a fresh look at the system.
    virtual bool Adapter(int index, DisplayAdapterInfo& info) = 0;
    // Switches the adapter to width x height pixels for this run of the
    // program (not stored as the user's setting). A DisplayChange result.
    virtual int ChangeMode(const QString& deviceName, int width, int height) = 0;
};

// A system without switchable displays: no adapters.
class NoDisplayAdapters : public DisplayAdapters {
  public:
    bool Adapter(int, DisplayAdapterInfo&) override { return false; }
    int ChangeMode(const QString&, int, int) override { return DisplayChange::BadParam; }
};

// The adapters ChangeRes uses: XRandR on X11, none on other platforms, or the
// ones given to SetDisplayAdapters.
DisplayAdapters& CurrentDisplayAdapters();

// Substitutes the adapters (not owned); nullptr restores the system's.
void SetDisplayAdapters(DisplayAdapters* adapters);
