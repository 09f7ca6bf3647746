#pragma once

#include <QLabel>

// A label that reports a left click; the game's links and picture boxes.
class ClickLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

  signals:
    void clicked();
    void mouseUp(Qt::MouseButton button, QPoint position);

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
