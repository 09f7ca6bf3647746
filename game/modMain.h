#pragma once

#include <QStringList>

// The program's start: one instance only, the program-wide dialogs object,
// then the game window. Returns the process exit code.
int Main(int argc, char** argv);

// The saved game named on the command line: the arguments joined, every
// double quote removed; "" without one.
QString CommandLinePath(const QStringList& arguments);
