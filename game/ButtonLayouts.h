#pragma once

#include "controls/PropertyBag.h"

#include <QString>
#include <QStringList>

class HoverCommand;

// The stored layouts of the game window's sixteen skinned buttons. Each is a property bag in the
// form a saved window layout holds it: lower-case keys, only the values that differ from their
// defaults, and the host's extent entries "_extentx" and "_extenty" (the size in 0.01 mm).
//
// Button names:
//   "cmdSideNav0" .. "cmdSideNav8"  side navigation (Create, Load, Save, Print, Solve, Highs!,
//                                   Help, Finish, Cancel), 86x54; "cmdSideNav(3)" works too
//   "cmdOK"                         the help panel's OK button, 86x54
//   "cmdMinimize"                   28x16
//   "cmdRestoreDown", "cmdMaximize" 27x16
//   "cmdClose"                      42x16
//   "cmdShowOptions", "cmdHideOptions"  the options tabs, 16x42
//
// All show their layout pictures (normal and hover) over their back colour, with no caption,
// no edge and no focus mark.
namespace ButtonLayouts {

// The sixteen names above, side navigation first.
QStringList Names();

// The stored layout of the named button; an empty bag for an unknown name.
PropertyBag Layout(const QString& buttonName);

// Loads the named button as the window does: sizes it from the extent entries and reads its
// properties. The button takes the name as its object name. False for an unknown name, which
// leaves the button untouched.
bool Load(HoverCommand& button, const QString& buttonName);

} // namespace ButtonLayouts
