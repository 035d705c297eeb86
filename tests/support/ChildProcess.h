// Runs a piece of a test in a child process, for what must not happen to the test program
// itself: ending the process, being killed half-way, running under tight resource limits.
#pragma once

#include <functional>

namespace test {

struct ChildResult {
    bool exited = false; // ended by exit; `code` is its status
    int code = -1;
    bool signalled = false; // killed by a signal; `signal` is its number
    int signal = 0;
};

// Forks, runs body in the child and ends the child with exit code 0 when body returns (99 when
// it throws). Waits for the child and reports how it ended.
ChildResult RunInChild(const std::function<void()>& body);

} // namespace test
