/*
 * Moves the button's design-time settings between its members and a PropertyBag. InitProperties
 * sets the values a new button starts with, and ReadProperties and WriteProperties use those same
 * values as their defaults. So a setting left at its default is dropped from the bag on writing
 * and comes back from the default on reading. Font is written with no default, so it is always
 * stored.
 */
#include "controls/HoverCommand.h"

namespace {

// Colours are stored as 32-bit signed integers, system colours included (&H8000000F < 0).
QVariant storedColor(OleColor color) {
    // The cast keeps the bits: kSysButtonFace, 0x8000000F, is stored as -2147483633, and colorOf
    // turns that back into 0x8000000F.
    return QVariant(static_cast<qint32>(color));
}
OleColor colorOf(const QVariant& v) {
    return static_cast<OleColor>(v.toInt());
}

QVariant storedPicture(const PictureRef& picture) {
    return QVariant::fromValue(picture);
}
PictureRef pictureOf(const QVariant& v) {
    return v.value<PictureRef>();
}

// A font is stored as a font, or as its description text ("Arial,18,-1,5,400,0,0,0,0,0").
QFont fontOf(const QVariant& v, const QFont& fallback) {
    // A description that QFont::fromString cannot parse gives the fallback, and so does a value
    // that is neither text nor convertible to a font.
    if (v.metaType().id() == QMetaType::QString) {
        QFont font = fallback;
        return font.fromString(v.toString()) ? font : fallback;
    }
    return v.canConvert<QFont>() ? v.value<QFont>() : fallback;
}

const QVariant kNoPicture = QVariant::fromValue(PictureRef());

} // namespace

QString HoverCommand::DefaultCaption() const {
    // A caption equal to this default is not stored, so on reading it follows whatever object name
    // the button has at that time.
    return objectName().isEmpty() ? QStringLiteral("HoverCommand") : objectName();
}

void HoverCommand::InitProperties() {
    m_caption = DefaultCaption();
    m_style = 2;
    m_picture = nullptr;
    m_hovPicture = nullptr;
    m_bgPicture = nullptr;
    m_imageOffset = 10;
    m_borderOffset = 10;
    m_grabBG = false;
    m_hAlign = 0;
    m_enabled = true;
    m_foreColor = kSysMenuText;
    m_backColor = kSysButtonFace;
    m_highlightColor = kSysHighlight;
}

void HoverCommand::ReadProperties(const PropertyBag& bag) {
    m_caption = bag.ReadProperty("Caption", DefaultCaption()).toString();
    m_style = bag.ReadProperty("Style", 2).toInt();
    m_hovPicture = pictureOf(bag.ReadProperty("HovPicture", kNoPicture));
    m_picture = pictureOf(bag.ReadProperty("Picture", kNoPicture));
    m_bgPicture = pictureOf(bag.ReadProperty("BGPicture", kNoPicture));
    // The current font is both the default when no Font key is stored and the fallback for a
    // stored value that cannot be read as a font.
    setFont(fontOf(bag.ReadProperty("Font", font()), font()));
    // The offsets are kept as 16-bit values, so a stored number outside that range is narrowed by
    // the cast.
    m_imageOffset = static_cast<qint16>(bag.ReadProperty("ImageOffset", 10).toInt());
    m_borderOffset = static_cast<qint16>(bag.ReadProperty("BorderOffset", 10).toInt());
    m_hAlign = bag.ReadProperty("HAlign", 0).toInt();
    m_grabBG = bag.ReadProperty("GrabBG", false).toBool();
    m_enabled = bag.ReadProperty("Enabled", true).toBool();
    m_foreColor = colorOf(bag.ReadProperty("ForeColor", storedColor(kSysMenuText)));
    m_backColor = colorOf(bag.ReadProperty("BackColor", storedColor(kSysButtonFace)));
    m_highlightColor = colorOf(bag.ReadProperty("HighlightColor", storedColor(kSysHighlight)));
}

void HoverCommand::WriteProperties(PropertyBag& bag) const {
    bag.WriteProperty("Caption", m_caption, DefaultCaption());
    bag.WriteProperty("Style", m_style, 2);
    bag.WriteProperty("Picture", storedPicture(m_picture), kNoPicture);
    bag.WriteProperty("HovPicture", storedPicture(m_hovPicture), kNoPicture);
    bag.WriteProperty("BGPicture", storedPicture(m_bgPicture), kNoPicture);
    bag.WriteProperty("Font", font());
    bag.WriteProperty("ImageOffset", static_cast<int>(m_imageOffset), 10);
    bag.WriteProperty("BorderOffset", static_cast<int>(m_borderOffset), 10);
    bag.WriteProperty("HAlign", m_hAlign, 0);
    bag.WriteProperty("GrabBG", m_grabBG, false);
    bag.WriteProperty("Enabled", m_enabled, true);
    bag.WriteProperty("ForeColor", storedColor(m_foreColor), storedColor(kSysMenuText));
    bag.WriteProperty("BackColor", storedColor(m_backColor), storedColor(kSysButtonFace));
    bag.WriteProperty("HighlightColor", storedColor(m_highlightColor), storedColor(kSysHighlight));
}
