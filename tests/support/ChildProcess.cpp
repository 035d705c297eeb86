#include "tests/support/ChildProcess.h"

#include <sys/wait.h>
#include <unistd.h>

namespace test {

ChildResult RunInChild(const std::function<void()>& body) {
    ChildResult result;
    const pid_t pid = fork();
    if (pid < 0) return result;
    if (pid == 0) {
        int code = 0;
        try {
            body();
        } catch (...) {
            code = 99;
        }
        _exit(code); // no destructors or exit handlers of the test program in the child
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return result;
    if (WIFEXITED(status)) {
        result.exited = true;
        result.code = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.signalled = true;
        result.signal = WTERMSIG(status);
    }
    return result;
}

} // namespace test
