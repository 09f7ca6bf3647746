/*
 * Returns one entry of the genius bank, drawn by DrawBankEntry.
 */
#include "engine/mod_P4_Genius.h"

#include "engine/BankTables.h"

std::string GetGeniusPuzzle() {
    return DrawBankEntry(kGeniusBank);
}
