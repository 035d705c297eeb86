// Runs a piece of a test in a child process, for what must not happen to the test program
// itself: ending the process, being killed half-way, running under tight resource limits; and
// runs other programs (the game itself) with a time limit.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace test {

struct ChildResult {
    bool exited = false; // ended by exit; `code` is its status
    int code = -1;
    bool signalled = false; // killed by a signal; `signal` is its number
    int signal = 0;
    bool timedOut = false; // still running at the time limit, and killed then
};

// Forks, runs body in the child and ends the child with exit code 0 when body returns (99 when
// it throws). Waits for the child and reports how it ended.
ChildResult RunInChild(const std::function<void()>& body);

// Runs the program with no arguments and the test's environment plus the given "NAME=value"
// settings, its output going where the test's goes; kills it when it is still running after
// `seconds`. How it ended.
ChildResult RunProgram(const std::string& path, const std::vector<std::string>& environment,
                       int seconds);

} // namespace test
