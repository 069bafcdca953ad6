#pragma once

#include "Output.hpp"

// What a run has only once: its output, and the way it ends.
//
// A failure ends the process where it happens, without unwinding. GMP allows nothing else when its memory runs out,
// and so every failure takes that one road.

namespace exprcheck::process {

/// Takes up the locale, and takes over broken pipes and failed allocations. Call it first.
void start(const char* programPath);

Output& output();

/// Names the input that error lines are about from now on.
void beginInput(const char* name);

/// Lets a person at a terminal see all that has been written, before the run waits for input.
void showProgress();

/// From now on the exit status is 1, whatever becomes of standard output.
void markFailed();

/// Flushes standard output and ends the run.
[[noreturn]] void end();

/// Ends the run with status 1 and the line `PROGRAM: INPUT: OPERATION: KIND (DESCRIPTION)`.
/// The description is the system's for the error number, unless one is given.
[[noreturn]] void fail(const char* operation, int error, const char* description = nullptr);

}  // namespace exprcheck::process
