#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

// Fonts and colours of the game's forms.
namespace Look {

// Colours are written as the classic &H00BBGGRR numbers.
QColor FromBgr(unsigned int bgr);

inline const QColor GivenColor = FromBgr(0x002600C0);
inline const QColor EntryColor = FromBgr(0x00000000);
inline const QColor FilledColor = FromBgr(0x00B55E0B);
inline const QColor ActiveColor = FromBgr(0x00C000C0);
inline const QColor InactiveColor = FromBgr(0x00C87CDC);

QFont Font(const QString& specFontName, double pointSize, bool bold, bool underline = false);

// A transparent label with its font, colour, alignment and place.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w,
                  int h, const QFont& font, const QColor& colour,
                  Qt::Alignment alignment = Qt::AlignRight | Qt::AlignTop);
// The substitute fonts run a little taller than the faces the layout was
// drawn for; a label grows downwards (never narrower or moved) so its text
// is not cut off.
void FitTextHeight(QLabel* label);
// Sizes a label to its text as adjustSize does, but keeps its right edge
// where it was: the right-aligned status caption changes length in place.
void FitWidthKeepingRight(QLabel* label);
void SetTextColour(QWidget* widget, const QColor& colour);
QColor TextColour(const QWidget* widget);

} // namespace Look
