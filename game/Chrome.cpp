// The borderless window's own chrome: dragging by the background, the title
// buttons, and the full-display mode.
#include "game/AcceleratorKeys.h"
#include "game/FullScreenBackdrop.h"
#include "game/StripView.h"
#include "game/TitleButtonsView.h"
#include "game/frmTessary.h"
#include "services/Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace {
// The display mode the full-display mode asks for.
constexpr int FullDisplayWidth = 640;
constexpr int FullDisplayHeight = 480;
// Button codes handed to the Form_Mouse handlers; any other button maps to 0.
constexpr int LeftButton = 1;
constexpr int RightButton = 2;

int ButtonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return LeftButton;
    case Qt::RightButton:
        return RightButton;
    default:
        return 0;
    }
}

// Where the window system keeps window places to itself, only it can move a
// window: the drag is handed over.
bool WindowSystemPlacesWindows() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
} // namespace

void frmTessary::ConnectChrome() {
    // Each hidden accelerator button forwards its own index to cmdHidden_Click.
    for (int i = 0; i < AcceleratorKey::Count; ++i)
        connect(cmdHidden_[i], &QPushButton::clicked, this, [this, i] { cmdHidden_Click(i); });
}

bool frmTessary::eventFilter(QObject* watched, QEvent* event) {
    // A left release on the clock closes the choosers. The event still goes on to the base filter,
    // so the filter does not consume it.
    if (watched == strip_->Clock() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        lblTimer_Click();
    return QWidget::eventFilter(watched, event);
}

// Only presses on the background itself reach these: a control under the
// pointer takes its own.
void frmTessary::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // A child under the point takes the press itself, so no drag starts.
    if (childAt(at)) return QWidget::mousePressEvent(event);
    Form_MouseDown(ButtonOf(event->button()), 0, at.x(), at.y());
    // The drag that Form_MouseDown has just begun is dropped and handed to the window system.
    // Otherwise the move handler would also try to move the window.
    if (dragging_ && WindowSystemPlacesWindows() && windowHandle()) {
        dragging_ = false;
        windowHandle()->startSystemMove();
    }
}

void frmTessary::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // During a plain move the event's button is Qt::NoButton, so this passes 0; Form_MouseMove
    // ignores the button.
    Form_MouseMove(ButtonOf(event->button()), 0, at.x(), at.y());
}

void frmTessary::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // Taken before Form_MouseUp runs. A click counts only for a release over the background and
    // inside the window, so a release after a drag that ends outside it is not a click.
    const bool background = !childAt(at);
    Form_MouseUp(ButtonOf(event->button()), 0, at.x(), at.y());
    if (background && rect().contains(at)) Form_Click();
}

void frmTessary::Form_MouseDown(int button, int, int x, int y) {
    // In full display the window stays at the corner, so none of the drag handlers act.
    if (InFullDisplay()) return;
    // Only the left button starts a drag. dragX_ and dragY_ hold the grab point in window
    // coordinates.
    if (button == LeftButton && !dragging_) {
        dragging_ = true;
        dragX_ = x;
        dragY_ = y;
    }
}

void frmTessary::Form_MouseMove(int, int, int x, int y) {
    if (InFullDisplay()) return;
    // The window moves by the pointer's offset from the grab point. For example, a grab at (10,10)
    // and a pointer at (15,12) move it by (5,2), which puts the grab point back under the pointer.
    if ((x != dragX_ || y != dragY_) && dragging_) move(pos() + QPoint(x - dragX_, y - dragY_));
}

void frmTessary::Form_MouseUp(int button, int, int, int) {
    if (InFullDisplay()) return;
    // Any left release ends the drag, whether or not the pointer moved.
    if (button == LeftButton) dragging_ = false;
}

void frmTessary::Form_Click() {
    CloseChoosers();
}

void frmTessary::lblTimer_Click() {
    CloseChoosers();
}

bool frmTessary::InFullDisplay() const {
    // Full display is known only from the restore button being shown. cmdMaximize shows it and
    // cmdRestoreDown hides it.
    return IsShown(titles_->RestoreDown());
}

QWidget* frmTessary::Backdrop() const {
    return backdrop_;
}

void frmTessary::cmdMinimize_Click() {
    CloseChoosers();
    window()->showMinimized();
}

void frmTessary::cmdMaximize_Click() {
    CloseChoosers();
    // The place is stored in twips before the window moves to the corner, under the same keys the
    // close path writes.
    services_.SaveSet(QStringLiteral("ScreenPos/Left"), QString::number(x() * TwipsPerPixelX()));
    services_.SaveSet(QStringLiteral("ScreenPos/Top"), QString::number(y() * TwipsPerPixelY()));
    move(0, 0);
    EnterFullDisplay();
    titles_->RestoreDown()->show();
    services_.SaveSet(QStringLiteral("ScreenPos/Maximized"), QStringLiteral("True"));
}

void frmTessary::cmdRestoreDown_Click() {
    CloseChoosers();
    LeaveFullScreenBackdrop();
    // Switches the display back to the size noted in origScreenW_ and origScreenH_.
    services_.ChangeRes(origScreenW_, origScreenH_);
    titles_->RestoreDown()->hide();
    PlaceWindow();
    services_.SaveSet(QStringLiteral("ScreenPos/Maximized"), QStringLiteral("False"));
}

// Where no display takes 640 x 480 (no such mode, or a window system that
// lets no program switch), the window fills the screen instead: the face
// centred on black.
void frmTessary::EnterFullDisplay() {
    // True means some display took 640 x 480, so moving the window to the corner is enough.
    if (services_.ChangeRes(FullDisplayWidth, FullDisplayHeight)) {
        move(0, 0);
        return;
    }
    // A backdrop that is already up is kept; a second one is never made.
    if (backdrop_) return;
    // The callback answers true once the window is closing or unloaded. Otherwise it queues
    // cmdClose_Click for the next turn of the event loop and answers false.
    backdrop_ = new FullScreenBackdrop(this, [this] {
        if (closing_ || unloaded_) return true;
        QTimer::singleShot(0, this, &frmTessary::cmdClose_Click);
        return false;
    });
}

void frmTessary::LeaveFullScreenBackdrop() {
    if (!backdrop_) return;
    auto* backdrop = static_cast<FullScreenBackdrop*>(backdrop_);
    // The backdrop is released, and its pointer is cleared, before its deletion is queued for
    // after the current event.
    backdrop->Release();
    backdrop_ = nullptr;
    backdrop->deleteLater();
}
