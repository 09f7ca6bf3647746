/*
 * Implements the program's services by forwarding to Platform, the solver engine and the main
 * module, and adds two fixed timings. Solving goes through EngineSolve, which loads the grid into
 * the engine, solves it and reads the grid back.
 */
#include "game/GameServices.h"

#include "engine/modSudoku.h"
#include "game/Platform.h"
#include "game/WebAddresses.h"
#include "game/modMain.h"

#include <QCoreApplication>

void ProgramServices::PlaySound(int id) {
    Platform::PlaySound(id);
}

QString ProgramServices::GetSet(const QString& keyPath, const QString& defaultValue,
                                const QString& flag) {
    return Platform::GetSet(keyPath, defaultValue, flag);
}

void ProgramServices::SaveSet(const QString& keyPath, const QString& value) {
    Platform::SaveSet(keyPath, value);
}

std::string ProgramServices::BankPuzzle(int difficulty) {
    return Platform::BankPuzzle(difficulty);
}

double ProgramServices::Rnd() {
    return Platform::Rnd();
}

void ProgramServices::RandomizeFromClock() {
    Platform::RandomizeFromClock();
}

bool ProgramServices::Solve(std::vector<uint8_t>& grid) {
    return EngineSolve(grid);
}

QString ProgramServices::VersionFileAddress() {
    // Host and path are joined as they are, with no separator added.
    return QString::fromLatin1(WebAddresses::VersionFileHost) +
           QString::fromLatin1(WebAddresses::VersionFilePath);
}

QString ProgramServices::CommandLinePath() {
    // The leading :: calls the global function rather than this member, which would recurse.
    return ::CommandLinePath();
}

QString ProgramServices::ProgramFolder() {
    return QCoreApplication::applicationDirPath();
}

bool ProgramServices::EngineSolve(std::vector<uint8_t>& grid) {
    LoadGrid(grid);
    const bool solvable = SolveGrid();
    // The grid is read back whether or not solving succeeded, so the caller's grid is overwritten
    // in both cases.
    GetGrid(grid);
    return solvable;
}

int ProgramServices::StartCoverMilliseconds() {
    // Long enough for the player to see the cover, short enough not to hold up the game.
    return 400;
}

int ProgramServices::DownloadTimeLimitMilliseconds() {
    // That is 20 seconds.
    return 20000;
}
