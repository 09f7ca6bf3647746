/*
 * Lists connected XRandR outputs as display adapters and switches an output to a mode of a
 * requested size, resizing the X screen to hold every output. The constructor keeps the display
 * only when RandR 1.2 or later answers; without it every method fails or does nothing. On an
 * output's first switch, Impl::change records its mode and shown size, and before any switch the
 * screen size; these records drive both the way back and RestoreStartModes, which the first
 * successful ChangeMode registers for program end.
 */
#include "services/XRandRAdapters.h"

#include "services/ProgramEnd.h"

#include <QList>

#include <algorithm>
#include <map>

// Xlib's macros (None, Bool, Status, ...) clash with Qt's names: the X
// headers come last and stay inside this file.
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace {
// Shared between trapError and ErrorTrap: a global, since an Xlib error handler gets no pointer of
// its own.
int trappedErrors = 0;

int trapError(Display*, XErrorEvent*) {
    ++trappedErrors;
    return 0;
}

// Collects the X errors of a few requests instead of letting Xlib's default
// handler end the program.
class ErrorTrap {
  public:
    // Syncs first so errors of requests sent before the trap still reach the previous handler and
    // not this count.
    explicit ErrorTrap(Display* display) : display_(display) {
        XSync(display_, False);
        trappedErrors = 0;
        previous_ = XSetErrorHandler(trapError);
    }
    // Syncs before putting the old handler back, so errors of the trapped requests are counted and
    // not handed on.
    ~ErrorTrap() {
        XSync(display_, False);
        XSetErrorHandler(previous_);
    }
    bool failed() {
        XSync(display_, False);
        return trappedErrors != 0;
    }

  private:
    Display* display_;
    XErrorHandler previous_;
};

// Owns the screen resources for one scope; res is null when the query fails, and mode() must not
// be called then.
struct Resources {
    explicit Resources(Display* display)
        : res(XRRGetScreenResourcesCurrent(display, DefaultRootWindow(display))) {}
    ~Resources() {
        if (res) XRRFreeScreenResources(res);
    }
    const XRRModeInfo* mode(RRMode id) const {
        for (int i = 0; i < res->nmode; ++i)
            if (res->modes[i].id == id) return &res->modes[i];
        return nullptr;
    }
    XRRScreenResources* res;
};

// Quarter turns show a mode with its width and height swapped; half turns do not.
bool sideways(Rotation rotation) {
    return rotation & (RR_Rotate_90 | RR_Rotate_270);
}

} // namespace

struct XRandRAdapters::Impl {
    Display* display = nullptr;
    QList<DisplayAdapterInfo> adapters;

    struct StartMode {
        RRMode mode;
        int width; // as shown, turned outputs' sides swapped
        int height;
    };
    std::map<QString, StartMode> startModes; // by output name
    int startWidth = 0, startHeight = 0;     // the screen's, at the first switch
    // Starts at 96 dpi, about 0.265 mm per pixel, and takes the display's measured ratio when it
    // reports one.
    double mmPerPixelX = 25.4 / 96, mmPerPixelY = 25.4 / 96;
    int restoreToken = 0;

    // On a match the caller owns info and must free it; infos of other outputs are freed here, and
    // no match gives 0 and a null info.
    RROutput findOutput(const Resources& r, const QString& name, XRROutputInfo*& info) {
        for (int i = 0; i < r.res->noutput; ++i) {
            XRROutputInfo* oi = XRRGetOutputInfo(display, r.res, r.res->outputs[i]);
            if (oi && QString::fromLocal8Bit(oi->name, oi->nameLen) == name) {
                info = oi;
                return r.res->outputs[i];
            }
            if (oi) XRRFreeOutputInfo(oi);
        }
        info = nullptr;
        return 0;
    }

    void screenSize(int& width, int& height) {
        XWindowAttributes attributes{};
        XGetWindowAttributes(display, DefaultRootWindow(display), &attributes);
        width = attributes.width;
        height = attributes.height;
    }

    // The physical size keeps the pixel pitch: 1920 pixels at 0.265 mm make about 508 mm, never
    // below 1 mm.
    void setScreenSize(int width, int height) {
        XRRSetScreenSize(display, DefaultRootWindow(display), width, height,
                         std::max(1, static_cast<int>(width * mmPerPixelX + 0.5)),
                         std::max(1, static_cast<int>(height * mmPerPixelY + 0.5)));
    }

