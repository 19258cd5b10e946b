#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

namespace harness {

/// A running quorvel-server, on a free port unless told otherwise. It never outlives its owner.
class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> arguments);
    ~ServerProcess();

    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    pid_t Id() const { return id; }
    /// Waits until it listens. Throws if it exits instead.
    std::string Url();
    void Signal(int signal) const;
    /// Waits until it ends, and returns its exit status, or minus the signal that ended it.
    int Wait();
    /// What it has printed; all of it after `Wait`.
    const std::string& Log() const { return log; }

private:
    bool ReadLine();

    pid_t id = 0;
    std::FILE* output = nullptr;
    std::string log;
};

}  // namespace harness
