/*
 * Puts a steady load on a server process of its own and reports how long the answers took. The
 * players connect first, then one thread for each sends requests on a fixed timetable. The waits
 * are gathered in one array, which is sorted at the end to read off the median and the 99th
 * percentile.
 */
#include "Crowd.h"

#include <algorithm>
#include <deque>
#include <fstream>

#include "Saver.h"
#include "backend/harness/ServerProcess.h"
#include "backend/harness/Together.h"
#include "http/harness/Certificate.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int clientCount = 1000;
constexpr int requestsEach = 16;
// Microseconds matter for the division by the client count below: neighbouring clients are 500 µs
// apart, which whole milliseconds would round down to 0.
constexpr std::chrono::microseconds interval = 500ms;
constexpr auto timeToStartThreads = 1s;
/// Whatever has not been sent this long after it was due counts as not served.
constexpr auto patience = 10s;

// Skips word by word to the label and reads the number after it. If the process is gone the stream
// has already failed, so reading the number fails too.
double PeakMebibytes(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string word;
    while (status >> word && word != "VmHWM:") continue;
    double kibibytes = 0;
    if (!(status >> kibibytes)) throw std::runtime_error("the server has died");
    return kibibytes / 1024;
}

}  // namespace

CrowdResult MeasureCrowd(harness::ScratchDatabase::Kind kind) {
    const harness::ScratchDatabase database(kind);
    const harness::Certificate certificate;
    harness::ServerProcess server({"--database", database.Location(), "--tls-cert", certificate.File(),
                                   "--tls-key", certificate.KeyFile()});
    std::deque<Saver> players;
    // The constructor already makes a first write, so connecting falls outside the measured time.
    for (int count = 0; count < clientCount; ++count) players.emplace_back(server.Url(), certificate.File());

    std::vector<double> waits(clientCount * requestsEach);
    std::atomic<int> served = 0;
    const auto start = Clock::now() + timeToStartThreads;
    harness::Together(clientCount, [&](int index) {
        for (int round = 0; round < requestsEach; ++round) {
            // Timed from when it was due, so that a stall also counts against the requests it delays.
            const auto due = start + interval * round + interval * index / clientCount;
            std::this_thread::sleep_until(due);
            // Neighbouring clients are in opposite phase, so in any round half of them save while
            // the other half load.
            const bool saves = (index + round) % 2 == 0;
            if (Clock::now() < due + patience) {
                served += saves ? players[index].Save() : players[index].Load();
            }
            // Each request has its own slot, such as 35 for client 2 in round 3, so the threads
            // need no lock. A request that was skipped still records its delay.
            waits[index * requestsEach + round] =
                std::chrono::duration<double, std::milli>(Clock::now() - due).count();
        }
    });

    std::ranges::sort(waits);
    // Of 16,000 sorted waits, the median is at index 8,000 and the 99th percentile at 15,840. The
    // server must still be running here, since its memory is read last.
    return {.asked = clientCount * requestsEach,
            .served = served,
            .medianMilliseconds = waits[waits.size() / 2],
            .p99Milliseconds = waits[waits.size() * 99 / 100],
            .peakMebibytes = PeakMebibytes(server.Id())};
}

}  // namespace bench