    int change(const QString& name, int width, int height);
};

XRandRAdapters::XRandRAdapters(const QByteArray& displayName) : d(std::make_unique<Impl>()) {
    d->display = XOpenDisplay(displayName.isEmpty() ? nullptr : displayName.constData());
    if (!d->display) return;
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XRRQueryExtension(d->display, &eventBase, &errorBase) ||
        !XRRQueryVersion(d->display, &major, &minor) || major < 1 || (major == 1 && minor < 2)) {
        XCloseDisplay(d->display);
        d->display = nullptr;
        return;
    }
    const int screen = DefaultScreen(d->display);
    if (DisplayWidthMM(d->display, screen) > 0 && DisplayHeightMM(d->display, screen) > 0) {
        d->mmPerPixelX =
            double(DisplayWidthMM(d->display, screen)) / DisplayWidth(d->display, screen);
        d->mmPerPixelY =
            double(DisplayHeightMM(d->display, screen)) / DisplayHeight(d->display, screen);
    }
}

XRandRAdapters::~XRandRAdapters() {
    if (d->restoreToken) CancelAtProgramEnd(d->restoreToken);
    if (!d->display) return;
    RestoreStartModes();
    XCloseDisplay(d->display);
}

// Index 0 rebuilds the list from the server; other indexes read the list of the last index-0 call,
// so callers count up from 0. A connected output without a CRTC is listed but not attached.
bool XRandRAdapters::Adapter(int index, DisplayAdapterInfo& info) {
    if (!d->display) return false;
    if (index == 0) {
        d->adapters.clear();
        Resources r(d->display);
        if (!r.res) return false;
        const RROutput primary = XRRGetOutputPrimary(d->display, DefaultRootWindow(d->display));
        for (int i = 0; i < r.res->noutput; ++i) {
            XRROutputInfo* oi = XRRGetOutputInfo(d->display, r.res, r.res->outputs[i]);
            if (!oi) continue;
            if (oi->connection == RR_Connected) {
                DisplayAdapterInfo adapter;
                adapter.deviceName = QString::fromLocal8Bit(oi->name, oi->nameLen);
                adapter.deviceString = adapter.deviceName;
                if (oi->crtc) {
                    adapter.stateFlags = DisplayFlags::AttachedToDesktop;
                    if (r.res->outputs[i] == primary)
                        adapter.stateFlags |= DisplayFlags::PrimaryDevice;
                }
                d->adapters.append(adapter);
            }
            XRRFreeOutputInfo(oi);
        }
    }
    if (index < 0 || index >= d->adapters.size()) return false;
    info = d->adapters[index];
    return true;
}

// Registers the program-end restore after a success; the hook clears the token before restoring,
// so the destructor does not cancel a hook that has already run.
int XRandRAdapters::ChangeMode(const QString& deviceName, int width, int height) {
    if (!d->display) return DisplayChange::BadParam;
    const int result = d->change(deviceName, width, height);
    if (result == DisplayChange::Successful && !d->startModes.empty() && !d->restoreToken) {
        d->restoreToken = AtProgramEnd([this] {
            d->restoreToken = 0;
            RestoreStartModes();
        });
    }
    return result;
}

