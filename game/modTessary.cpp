/*
 * Holds the program-wide values in one function-local static, made on first call.
 */
#include "game/modTessary.h"

#include "dialogs/clsDIALOGS.h"

ProgramValues::ProgramValues() = default;
ProgramValues::~ProgramValues() = default;

ProgramValues& Program() {
    static ProgramValues values;
    return values;
}
