#pragma once

#include "controls/ButtonPicture.h"
#include "controls/OleColor.h"
#include "controls/PropertyBag.h"

#include <QFont>
#include <QImage>
#include <QVariant>
#include <QWidget>

// A command button that paints its whole face itself, with a normal, a hover and a pressed look.
// The face is a background (colour, tiled picture or the container's pixels), a picture whose
// top-left colour is transparent, an optional caption, an edge and a focus mark.
//
// Setters follow three rules. Numbers, flags and colours are stored, announced with
// PropertyChanged and repainted only when the value differs. Font and pictures are always
// stored, announced and repainted. Caption and Enabled compare like numbers but let pending
// window events run before the repaint.
//
// The host sees the button through the signals Click, MouseLeave, MouseMove, MouseDown and
// MouseUp; no signal is raised while Enabled is false. Mouse positions are in twips.
//
// While the pointer is over it, the button holds the mouse capture, so that the first move off
// it is reported to it. It takes the capture only while it is shown and enabled, its window is
// the active one and no modal window blocks it, and lets go as soon as one of these ends.
//
// A new button has every property empty (Enabled false included) until the host fills it with
// InitProperties or ReadProperties. Use SetEnabled, not the widget's setEnabled, to enable or
// disable it.
//
// Style bits: 1 flat (edge only in hover and pressed looks, raised edge while focused),
// 2 thin edges and a 1-pixel press shift, 8 caption in HighlightColor when hovered,
// 16 no edge, 32 focus rectangle on the face's border and none at all with a HovPicture,
// 64 face filled with HighlightColor when hovered.
class HoverCommand : public QWidget {
    Q_OBJECT

  public:
    explicit HoverCommand(QWidget* parent = nullptr);
    ~HoverCommand() override;

    QVariant Tag() const { return m_tag; }
    void SetTag(const QVariant& tag) { m_tag = tag; }
    WId hwnd() const { return effectiveWinId(); }

    void SetGrabBG(bool value);
    bool GrabBG() const { return m_grabBG; }
    void SetHAlign(int value);
    int HAlign() const { return m_hAlign; }
    void SetImageOffset(qint16 value);
    qint16 ImageOffset() const { return m_imageOffset; }
    void SetBorderOffset(qint16 value);
    qint16 BorderOffset() const { return m_borderOffset; }
    void SetFont(const QFont& value);
    QFont Font() const { return font(); }
    void SetStyle(qint32 value);
    qint32 Style() const { return m_style; }
    void SetPicture(const PictureRef& value);
    PictureRef Picture() const { return m_picture; }
    void SetHovPicture(const PictureRef& value);
    PictureRef HovPicture() const { return m_hovPicture; }
    void SetBGPicture(const PictureRef& value);
    PictureRef BGPicture() const { return m_bgPicture; }
    void SetCaption(const QString& value);
    QString Caption() const { return m_caption; }
    // Also sets the widget's own enabled flag, whether the value changed or not.
    void SetEnabled(bool value);
    bool Enabled() const { return m_enabled; }
    void SetForeColor(OleColor value);
    OleColor ForeColor() const { return m_foreColor; }
    void SetBackColor(OleColor value);
    OleColor BackColor() const { return m_backColor; }
    void SetHighlightColor(OleColor value);
    OleColor HighlightColor() const { return m_highlightColor; }
    // Repaints at once.
    void Refresh();

    // The look being shown (0 normal, 1 hover, 2 pressed) and whether the button holds the focus.
    short ButtonState() const { return m_buttonState; }
    bool HasFocus() const { return m_hasFocus; }

    // Design-time property store. A newly placed button takes the defaults; a stored one reads
    // its keys (a missing key gives its default). Neither repaints nor touches the widget's own
    // enabled flag, so a button stored disabled still receives clicks, which it ignores.
    void InitProperties();
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;
    // The caption of a newly placed button, and the default of the stored "Caption": the
    // object name, or "HoverCommand" without one.
    QString DefaultCaption() const;

    // Run mode: false while a layout designer shows the button, when pointer moves do nothing.
    void SetUserMode(bool userMode) { m_userMode = userMode; }
    bool UserMode() const { return m_userMode; }

    // The face as the next paint draws it, composed off-screen.
    QImage RenderFace() const;

    QSize sizeHint() const override { return QSize(89, 22); }

  signals:
    void Click();
    void MouseLeave();
    void MouseMove(short button, short shift, float x, float y);
    void MouseDown(short button, short shift, float x, float y);
    void MouseUp(short button, short shift, float x, float y);
    // The stored layout of this button must be written again; names the property.
    void PropertyChanged(const QString& propertyName);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

  private:
    // Notifications from the host, in the button's own terms.
    void OnClick();
    void OnFocus(bool gained);
    void OnKeyDown(int keyCode);
    void OnKeyUp(int keyCode);
    void OnMouseDown(short button, short shift, float x, float y);
    void OnMouseUp(short button, short shift, float x, float y);
    void OnMouseMove(short button, short shift, float x, float y);
    void OnMouseMoveIfOutside(short button, short shift, float x, float y);
    bool isPointInside(float x, float y) const;

    void Repaint();
    void SetButtonState(short state);
    bool MayCapture() const;
    void TakeCapture();
    void ReleaseCapture();
    // The pointer is no longer followed: capture released, normal look, no press pending.
    void LetGo(bool repaint);
    QImage ContainerPixels() const;

    template <typename T> void ApplyCompared(T& field, const T& value, const char* name);
    template <typename T> void ApplyAlways(T& field, const T& value, const char* name);
    template <typename T> void ApplyWithEvents(T& field, const T& value, const char* name);

    QString m_caption;
    PictureRef m_picture;
    PictureRef m_hovPicture;
    PictureRef m_bgPicture;
    qint32 m_style = 0;
    short m_buttonState = 0;
    bool m_grabBG = false;
    qint32 m_hAlign = 0;
    qint16 m_imageOffset = 0;
    qint16 m_borderOffset = 0;
    bool m_enabled = false;
    bool m_hasFocus = false;
    OleColor m_foreColor = 0;
    OleColor m_backColor = 0;
    OleColor m_highlightColor = 0;

    // Held by the host for the placed instance, not by the button itself.
    QVariant m_tag;
    bool m_userMode = true;
    bool m_capturing = false;
    bool m_leftPressed = false; // a left press began on this button: its release may click
};
