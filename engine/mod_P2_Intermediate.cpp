/*
 * Returns one entry of the intermediate bank, drawn by DrawBankEntry.
 */
#include "engine/mod_P2_Intermediate.h"

#include "engine/BankTables.h"

std::string GetIntermediatePuzzle() {
    return DrawBankEntry(kIntermediateBank);
}
