/*
 * Runs the server as a child process and collects its output through a pipe. The constructor
 * forks, Url reads until the address is announced, and Wait reads to the end before it collects
 * the exit status. Both read through ReadLine, which blocks for more output and adds it to the
 * log.
 */
#include "backend/harness/ServerProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

namespace harness {

ServerProcess::ServerProcess(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), SERVER_PROGRAM);
    std::vector<char*> words;
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);
    // This is the child's whole environment, so the test's own has no effect on it. Port 0 lets
    // the system pick a free one, which Url finds in the log.
    const char* environment[] = {"QUORVEL_LISTEN=127.0.0.1:0", nullptr};

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0 || (id = fork()) < 0) throw std::runtime_error("cannot start the server");
    if (id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        // Nothing may depend on where the server is started from.
        if (chdir("/") == 0) execve(words[0], words.data(), const_cast<char**>(environment));
        _exit(127);
    }
    // While the parent held this end, ReadLine would never see the end of the output.
    close(ends[1]);
    output = fdopen(ends[0], "r");
}

ServerProcess::~ServerProcess() {
    if (id != 0) {
        Signal(SIGKILL);
        Wait();
    }
    std::fclose(output);
}

std::string ServerProcess::Url() {
    constexpr std::string_view announcement = "Listening on ";
    while (log.find(announcement) == log.npos) {
        if (!ReadLine()) throw std::runtime_error("the server did not start: " + log);
    }
    const std::size_t start = log.find(announcement) + announcement.size();
    return log.substr(start, log.find('\n', start) - start);
}

void ServerProcess::Signal(int signal) const {
    // An id of 0 would signal the test's whole process group.
    if (id != 0) kill(id, signal);
}

// Output is drained first, so a server with much to print cannot block on a full pipe. Exit status
// 3 gives 3, and SIGKILL gives -9.
int ServerProcess::Wait() {
    while (ReadLine()) continue;
    int status = 0;
    waitpid(std::exchange(id, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

bool ServerProcess::ReadLine() {
    char line[4096];
    if (!std::fgets(line, sizeof line, output)) return false;
    log += line;
    return true;
}

}  // namespace harness
