/*
 * Implements the ticker with a QTimer whose timeout calls the stored callback once a second.
 */
#include "game/ClockTicker.h"

TimerClockTicker::TimerClockTicker() {
    timer_.setInterval(PeriodMs);
    // With no callback set, a tick does nothing.
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (tick_) tick_();
    });
}

void TimerClockTicker::OnTick(std::function<void()> tick) {
    tick_ = std::move(tick);
}

void TimerClockTicker::Start() {
    timer_.start();
}

void TimerClockTicker::Stop() {
    timer_.stop();
}

bool TimerClockTicker::Running() const {
    return timer_.isActive();
}
