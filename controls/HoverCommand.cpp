/*
 * Builds the button widget, passes each property setter through one of three storing helpers, and
 * paints by gathering the widget's state into a FaceInput for PaintFace. Each setter here that
 * stores a value ends in Repaint, which calls repaint() and so paints at once rather than queueing
 * an update. paintEvent composes the whole face off-screen and copies it at the origin, ignoring
 * the event's region.
 */
#include "controls/HoverCommand.h"

#include "controls/FacePainter.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>

HoverCommand::HoverCommand(QWidget* parent) : QWidget(parent) {
    // The face is painted whole from an off-screen buffer: nothing needs clearing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // Mouse tracking lets moves with no button held reach mouseMoveEvent.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    resize(sizeHint());
}

HoverCommand::~HoverCommand() {
    ReleaseCapture();
}

template <typename T> void HoverCommand::ApplyCompared(T& field, const T& value, const char* name) {
    if (field == value) return;
    field = value;
    emit PropertyChanged(QString::fromLatin1(name));
    Repaint();
}

template <typename T> void HoverCommand::ApplyAlways(T& field, const T& value, const char* name) {
    field = value;
    emit PropertyChanged(QString::fromLatin1(name));
    Repaint();
}

template <typename T>
void HoverCommand::ApplyWithEvents(T& field, const T& value, const char* name) {
    if (field == value) return;
    field = value;
    emit PropertyChanged(QString::fromLatin1(name));
    // Let pending window events run first, so a caption change inside a busy handler is shown
    // after what was already queued.
    QPointer<HoverCommand> self(this);
    QCoreApplication::processEvents();
    if (self) Repaint();
}

void HoverCommand::SetGrabBG(bool value) {
    ApplyCompared(m_grabBG, value, "GrabBG");
}
void HoverCommand::SetHAlign(int value) {
    ApplyCompared(m_hAlign, value, "HAlign");
}
void HoverCommand::SetImageOffset(qint16 value) {
    ApplyCompared(m_imageOffset, value, "ImageOffset");
}
void HoverCommand::SetBorderOffset(qint16 value) {
    ApplyCompared(m_borderOffset, value, "BorderOffset");
}
void HoverCommand::SetStyle(qint32 value) {
    ApplyCompared(m_style, value, "Style");
}
void HoverCommand::SetForeColor(OleColor value) {
    ApplyCompared(m_foreColor, value, "ForeColor");
}
void HoverCommand::SetBackColor(OleColor value) {
    ApplyCompared(m_backColor, value, "BackColor");
}
void HoverCommand::SetHighlightColor(OleColor value) {
    ApplyCompared(m_highlightColor, value, "HighlightColor");
}

void HoverCommand::SetFont(const QFont& value) {
    setFont(value);
    emit PropertyChanged(QStringLiteral("Font"));
    Repaint();
}

void HoverCommand::SetPicture(const PictureRef& value) {
    ApplyAlways(m_picture, value, "Picture");
}
void HoverCommand::SetHovPicture(const PictureRef& value) {
    ApplyAlways(m_hovPicture, value, "HovPicture");
}
void HoverCommand::SetBGPicture(const PictureRef& value) {
    ApplyAlways(m_bgPicture, value, "BGPicture");
}

void HoverCommand::SetCaption(const QString& value) {
    ApplyWithEvents(m_caption, value, "Caption");
}

void HoverCommand::SetEnabled(bool value) {
    // A disabled button follows the pointer no more: let it go before the repaint below.
    if (!value) LetGo(false);
    // ApplyWithEvents runs pending events, which may delete the button, so the pointer is checked
    // again before setEnabled.
    QPointer<HoverCommand> self(this);
    ApplyWithEvents(m_enabled, value, "Enabled");
    if (self) setEnabled(value);
}

void HoverCommand::Refresh() {
    Repaint();
}

void HoverCommand::Repaint() {
    repaint();
}

QImage HoverCommand::ContainerPixels() const {
    QWidget* container = parentWidget();
    if (!container) return QImage();
    QImage pixels(size(), QImage::Format_RGB32);
    pixels.fill(Qt::black);
    // Only the container's own face: its children, this button among them, are left out.
    container->render(&pixels, QPoint(), QRegion(geometry()), QWidget::DrawWindowBackground);
    return pixels;
}

QImage HoverCommand::RenderFace() const {
    FaceInput in;
    // Widget sizes are whole numbers, so the rounding in PaintFace leaves them unchanged.
    in.size = QSizeF(width(), height());
    in.buttonState = m_buttonState;
    in.style = m_style;
    in.enabled = m_enabled;
    in.hasFocus = m_hasFocus;
    in.picture = m_picture;
    in.hovPicture = m_hovPicture;
    in.bgPicture = m_bgPicture;
    in.grabBG = m_grabBG;
    // The container is rendered only when grabBG is on and no background picture is set, the one
    // case in which PaintFace reads those pixels.
    if (m_grabBG && !m_bgPicture) in.containerPixels = ContainerPixels();
    in.caption = m_caption;
    in.font = font();
    in.hAlign = m_hAlign;
    in.imageOffset = m_imageOffset;
    in.borderOffset = m_borderOffset;
    in.foreColor = m_foreColor;
    in.backColor = m_backColor;
    in.highlightColor = m_highlightColor;
    in.palette = palette();
    return PaintFace(in);
}

void HoverCommand::paintEvent(QPaintEvent*) {
    const QImage face = RenderFace();
    QPainter painter(this);
    // The face matches the widget's size and covers every pixel, which the opaque-paint attribute
    // set in the constructor relies on.
    painter.drawImage(0, 0, face);
}
