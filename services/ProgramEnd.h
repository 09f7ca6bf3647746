#pragma once

#include <functional>

// Work that must run however the program ends: at the normal end (when the
// application object goes away, or on exit()) and on a termination signal
// (SIGTERM, SIGINT, SIGHUP). A signal only wakes the event loop, which then
// runs the work and quits the application, so the work never runs inside a
// signal handler. Each piece of work runs once.
int AtProgramEnd(std::function<void()> work);
void CancelAtProgramEnd(int token);

// From now on SIGTERM, SIGINT and SIGHUP end the program the orderly way,
// also when no work is registered: the work runs, every modal window is
// closed as by its close box and every event loop is left, so the code after
// the application's main loop runs as at a normal end. Needs the application
// object.
void EndOnTerminationSignals();

// Runs every registered piece of work now, once.
void RunProgramEndWork();
