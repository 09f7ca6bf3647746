/*
 * Turns the primary screen's logical dpi into whole twips per pixel, rounded: 1440/96 gives 15,
 * 1440/120 gives 12; no screen or dpi gives 15.
 */
#include "services/Twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
int factor(double dpi) {
    if (dpi <= 0) return 15;
    return static_cast<int>(1440.0 / dpi + 0.5);
}
} // namespace

int TwipsPerPixelX() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return factor(screen ? screen->logicalDotsPerInchX() : 96.0);
}

int TwipsPerPixelY() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return factor(screen ? screen->logicalDotsPerInchY() : 96.0);
}
