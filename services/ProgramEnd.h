#pragma once

#include <functional>

// Work that must run however the program ends: at the normal end (when the
// application object goes away, or on exit()) and on a termination signal
// (SIGTERM, SIGINT, SIGHUP). A signal only wakes the event loop, which then
// runs the work and quits the application, so the work never runs inside a
// signal handler. Each piece of work runs once.
int AtProgramEnd(std::function<void()> work);
void CancelAtProgramEnd(int token);

// Runs every registered piece of work now, once.
void RunProgramEndWork();
