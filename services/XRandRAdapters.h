#pragma once

#include "services/DisplayAdapters.h"

#include <QByteArray>

#include <memory>

// Display adapters on X11 through XRandR. Every connected output is an
// adapter; one driven by a CRTC is attached to the desktop, and the primary
// output carries the primary flag. A request switches the output to one of
// its existing modes of that size (a plain failure when it has none) and
// fits the screen to the outputs. The size an output had when it was first
// switched brings its original mode back.
//
// The original modes come back by themselves at every end of the program
// that can be caught (normal end, SIGTERM, SIGINT, SIGHUP), and when the
// object is destroyed.
class XRandRAdapters : public DisplayAdapters {
  public:
    // displayName: an X display such as ":1"; empty for $DISPLAY.
    explicit XRandRAdapters(const QByteArray& displayName = QByteArray());
    ~XRandRAdapters() override;
    XRandRAdapters(const XRandRAdapters&) = delete;
    XRandRAdapters& operator=(const XRandRAdapters&) = delete;

    bool Adapter(int index, DisplayAdapterInfo& info) override;
    int ChangeMode(const QString& deviceName, int width, int height) override;

    // Puts every output switched so far back into its original mode and the
    // screen back to its original size.
    void RestoreStartModes();

  private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
