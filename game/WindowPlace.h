#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// Where the borderless game window goes on the screens.
namespace WindowPlace {

// The window's title strip: its top edge, as high as the title buttons. The
// player reaches the window through it.
constexpr int TitleHeight = 16;

// The window's top-left corner in pixels from the stored left and top (twips,
// as decimal text) and the twips-per-pixel factors. A text that is not a
// finite number takes the matching coordinate of `centre`. A place that would
// leave no part of the title strip on any of `screens` (or lies beyond the
// integer range) gives `centre`, so the window can always be reached.
QPoint FromStored(const QString& leftText, const QString& topText, int twipsPerPixelX,
                  int twipsPerPixelY, QSize window, QPoint centre, const QList<QRect>& screens);

} // namespace WindowPlace
