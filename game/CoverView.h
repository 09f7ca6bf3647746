#pragma once

#include <QObject>

class ClickLabel;
class QLabel;
class QWidget;

// The cover: a 392 x 392 frame over the board while the game is paused, the window starts or
// closes, with the loading line that shows at the start and the end. Children of the host window,
// hidden until used.
class CoverView : public QObject {
    Q_OBJECT
  public:
    explicit CoverView(QWidget* host);

    ClickLabel* Frame() const { return frame_; }
    QLabel* Loading() const { return loading_; }

  private:
    ClickLabel* frame_ = nullptr;
    QLabel* loading_ = nullptr;
};
