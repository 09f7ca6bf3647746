#include "controls/OleColor.h"

namespace {

bool systemColor(int index, const QPalette& palette, QColor& out) {
    QPalette::ColorRole role;
    switch (index) {
    case 0x04:
        role = QPalette::Window;
        break; // menu
    case 0x05:
        role = QPalette::Base;
        break; // window background
    case 0x07:
        role = QPalette::WindowText;
        break; // menu text
    case 0x08:
        role = QPalette::Text;
        break; // window text
    case 0x0D:
        role = QPalette::Highlight;
        break; // highlight
    case 0x0E:
        role = QPalette::HighlightedText;
        break; // highlighted text
    case 0x0F:
        role = QPalette::Button;
        break; // button face
    case 0x10:
        role = QPalette::Dark;
        break; // button shadow
    case 0x12:
        role = QPalette::ButtonText;
        break; // button text
    case 0x14:
        role = QPalette::Light;
        break; // button highlight
    case 0x15:
        role = QPalette::Shadow;
        break; // 3-D dark shadow
    case 0x16:
        role = QPalette::Midlight;
        break; // 3-D light
    case 0x17:
        role = QPalette::ToolTipText;
        break; // tooltip text
    case 0x18:
        role = QPalette::ToolTipBase;
        break; // tooltip background
    default:
        return false;
    }
    out = palette.color(QPalette::Active, role);
    return true;
}

} // namespace

QColor TranslateColor(OleColor color, const QPalette& palette) {
    QColor result(Qt::black);
    const quint32 top = color >> 24;
    if (top == 0x00 || top == 0x02) {
        // Direct (and palette-relative) colours keep their RGB value.
        result = QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    } else if (top == 0x80 && (color & 0x00FFFF00u) == 0) {
        QColor sys;
        if (systemColor(static_cast<int>(color & 0xFF), palette, sys)) result = sys;
    }
    return result;
}
