/*
 * Reports every mouse release with its button and point, and emits clicked only for a left release
 * inside the label.
 */
#include "game/ClickLabel.h"

#include <QMouseEvent>

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit mouseUp(event->button(), at);
    if (event->button() == Qt::LeftButton && rect().contains(at)) emit clicked();
    QLabel::mouseReleaseEvent(event);
}
