#pragma once

// The game window's services for tests: sounds recorded instead of played,
// a chosen bank string, the real settings store (each test program has its
// own folder), the real random numbers and solver unless a test replaces them,
// and the test program's folder (no songs) unless a test names another.
// Display switches, the music's end and printing are recorded, not done.
// The clock ticks only when a test says so, unless it asks for the real one.
// Messages come up in the real message box unless a test queues answers.

#include "game/GameServices.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSize>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace GameTest {

// The game clock for tests: records whether it runs; ticks only on Tick(), or
// also from the program's own ticker once `realTicks` is set.
struct FakeClock : ClockTicker {
    bool running = false;
    bool realTicks = false;
    std::function<void()> tick;

    FakeClock() {
        program_.OnTick([this] { Tick(); });
    }
    void OnTick(std::function<void()> onTick) override { tick = std::move(onTick); }
    void Start() override {
        running = true;
        if (realTicks) program_.Start();
    }
    void Stop() override {
        running = false;
        program_.Stop();
    }
    bool Running() const override { return running; }
    // One second of the clock, as the real one would tick it: nothing while stopped.
    void Tick() {
        if (running && tick) tick();
    }

  private:
    TimerClockTicker program_;
};

struct FakeServices : GameServices {
    std::vector<int> sounds;
    std::function<std::string(int)> bank;
    std::function<bool(std::vector<uint8_t>&)> solver = &ProgramServices::EngineSolve;
    // No address unless a test serves one: the update check never leaves the machine.
    QString versionFile;
    QString commandLine; // the saved game named at start, quotes already removed
    QString programFolder;
    // Display: every size asked for; whether a display takes it (then the
    // display has that size).
    std::vector<QSize> displayRequests;
    bool displayTakesModes = true;
    QSize displaySize = QGuiApplication::primaryScreen()->geometry().size();
    int musicStops = 0;
    bool printerPresent = true;
    std::vector<QImage> printed;
    // The printer that takes the images instead of the record, when set.
    std::function<bool(const QImage&)> printer;
    int startCoverMilliseconds = 400;
    int downloadTimeLimitMilliseconds = 20000;
    FakeClock clock;
    // While answers are queued, each message takes the first one without a box and is recorded.
    struct Message {
        QString text, mode;
        bool operator==(const Message&) const = default;
    };
    std::deque<QString> messageAnswers;
    std::vector<Message> answeredMessages;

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
    bool ChangeRes(int width, int height) override {
        displayRequests.emplace_back(width, height);
        if (displayTakesModes) displaySize = QSize(width, height);
        return displayTakesModes;
    }
    QSize DisplaySize() override { return displaySize; }
    void StopMusic() override { ++musicStops; }
    bool PrintImage(const QImage& image) override {
        if (printer) return printer(image);
        if (printerPresent) printed.push_back(image);
        return printerPresent;
    }
    int StartCoverMilliseconds() override { return startCoverMilliseconds; }
    int DownloadTimeLimitMilliseconds() override { return downloadTimeLimitMilliseconds; }
    ClockTicker& GameClock() override { return clock; }
    QString ShowMessage(QWidget* over, const QString& text, const QString& mode) override {
        if (messageAnswers.empty()) return real.ShowMessage(over, text, mode);
        answeredMessages.push_back({text, mode});
        const QString answer = messageAnswers.front();
        messageAnswers.pop_front();
        return answer;
    }

  private:
    ProgramServices real;
};

} // namespace GameTest
