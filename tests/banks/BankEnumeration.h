#pragma once
// Reads every entry of a bank through its public operation, steering the two draws of each call
// with a replaced random source.

#include "engine/Random.h"
#include "engine/mod_P1_Easy.h"
#include "engine/mod_P2_Intermediate.h"
#include "engine/mod_P3_Advanced.h"
#include "engine/mod_P4_Genius.h"

#include <string>
#include <vector>

struct BankOperation {
    const char* name;
    std::string (*get)();
};

inline const std::vector<BankOperation>& BankOperations() {
    static const std::vector<BankOperation> ops = {
        {"easy", GetEasyPuzzle},
        {"intermediate", GetIntermediatePuzzle},
        {"advanced", GetAdvancedPuzzle},
        {"genius", GetGeniusPuzzle},
    };
    return ops;
}

// The draws that pick (group 1-12, place 0-99): the middle of each value's interval.
inline double GroupDraw(int group) {
    return (group - 1 + 0.5) / 12;
}
inline double PlaceDraw(int place) {
    return (place + 0.5) / 100;
}

// Entry at group-major index (group - 1) * 100 + place.
inline std::vector<std::string> AllEntries(std::string (*get)()) {
    std::vector<std::string> entries;
    for (int group = 1; group <= 12; ++group) {
        for (int place = 0; place < 100; ++place) {
            int calls = 0;
            SetRandomSource([&] { return calls++ == 0 ? GroupDraw(group) : PlaceDraw(place); });
            entries.push_back(get());
        }
    }
    SetRandomSource({});
    return entries;
}