// BadParam for an unknown name, Failed for one without a CRTC or without a mode of the asked size,
// Successful when the mode is set or already current.
int XRandRAdapters::Impl::change(const QString& name, int width, int height) {
    Resources r(display);
    if (!r.res) return DisplayChange::Failed;
    XRROutputInfo* output = nullptr;
    findOutput(r, name, output);
    if (!output) return DisplayChange::BadParam;
    const RRCrtc crtc = output->crtc;
    XRRCrtcInfo* ci = crtc ? XRRGetCrtcInfo(display, r.res, crtc) : nullptr;
    if (!ci) {
        XRRFreeOutputInfo(output);
        return DisplayChange::Failed;
    }

    // A turned output shows its mode sideways.
    const bool turned = sideways(ci->rotation);
    // The screen size is taken once, before the first output's start mode is recorded, so it is
    // the size before any switch.
    if (startModes.empty()) screenSize(startWidth, startHeight);
    // A portrait 1080x1920 mode on an output turned 90 degrees is recorded as 1920 wide and 1080
    // high, the size the user sees.
    if (!startModes.count(name)) {
        const XRRModeInfo* current = r.mode(ci->mode);
        const int w = current ? int(current->width) : 0, h = current ? int(current->height) : 0;
        startModes[name] = {ci->mode, turned ? h : w, turned ? w : h};
    }

    // Asking for a size some output had at the first switch is the way back:
    // every output then returns to its own original mode, which on a set of
    // unlike monitors need not be of that size.
    const bool wayBack = std::any_of(startModes.begin(), startModes.end(), [&](const auto& s) {
        return s.second.width == width && s.second.height == height;
    });
    // Asking 1024x768 of an output turned 90 degrees looks for a 768x1024 mode.
    const int modeWidth = turned ? height : width;
    const int modeHeight = turned ? width : height;
    RRMode target = 0;
    const StartMode& start = startModes[name];
    // The way back ignores the asked size: with start sizes 1920x1080 and 1280x1024, asking
    // 1280x1024 also puts the first output back to 1920x1080.
    if (wayBack) {
        target = start.mode;
        width = start.width;
        height = start.height;
    } else {
        // Only an exact size match among the output's own modes counts; none leaves target 0,
        // which ends as Failed.
        for (int i = 0; i < output->nmode && !target; ++i) {
            const XRRModeInfo* m = r.mode(output->modes[i]);
            if (m && int(m->width) == modeWidth && int(m->height) == modeHeight) target = m->id;
        }
    }

    int result = DisplayChange::Failed;
    if (target && target == ci->mode) {
        result = DisplayChange::Successful;
    } else if (target) {
        // The screen must hold every output: the bounding box after the change.
        int newWidth = 0, newHeight = 0;
        // The switched CRTC counts with its new shown size, every other active one with its
        // current size; disabled CRTCs add nothing.
        for (int i = 0; i < r.res->ncrtc; ++i) {
            XRRCrtcInfo* other = XRRGetCrtcInfo(display, r.res, r.res->crtcs[i]);
            if (!other) continue;
            if (other->mode) {
                int w = int(other->width), h = int(other->height);
                if (r.res->crtcs[i] == crtc) {
                    w = width;
                    h = height;
                }
                newWidth = std::max(newWidth, other->x + w);
                newHeight = std::max(newHeight, other->y + h);
            }
            XRRFreeCrtcInfo(other);
        }
        int minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
        XRRGetScreenSizeRange(display, DefaultRootWindow(display), &minWidth, &minHeight, &maxWidth,
                              &maxHeight);
        // Clamped into the server's range; max keeps the upper bound from falling below the lower
        // one, which clamp requires.
        newWidth = std::clamp(newWidth, minWidth, std::max(minWidth, maxWidth));
        newHeight = std::clamp(newHeight, minHeight, std::max(minHeight, maxHeight));
        int oldWidth = 0, oldHeight = 0;
        screenSize(oldWidth, oldHeight);

        // The grab keeps other clients from seeing half a change. The screen grows before the CRTC
        // changes and shrinks only after success: from 1920x1080 towards 2560x1024 it becomes
        // 2560x1080, then 2560x1024.
        ErrorTrap trap(display);
        XGrabServer(display);
        if (newWidth > oldWidth || newHeight > oldHeight)
            setScreenSize(std::max(newWidth, oldWidth), std::max(newHeight, oldHeight));
        const Status status = XRRSetCrtcConfig(display, r.res, crtc, CurrentTime, ci->x, ci->y,
                                               target, ci->rotation, ci->outputs, ci->noutput);
        if (status == RRSetConfigSuccess && (newWidth != oldWidth || newHeight != oldHeight))
            setScreenSize(newWidth, newHeight);
        XUngrabServer(display);
        if (status == RRSetConfigSuccess && !trap.failed()) result = DisplayChange::Successful;
    }
    XRRFreeCrtcInfo(ci);
    XRRFreeOutputInfo(output);
    return result;
}

// Each output is asked for its own start size, which matches its own record, so change takes the
// way back; the flush sends the requests even when the program ends right after.
void XRandRAdapters::RestoreStartModes() {
    if (!d->display || d->startModes.empty()) return;
    for (const auto& [name, start] : d->startModes)
        d->change(name, start.width, start.height);
    int width = 0, height = 0;
    d->screenSize(width, height);
    if (width != d->startWidth || height != d->startHeight) {
        ErrorTrap trap(d->display);
        d->setScreenSize(d->startWidth, d->startHeight);
    }
    XFlush(d->display);
}
