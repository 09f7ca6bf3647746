#pragma once

#include <QString>

#include <cstdint>
#include <exception>
#include <functional>
#include <stdexcept>
#include <vector>

// Run-time failures inside a dialog operation: caught, numbered, and shown in
// an Abort / Retry / Ignore box instead of reaching the caller.

// A failure with a number of its own (the classic run-time error numbers).
class DialogRuntimeError : public std::runtime_error {
  public:
    DialogRuntimeError(int32_t number, const QString& description)
        : std::runtime_error(description.toStdString()), number_(number) {}
    int32_t number() const { return number_; }

  private:
    int32_t number_;
};

struct RuntimeFailure {
    int32_t number = 0;
    QString description;
};

// Number and description of a caught failure: out of memory 7, subscript out
// of range 9, overflow 6, any other standard failure 5 with its own text,
// anything else 51 "Internal error".
RuntimeFailure RuntimeFailureOf(std::exception_ptr failure);

// "Error #: <number>" CR LF description CR LF last dialog error text; numbers
// not below 0 carry a leading blank.
QString RuntimeFailureText(const RuntimeFailure& failure, const QString& dialogError);

struct StepGuard {
    QString title;                        // title of the box
    std::function<bool()> showMessages;   // whether the box may be shown
    std::function<QString()> dialogError; // last dialog error text, for the box
};

// Runs the steps in order. When one throws and the box may be shown, the box
// decides: Abort stops at once, Retry runs the step again, Ignore goes on with
// the next one. Without the box the run stops at once.
void RunGuardedSteps(const std::vector<std::function<void()>>& steps, const StepGuard& guard);
