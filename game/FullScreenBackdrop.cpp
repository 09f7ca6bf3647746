/*
 * Puts a given widget inside a black, frameless, full-screen window, keeps it centred whenever
 * that window is resized, and can hand it back as a top-level window. The constructor saves the
 * face's window flags and position before reparenting it, so Release and the destructor can
 * restore both. Every close request is passed to the mayClose callback.
 */
#include "game/FullScreenBackdrop.h"

#include <QCloseEvent>
#include <QPalette>
#include <QScreen>

FullScreenBackdrop::FullScreenBackdrop(QWidget* face, std::function<bool()> mayClose)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), face_(face),
      faceFlags_(face->windowFlags()), facePlace_(face->pos()), mayClose_(std::move(mayClose)) {
    setObjectName(QStringLiteral("FullScreenBackdrop"));
    setWindowTitle(face->windowTitle());
    setWindowIcon(face->windowIcon());
    setAttribute(Qt::WA_QuitOnClose);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    // The focused widget and the screen are read while the face is still a window of its own. That
    // way the backdrop opens on the face's display and the same widget gets the keyboard back at
    // the end.
    QWidget* keyboard = face->focusWidget();
    const QScreen* screen = face->screen();
    face->setParent(this, Qt::Widget);
    face->show();
    // Where no window manager takes the full-screen request, the size given
    // here holds.
    if (screen) setGeometry(screen->geometry());
    // This centres the face against the size set just above; resizeEvent centres it again once the
    // full-screen size arrives.
    Centre();
    showFullScreen();
    activateWindow();
    if (keyboard) keyboard->setFocus();
}

FullScreenBackdrop::~FullScreenBackdrop() {
    // The face is not ours to delete.
    if (face_ && face_->parentWidget() == this) face_->setParent(nullptr, faceFlags_);
}

void FullScreenBackdrop::Release() {
    // If the face is already gone or already released, nothing happens, so a second call does
    // nothing.
    if (!face_ || face_->parentWidget() != this) return;
    QWidget* keyboard = face_->focusWidget();
    face_->setParent(nullptr, faceFlags_);
    face_->move(facePlace_);
    face_->show();
    hide();
    face_->activateWindow();
    if (keyboard) keyboard->setFocus();
}

void FullScreenBackdrop::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Centre();
}

void FullScreenBackdrop::closeEvent(QCloseEvent* event) {
    // With no callback set, every close is accepted.
    if (mayClose_ && !mayClose_())
        event->ignore();
    else
        event->accept();
}

void FullScreenBackdrop::Centre() {
    // For example, a 1920 x 1080 backdrop with a 640 x 480 face puts the face at (640, 300). A
    // backdrop smaller than the face gives negative offsets.
    face_->move((width() - face_->width()) / 2, (height() - face_->height()) / 2);
}
