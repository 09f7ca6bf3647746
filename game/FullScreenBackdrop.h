#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

// A black full-screen window that holds the 640 x 480 game window centred,
// where no display can switch to that size. The window lives inside it as a
// child until Release() hands it back as a window of its own.
class FullScreenBackdrop : public QWidget {
  public:
    // `mayClose` answers the window system's close: true lets the backdrop
    // close, false keeps it (the game decides by itself).
    FullScreenBackdrop(QWidget* face, std::function<bool()> mayClose);
    ~FullScreenBackdrop() override;
    // Gives the face back as a frameless window of its own, at its old place;
    // the backdrop then hides.
    void Release();
    QWidget* Face() const { return face_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void Centre();
    QPointer<QWidget> face_; // may go before a backdrop deleted later
    Qt::WindowFlags faceFlags_;
    QPoint facePlace_;
    std::function<bool()> mayClose_;
};
