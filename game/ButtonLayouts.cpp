/*
 * Holds a fixed table of sixteen skinned buttons and turns one of them, found by name, into a
 * property bag or applies it straight to a HoverCommand. A lookup first rewrites an indexed name
 * such as "cmdSideNav(3)" to "cmdSideNav3", then searches the table in order. Layout turns the
 * pixel size into the host's 0.01 mm extents and adds settings shared by every button, plus the
 * entry's pictures and back colour. Load builds that bag, turns the extents back into pixels to
 * size the button, and then lets the button read the bag.
 */
#include "game/ButtonLayouts.h"

#include "controls/ButtonPicture.h"
#include "controls/HoverCommand.h"
#include "controls/OleColor.h"
#include "resources/Catalogue.h"

#include <QFont>
#include <QRegularExpression>

namespace {

// One table entry. Width and height are in pixels; they become extents only when the bag is
// written.
struct StoredButton {
    const char* name;
    int width;
    int height;
    OleColor backColor;
    const char* picture; // layout picture name; its hover picture adds "_hover"
};

constexpr OleColor kCream = 0x00D4F5F5; // RGB 245, 245, 212
constexpr OleColor kWhite = 0x00FFFFFF;

// The table's order is the order Names returns, and find stops at the first exact match.
constexpr StoredButton kButtons[] = {
    {"cmdSideNav0", 86, 54, kCream, "sidenav0"},
    {"cmdSideNav1", 86, 54, kCream, "sidenav1"},
    {"cmdSideNav2", 86, 54, kCream, "sidenav2"},
    {"cmdSideNav3", 86, 54, kCream, "sidenav3"},
    {"cmdSideNav4", 86, 54, kCream, "sidenav4"},
    {"cmdSideNav5", 86, 54, kCream, "sidenav5"},
    {"cmdSideNav6", 86, 54, kCream, "sidenav6"},
    {"cmdSideNav7", 86, 54, kCream, "sidenav7"},
    {"cmdSideNav8", 86, 54, kCream, "sidenav8"},
    {"cmdOK", 86, 54, kCream, "ok"},
    {"cmdMinimize", 28, 16, kWhite, "title_min"},
    {"cmdRestoreDown", 27, 16, kWhite, "title_restore"},
    {"cmdMaximize", 27, 16, kWhite, "title_max"},
    {"cmdClose", 42, 16, kWhite, "title_close"},
    {"cmdShowOptions", 16, 42, kWhite, "tab_open"},
    {"cmdHideOptions", 16, 42, kWhite, "tab_close"},
};

// "cmdSideNav(3)" names the same button as "cmdSideNav3".
QString canonicalName(const QString& name) {
    // Built once and shared by every call. Only a whole name of word characters followed by digits
    // in parentheses matches; any other name is returned unchanged.
    static const QRegularExpression indexed(QStringLiteral("^(\\w+)\\((\\d+)\\)$"));
    const QRegularExpressionMatch m = indexed.match(name);
    return m.hasMatch() ? m.captured(1) + m.captured(2) : name;
}

const StoredButton* find(const QString& name) {
    const QString wanted = canonicalName(name);
    // The comparison is exact and case-sensitive, so "cmdok" matches nothing.
    for (const StoredButton& b : kButtons)
        if (wanted == QLatin1String(b.name)) return &b;
    return nullptr;
}

// The host keeps a placed control's size in 0.01 mm, at 96 pixels per inch.
int himetricOf(int pixels) {
    // Example: 86 px gives 86 * 2540 / 96 = 2275.4, so 2275; 54 px gives 1428.75, so 1429.
    return qRound(pixels * 2540.0 / 96.0);
}
int pixelsOf(int himetric) {
    // This is the inverse rounding: 2275 gives 85.98, so 86, and 1429 gives 54.01, so 54. Every
    // size in the table comes back to its pixel value.
    return qRound(himetric * 96.0 / 2540.0);
}

QVariant picture(const QString& name) {
    return QVariant::fromValue(MakeBitmapPicture(Catalogue::LayoutPicture(name)));
}

} // namespace

namespace ButtonLayouts {

QStringList Names() {
    QStringList names;
    for (const StoredButton& b : kButtons)
        names << QLatin1String(b.name);
    return names;
}

PropertyBag Layout(const QString& buttonName) {
    PropertyBag bag;
    const StoredButton* b = find(buttonName);
    // An unknown name returns the bag before anything is written, so it stays empty.
    if (!b) return bag;
    const QString pictureName = QLatin1String(b->picture);
    bag.WriteProperty("_extentx", himetricOf(b->width));
    bag.WriteProperty("_extenty", himetricOf(b->height));
    bag.WriteProperty("caption", QString(""));
    bag.WriteProperty("style", 48);
    bag.WriteProperty("picture", picture(pictureName));
    // The hover picture's name is the layout picture's name with "_hover" added, for example
    // "ok_hover".
    bag.WriteProperty("hovpicture", picture(pictureName + "_hover"));
    bag.WriteProperty("font", QFont(Catalogue::FontFamily("Arial"), 18, QFont::Normal));
    bag.WriteProperty("imageoffset", 0);
    bag.WriteProperty("borderoffset", 0);
    bag.WriteProperty("halign", 2);
    bag.WriteProperty("forecolor", static_cast<qint32>(OleRgb(128, 0, 128)));
    bag.WriteProperty("backcolor", static_cast<qint32>(b->backColor));
    return bag;
}

bool Load(HoverCommand& button, const QString& buttonName) {
    const StoredButton* b = find(buttonName);
    // The lookup is checked first, so an unknown name returns before the button is touched.
    if (!b) return false;
    const PropertyBag bag = Layout(buttonName);
    // The name comes from the table, not from the caller, so "cmdSideNav(3)" becomes
    // "cmdSideNav3".
    button.setObjectName(QLatin1String(b->name));
    // The size is read back from the bag's extents rather than from the table, so it goes through
    // the same rounding a saved layout would.
    button.resize(pixelsOf(bag.ReadProperty("_extentx").toInt()),
                  pixelsOf(bag.ReadProperty("_extenty").toInt()));
    button.ReadProperties(bag);
    return true;
}

} // namespace ButtonLayouts
