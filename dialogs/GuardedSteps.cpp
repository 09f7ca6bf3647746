/*
 * Turns exceptions thrown by dialog steps into numbered failures and runs a list of steps so that
 * a failing step is put to the user as Abort, Retry or Ignore instead of reaching the caller.
 * RunGuardedSteps calls RuntimeFailureOf and RuntimeFailureText only when a step throws and the
 * guard allows the box.
 */
#include "dialogs/GuardedSteps.h"

#include "services/MessageBox.h"

#include <new>

RuntimeFailure RuntimeFailureOf(std::exception_ptr failure) {
    try {
        // Handler order matters: DialogRuntimeError and overflow_error derive from
        // std::runtime_error, so they must precede the std::exception handler that would take
        // them.
        std::rethrow_exception(failure);
    } catch (const DialogRuntimeError& e) {
        return {e.number(), QString::fromStdString(e.what())};
    } catch (const std::bad_alloc&) {
        return {7, QStringLiteral("Out of memory")};
    } catch (const std::out_of_range&) {
        return {9, QStringLiteral("Subscript out of range")};
    } catch (const std::overflow_error&) {
        return {6, QStringLiteral("Overflow")};
    } catch (const std::exception& e) {
        return {5, QString::fromStdString(e.what())};
    } catch (...) {
        return {51, QStringLiteral("Internal error")};
    }
}

QString RuntimeFailureText(const RuntimeFailure& failure, const QString& dialogError) {
    const QString number =
        (failure.number >= 0 ? QStringLiteral(" ") : QString()) + QString::number(failure.number);
    return QStringLiteral("Error #:") + number + QStringLiteral("\r\n") + failure.description +
           QStringLiteral("\r\n") + dialogError;
}

void RunGuardedSteps(const std::vector<std::function<void()>>& steps, const StepGuard& guard) {
    // The index advances only after a success or an Ignore; Retry runs the same step again.
    for (std::size_t i = 0; i < steps.size();) {
        std::exception_ptr failure;
        try {
            steps[i]();
        } catch (...) {
            failure = std::current_exception();
        }
        if (!failure) {
            ++i;
            continue;
        }
        if (!guard.showMessages()) return;
        const int answer =
            MsgBox(RuntimeFailureText(RuntimeFailureOf(failure), guard.dialogError()),
                   MsgBoxStyle::Critical | MsgBoxStyle::AbortRetryIgnore, guard.title);
        if (answer == MsgBoxResult::Retry) continue;
        // Abort, or any answer other than Retry and Ignore, ends the run.
        if (answer != MsgBoxResult::Ignore) return;
        ++i;
    }
}
