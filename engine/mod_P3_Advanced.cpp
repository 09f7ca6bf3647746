/*
 * Returns one entry of the advanced bank, drawn by DrawBankEntry.
 */
#include "engine/mod_P3_Advanced.h"

#include "engine/BankTables.h"

std::string GetAdvancedPuzzle() {
    return DrawBankEntry(kAdvancedBank);
}
