#pragma once

#include <QObject>

class QWidget;

// The title buttons at the window's top right: minimise, maximise, restore down (in the place of
// maximise while the display is switched) and close. They answer the pointer only, as a window's
// title bar does. The buttons are children of the host window.
class TitleButtonsView : public QObject {
    Q_OBJECT
  public:
    explicit TitleButtonsView(QWidget* host);

    QWidget* Minimize() const { return minimize_; }
    QWidget* Maximize() const { return maximize_; }
    QWidget* RestoreDown() const { return restoreDown_; }
    QWidget* Close() const { return close_; }

  signals:
    void minimizeClicked();
    void maximizeClicked();
    void restoreDownClicked();
    void closeClicked();

  private:
    QWidget* minimize_ = nullptr;
    QWidget* maximize_ = nullptr;
    QWidget* restoreDown_ = nullptr;
    QWidget* close_ = nullptr;
};
