/*
 * Returns one entry of the easy bank, drawn by DrawBankEntry.
 */
#include "engine/mod_P1_Easy.h"

#include "engine/BankTables.h"

std::string GetEasyPuzzle() {
    return DrawBankEntry(kEasyBank);
}
