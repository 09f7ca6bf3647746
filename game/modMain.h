#pragma once

#include "game/modTessary.h"

#include <QString>

#include <memory>

// The one program-wide dialogs object, alive while the game runs.
inline std::unique_ptr<clsDIALOGS>& CommonDialogs = Program().CommonDialogs;

// The program's start: one instance only, the program-wide dialogs object,
// then the game window. Returns the process exit code.
int Main(int argc, char** argv);

// The saved game named on the command line: the command-line text with every
// double quote removed (blanks kept); "" without one.
QString CommandLinePath();
