/*
 * Runs work in a forked child and turns its wait status into a ChildResult. RunInChild calls a
 * function in a copy of the test program and waits as long as that takes, while RunProgram
 * replaces the child with another program and polls it against a deadline. Both return a default
 * ChildResult, neither exited nor signalled, when fork or waitpid fails.
 */
#include "tests/support/ChildProcess.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace test {

namespace {

ChildResult Ended(int status) {
    ChildResult result;
    if (WIFEXITED(status)) {
        result.exited = true;
        result.code = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.signalled = true;
        result.signal = WTERMSIG(status);
    }
    return result;
}

} // namespace

ChildResult RunInChild(const std::function<void()>& body) {
    const pid_t pid = fork();
    if (pid < 0) return {};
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
    if (waitpid(pid, &status, 0) != pid) return {};
    return Ended(status);
}

ChildResult RunProgram(const std::string& path, const std::vector<std::string>& environment,
                       int seconds) {
    // The child's environment is made before the fork: the child only calls exec.
    std::vector<std::string> settings;
    // The comparison takes in the '=', so "HOME=x" replaces "HOME=y" but leaves "HOMEDIR=y" alone.
    // Each setting needs its '=' for this.
    auto overridden = [&](const char* entry) {
        for (const std::string& s : environment) {
            const size_t eq = s.find('=');
            if (std::strncmp(entry, s.c_str(), eq + 1) == 0) return true;
        }
        return false;
    };
    for (char** e = environ; *e; ++e)
        if (!overridden(*e)) settings.emplace_back(*e);
    settings.insert(settings.end(), environment.begin(), environment.end());
    // These pointers lead into the strings of `settings`, which must not change before execve.
    std::vector<char*> envp;
    for (std::string& s : settings) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::string program = path;
    char* argv[] = {program.data(), nullptr};

    const pid_t pid = fork();
    if (pid < 0) return {};
    if (pid == 0) {
        execve(program.c_str(), argv, envp.data());
        // Reached only when execve fails.
        _exit(127);
    }
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) return Ended(status);
        if (done < 0) return {};
        if (std::chrono::steady_clock::now() >= limit) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The child may have ended since the last poll; still unreaped, it keeps its pid, and its real
    // exit code is then reported beside timedOut.
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    ChildResult result = Ended(status);
    result.timedOut = true;
    return result;
}

} // namespace test
