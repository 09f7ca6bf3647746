#pragma once

#include <QTimer>

#include <functional>

// The game clock's tick: a call once a second while started, none at all
// while stopped, so a game that is not running costs no wakeups.
class ClockTicker {
  public:
    virtual ~ClockTicker() = default;
    // `tick` runs on every tick from now on; an empty one runs nothing.
    virtual void OnTick(std::function<void()> tick) = 0;
    // Starts, or starts anew: the next tick comes a whole second from now.
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual bool Running() const = 0;
};

// The program's ticker: a timer of the thread's event loop, so ticks wait
// while the loop is busy and never pile up.
class TimerClockTicker : public ClockTicker {
  public:
    static constexpr int PeriodMs = 1000;

    TimerClockTicker();
    void OnTick(std::function<void()> tick) override;
    void Start() override;
    void Stop() override;
    bool Running() const override;

  private:
    QTimer timer_;
    std::function<void()> tick_;
};
