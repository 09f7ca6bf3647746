#include "services/DisplayAdapters.h"

#include "services/XRandRAdapters.h"

#include <QGuiApplication>

#include <memory>

namespace {
std::unique_ptr<DisplayAdapters>& systemAdapters() {
    static std::unique_ptr<DisplayAdapters> adapters;
    return adapters;
}

DisplayAdapters*& substitute() {
    static DisplayAdapters* adapters = nullptr;
    return adapters;
}
} // namespace

DisplayAdapters& CurrentDisplayAdapters() {
    if (substitute()) return *substitute();
    if (!systemAdapters()) {
        // Only an X11 session has XRandR to switch; elsewhere (Wayland, the
        // offscreen platform) there is nothing to ask.
        const bool gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
        if (gui && QGuiApplication::platformName() != QLatin1String("xcb"))
            systemAdapters() = std::make_unique<NoDisplayAdapters>();
        else
            systemAdapters() = std::make_unique<XRandRAdapters>();
    }
    return *systemAdapters();
}

void SetDisplayAdapters(DisplayAdapters* adapters) {
    substitute() = adapters;
}
