#pragma once

#include "game/ClockTicker.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

class QWidget;

// What the game window asks of the world outside it: sound effects, the
// settings store, bank puzzles, random numbers, the solver, the clock's tick
// and the message box. The program hands the window ProgramServices; tests
// hand it a fake.
class GameServices {
  public:
    virtual ~GameServices() = default;

    // Sound effect `id`, not waited for.
    virtual void PlaySound(int id) = 0;
    virtual QString GetSet(const QString& keyPath, const QString& defaultValue,
                           const QString& flag = QString()) = 0;
    virtual void SaveSet(const QString& keyPath, const QString& value) = 0;
    // Bank string (90 characters) of difficulty 0..3.
    virtual std::string BankPuzzle(int difficulty) = 0;
    // Uniform in [0, 1).
    virtual double Rnd() = 0;
    virtual void RandomizeFromClock() = 0;
    // Solves 81 digits in place (0 = empty); true when it found a complete grid.
    virtual bool Solve(std::vector<uint8_t>& grid) = 0;
    // Where the update check fetches the version file.
    virtual QString VersionFileAddress() = 0;
    // The saved game named on the command line, every double quote removed; "" for none.
    virtual QString CommandLinePath() = 0;
    // The folder the program runs from, which holds the Music folder.
    virtual QString ProgramFolder() = 0;
    // Switches every attached display to width x height for this run of the
    // program. True when at least one display took the size; when none did,
    // nothing is reported, so the caller can present the window another way.
    virtual bool ChangeRes(int width, int height) = 0;
    // The primary display's size in pixels now.
    virtual QSize DisplaySize() = 0;
    // Stops the song that plays and frees its alias.
    virtual void StopMusic() = 0;
    // Prints `image` on the default printer, scaled to fit the page; false
    // when there is no printer or printing failed.
    virtual bool PrintImage(const QImage& image) = 0;
    // Milliseconds the start cover stays once the window is first on the screen.
    virtual int StartCoverMilliseconds() = 0;
    // Milliseconds a download may take: a silent server does not freeze the game.
    virtual int DownloadTimeLimitMilliseconds() = 0;
    // The game clock's one-second tick.
    virtual ClockTicker& GameClock() = 0;
    // Runs the game's own message box over `over` until it is answered, and
    // returns the answer: "yes" or "no" to a question (closing it is "no"),
    // "okay" to a notice ("" when closed), or the name typed at the name
    // prompt, which starts from the name stored last.
    virtual QString ShowMessage(QWidget* over, const QString& text, const QString& mode) = 0;
};

// The real services: the program's sounds, settings file, banks, random
// numbers and the engine's solver.
class ProgramServices : public GameServices {
  public:
    void PlaySound(int id) override;
    QString GetSet(const QString& keyPath, const QString& defaultValue,
                   const QString& flag = QString()) override;
    void SaveSet(const QString& keyPath, const QString& value) override;
    std::string BankPuzzle(int difficulty) override;
    double Rnd() override;
    void RandomizeFromClock() override;
    bool Solve(std::vector<uint8_t>& grid) override;
    QString VersionFileAddress() override;
    QString CommandLinePath() override;
    QString ProgramFolder() override;
    bool ChangeRes(int width, int height) override;
    QSize DisplaySize() override;
    void StopMusic() override;
    bool PrintImage(const QImage& image) override;
    int StartCoverMilliseconds() override;
    int DownloadTimeLimitMilliseconds() override;
    ClockTicker& GameClock() override { return clock_; }
    QString ShowMessage(QWidget* over, const QString& text, const QString& mode) override;

    // The engine's solver, for callers that need it without a window.
    static bool EngineSolve(std::vector<uint8_t>& grid);

  private:
    TimerClockTicker clock_;
};
