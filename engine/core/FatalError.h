// The end of the run on a broken invariant (a ship type that does not exist, a player file that
// cannot be written): the message is logged, shown in a box titled "Error", and the process ends
// at once, without the orderly shutdown, reporting failure to the system.
#pragma once

#include <functional>

// Exit status of a run ended by FatalError.
constexpr int kExitFatalError = 1;

// printf-style; the text is cut to at most kFatalTextMax characters. Does not return.
[[noreturn]] void FatalError(const char* format, ...) __attribute__((format(printf, 1, 2)));
constexpr int kFatalTextMax = 511;

// What ends the process, given the exit status. The default flushes the C streams and ends the
// process at once (no destructors: the application, its scenes and devices are left as they
// are, and nothing is saved). Tests install one that throws, to observe a fatal error without
// dying; a handler that returns is followed by the default end. An empty handler restores the
// default.
using FatalEndHandler = std::function<void(int exitCode)>;
void SetFatalEndHandler(FatalEndHandler handler);
