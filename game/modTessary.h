#pragma once

#include <QString>

#include <array>
#include <memory>

class clsDIALOGS;

// The values the whole program shares, owned by one object that lives as
// long as the program.
struct ProgramValues {
    ProgramValues();
    ~ProgramValues();

    // Answer of the last message: "yes", "no", "okay", the typed name, or "".
    QString MsgAnswer;
    // Download page named by the version file.
    QString UpdateURL;
    // High-score work list: "score,name" entries; slot 13 takes a new entry.
    std::array<QString, 14> HighScores;
    // The one program-wide dialogs object, alive while the game runs.
    std::unique_ptr<clsDIALOGS> CommonDialogs;
};

ProgramValues& Program();

// The shared values under their usual names.
inline QString& MsgAnswer = Program().MsgAnswer;
inline QString& UpdateURL = Program().UpdateURL;
