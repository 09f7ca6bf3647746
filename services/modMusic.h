#pragma once

#include <QString>
#include <QtGlobal>

// The game's road to its songs: each operation sends one command text to
// the multimedia command-string interface (CurrentMciSender) and turns the
// answer into "Success", the interface's error text, or a number. Nothing
// is kept here: the alias names the open song between calls.

// Opens a song file under an alias; deviceType "MPEGVideo" for MP3.
QString MciOpen(qint32 windowHandle, const QString& alias, const QString& fileName,
                const QString& deviceType);
// Plays from/to the given positions ("" for the start and the end).
QString MciPlay(const QString& alias, const QString& fromPosition, const QString& toPosition);
QString MciStop(const QString& alias);
QString MciClose(const QString& alias);
// Length and position in the interface's one time unit; -1 on failure.
qint32 MciGetLength(const QString& alias);
qint32 MciGetPosition(const QString& alias);
// True once the position has reached the length. A length of 0 is asked
// for first and left in `length`.
bool MciIsFinished(const QString& alias, qint32& length);
// Volume 0..100; channel "left" or "right" (any case) sets one side, any
// other text both. Outside 0..100: "out of volume" and nothing is sent.
QString MciSetVolume(const QString& alias, const QString& channel, qint32 volume);

// How a file name appears in the open command: the full path, in double
// quotes when it holds blanks; empty when the file does not exist.
QString CommandPathOf(const QString& fileName);
