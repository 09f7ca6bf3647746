/*
 * Builds the game's fonts, colours and transparent labels, and fits labels to their text. A
 * label's colour lives in its palette, and TextColour reads it back from there.
 * FitWidthKeepingRight resizes with adjustSize first and FitTextHeight second, then moves the
 * label by its new width.
 */
#include "game/Look.h"

#include "game/Platform.h"

#include <QLabel>

namespace Look {

QColor FromBgr(unsigned int bgr) {
    // Red is the low byte and blue the third: 0x00332211 gives red 0x11, green 0x22 and blue 0x33.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QFont Font(const QString& specFontName, double pointSize, bool bold, bool underline) {
    QFont font(Platform::FontFamily(specFontName));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w,
                  int h, const QFont& font, const QColor& colour, Qt::Alignment alignment) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setGeometry(x, y, w, h);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setAttribute(Qt::WA_TranslucentBackground);
    SetTextColour(label, colour);
    return label;
}

void FitTextHeight(QLabel* label) {
    // The lines as the label lays them out; an empty caption is measured as one line.
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QString text = label->text().isEmpty() ? QStringLiteral("X") : label->text();
    const QRect lines = label->fontMetrics().boundingRect(
        QRect(0, 0, label->contentsRect().width(), QWIDGETSIZE_MAX), flags, text);
    // The label's frame and margins are added back to the text height, and the label only ever
    // grows.
    const int needed = lines.height() + label->height() - label->contentsRect().height();
    if (needed > label->height()) label->resize(label->width(), needed);
}

void FitWidthKeepingRight(QLabel* label) {
    const int right = label->x() + label->width();
    label->adjustSize();
    FitTextHeight(label);
    // E.g. a right edge at 200 and a new width of 80 place the label at x = 120.
    label->move(right - label->width(), label->y());
}

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

QColor TextColour(const QWidget* widget) {
    return widget->palette().color(QPalette::WindowText);
}

} // namespace Look
