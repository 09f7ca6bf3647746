#include "controls/HoverCommand.h"

#include "services/KeyCodes.h"
#include "services/Twips.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>

namespace {

// The host's mouse-button bits: 1 left, 2 right, 4 middle.
short buttonBits(Qt::MouseButtons buttons) {
    short bits = 0;
    if (buttons & Qt::LeftButton) bits |= 1;
    if (buttons & Qt::RightButton) bits |= 2;
    if (buttons & Qt::MiddleButton) bits |= 4;
    return bits;
}

// Enter and Space are the only keys the button answers to; 0 for any other.
int commandKeyCode(const QKeyEvent& event) {
    const int code = KeyCodeOf(event);
    return code == KeyCode::Return || code == KeyCode::Space ? code : 0;
}

short shiftBits(Qt::KeyboardModifiers modifiers) {
    return static_cast<short>(ShiftStateOf(modifiers));
}

float twipsX(const QMouseEvent& e) {
    return static_cast<float>(e.position().x() * TwipsPerPixelX());
}
float twipsY(const QMouseEvent& e) {
    return static_cast<float>(e.position().y() * TwipsPerPixelY());
}

} // namespace

void HoverCommand::SetButtonState(short state) {
    m_buttonState = state;
    Repaint();
}

bool HoverCommand::MayCapture() const {
    // The capture holds the pointer for the whole display. Only a button the player can use
    // may take it: a hidden or disabled one, one in a window in the background, or one under a
    // modal window would keep the pointer from the window that is waiting for it.
    if (!isVisible() || !isEnabled() || !m_enabled) return false;
    const QWidget* top = window();
    if (!top->isActiveWindow()) return false;
    const QWindow* modal = QGuiApplication::modalWindow();
    return modal == nullptr || modal == top->windowHandle();
}

void HoverCommand::TakeCapture() {
    if (!MayCapture()) {
        ReleaseCapture();
        return;
    }
    if (QWidget::mouseGrabber() != this) grabMouse();
    m_capturing = true;
}

void HoverCommand::ReleaseCapture() {
    if (m_capturing && QWidget::mouseGrabber() == this) releaseMouse();
    m_capturing = false;
}

bool HoverCommand::isPointInside(float x, float y) const {
    const float innerWidth = static_cast<float>(width() * TwipsPerPixelX());
    const float innerHeight = static_cast<float>(height() * TwipsPerPixelY());
    // Strict bounds: the left column and the top row count as outside.
    return x > 0 && x < innerWidth && y > 0 && y < innerHeight;
}

void HoverCommand::OnClick() {
    SetButtonState(0);
    if (m_enabled) emit Click();
}

void HoverCommand::OnFocus(bool gained) {
    if (!m_enabled) return;
    m_hasFocus = gained;
    Repaint();
}

void HoverCommand::OnKeyDown(int keyCode) {
    if (!m_enabled) return;
    if ((keyCode == KeyCode::Return || keyCode == KeyCode::Space) && m_buttonState != 2)
        SetButtonState(2);
}

void HoverCommand::OnKeyUp(int keyCode) {
    if (!m_enabled) return;
    if ((keyCode == KeyCode::Return || keyCode == KeyCode::Space) && m_buttonState == 2) {
        SetButtonState(0);
        emit Click();
    }
}

void HoverCommand::OnMouseDown(short button, short shift, float x, float y) {
    if (!m_enabled) return;
    if (button == 1) SetButtonState(2);
    emit MouseDown(button, shift, x, y);
}

void HoverCommand::OnMouseUp(short button, short shift, float x, float y) {
    if (!m_enabled) return;
    SetButtonState(1);
    emit MouseUp(button, shift, x, y);
}

void HoverCommand::OnMouseMove(short button, short shift, float x, float y) {
    if (!m_enabled || !m_userMode) return;
    if (isPointInside(x, y)) {
        // Holding the capture while the pointer is over the button means the first move off it
        // is still reported here, so the hover look never outlives the pointer.
        TakeCapture();
        if (button != 1 && m_buttonState != 1) SetButtonState(1);
        emit MouseMove(button, shift, x, y);
    } else {
        ReleaseCapture();
        SetButtonState(0);
        emit MouseLeave();
    }
}

void HoverCommand::OnMouseMoveIfOutside(short button, short shift, float x, float y) {
    if (!isPointInside(x, y)) OnMouseMove(button, shift, x, y);
}

void HoverCommand::mousePressEvent(QMouseEvent* event) {
    event->accept();
    m_leftPressed = event->button() == Qt::LeftButton;
    OnMouseDown(buttonBits(event->button()), shiftBits(event->modifiers()), twipsX(*event),
                twipsY(*event));
}

void HoverCommand::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // A left press and release both on the button make a click, as for any push button.
    const bool clicked = m_leftPressed && event->button() == Qt::LeftButton &&
                         rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) m_leftPressed = false;
    QPointer<HoverCommand> self(this);
    const short shift = shiftBits(event->modifiers());
    OnMouseUp(buttonBits(event->button()), shift, twipsX(*event), twipsY(*event));
    if (self && clicked) OnClick();
    // Released off the button, the pointer's next moves go elsewhere: treat the release point
    // as the first move off it, so the hover look of the mouse-up does not stay behind.
    if (self && !clicked)
        OnMouseMoveIfOutside(buttonBits(event->buttons()), shift, twipsX(*event), twipsY(*event));
}

void HoverCommand::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    OnMouseMove(buttonBits(event->buttons()), shiftBits(event->modifiers()), twipsX(*event),
                twipsY(*event));
}

void HoverCommand::keyPressEvent(QKeyEvent* event) {
    const int code = commandKeyCode(*event);
    if (code == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    OnKeyDown(code);
}

void HoverCommand::keyReleaseEvent(QKeyEvent* event) {
    const int code = commandKeyCode(*event);
    if (code == 0) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    event->accept();
    // A held key repeats its press only; the one real release clicks.
    if (event->isAutoRepeat()) return;
    OnKeyUp(code);
}

void HoverCommand::focusInEvent(QFocusEvent*) {
    OnFocus(true);
}
void HoverCommand::focusOutEvent(QFocusEvent*) {
    OnFocus(false);
}

void HoverCommand::LetGo(bool repaint) {
    ReleaseCapture();
    m_leftPressed = false;
    if (m_buttonState == 0) return;
    if (repaint)
        SetButtonState(0);
    else
        m_buttonState = 0;
}

void HoverCommand::hideEvent(QHideEvent* event) {
    // A hidden button must not keep the pointer, nor come back showing a stale hover look.
    LetGo(false);
    QWidget::hideEvent(event);
}

void HoverCommand::leaveEvent(QEvent* event) {
    // Without the capture (not taken, or taken over by a pop-up), the pointer leaving is the
    // only word that it moved off.
    if (QWidget::mouseGrabber() != this && m_buttonState != 0) {
        const float outside = -1.0f;
        OnMouseMove(0, 0, outside, outside);
    }
    QWidget::leaveEvent(event);
}

void HoverCommand::changeEvent(QEvent* event) {
    // Disabled, also with its window, the button gets no more pointer moves to follow.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) LetGo(true);
    QWidget::changeEvent(event);
}

bool HoverCommand::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::WindowBlocked:
        // A modal window came up: it gets the pointer, and this button no more moves.
        LetGo(true);
        break;
    case QEvent::WindowDeactivate:
        // The pointer goes on reaching the button, so the look can follow it without the
        // capture; the capture itself belongs to the active window.
        ReleaseCapture();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}
