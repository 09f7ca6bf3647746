#pragma once

// The game window's services for tests: sounds recorded instead of played,
// a chosen bank string, the real settings store (each test program has its
// own folder), the real random numbers and solver unless a test replaces them,
// and the test program's folder (no songs) unless a test names another.

#include "game/GameServices.h"

#include <QCoreApplication>

#include <functional>
#include <string>
#include <vector>

namespace GameTest {

struct FakeServices : GameServices {
    std::vector<int> sounds;
    std::function<std::string(int)> bank;
    std::function<bool(std::vector<uint8_t>&)> solver = &ProgramServices::EngineSolve;
    // No address unless a test serves one: the update check never leaves the machine.
    QString versionFile;
    QString commandLine; // the saved game named at start, quotes already removed
    QString programFolder;

    void PlaySound(int id) override { sounds.push_back(id); }
    QString GetSet(const QString& keyPath, const QString& defaultValue,
                   const QString& flag = QString()) override {
        return real.GetSet(keyPath, defaultValue, flag);
    }
    void SaveSet(const QString& keyPath, const QString& value) override {
        real.SaveSet(keyPath, value);
    }
    std::string BankPuzzle(int difficulty) override {
        return bank ? bank(difficulty) : real.BankPuzzle(difficulty);
    }
    double Rnd() override { return real.Rnd(); }
    void RandomizeFromClock() override { real.RandomizeFromClock(); }
    bool Solve(std::vector<uint8_t>& grid) override { return solver(grid); }
    QString VersionFileAddress() override { return versionFile; }
    QString CommandLinePath() override { return commandLine; }
    QString ProgramFolder() override {
        return programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder;
    }

  private:
    ProgramServices real;
};

} // namespace GameTest
