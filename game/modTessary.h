#pragma once

#include "game/BoardCode.h"

#include <QString>

// Program-wide values shared by the game's forms.

// Answer of the last message: "yes", "no", "okay", the typed name, or "".
extern QString MsgAnswer;
// Download page named by the version file.
extern QString UpdateURL;
