/*
 * Runs both server measures for SQLite and then for PostgreSQL, and prints a line for each target.
 * The results come together in the exit code, so a script can act on them.
 */
#include <fmt/format.h>

#include "Crowd.h"
#include "WriteRate.h"

namespace {

using Kind = harness::ScratchDatabase::Kind;

/// Prints a measure beside its target, and returns whether that was met.
bool Report(Kind kind, const std::string& measure, const char* target, bool met) {
    fmt::print("{:<11} {:<66} target {:<10} {}\n", NameOf(kind), measure, target, met ? "met" : "MISSED");
    // Flushed at once, so that a line shows while the next measure is still running, even through
    // a pipe.
    std::fflush(stdout);
    return met;
}

bool MeetsTargets(Kind kind) {
    const bench::WriteRate rate = bench::MeasureWriteRate(kind);
    // A percentage: 3,000 served against 5,000 bare gives 60, which meets the target of 50.
    const double share = 100 * rate.served / rate.bare;
    bool met = Report(kind,
                      fmt::format("{:.0f} durable writes/s, {:.0f}% of the bare store's {:.0f}", rate.served,
                                  share, rate.bare),
                      ">= 50%", share >= 50);

    const bench::CrowdResult crowd = bench::MeasureCrowd(kind);
    // Unlike a short-circuiting "and", this evaluates the right side even after a miss, so the
    // later lines are still printed.
    met &=
        Report(kind, fmt::format("1,000 HTTPS clients: {} of {} requests served", crowd.served, crowd.asked),
               "all", crowd.served == crowd.asked);
    met &= Report(kind,
                  fmt::format("1,000 HTTPS clients: p99 {:.1f} ms (median {:.1f} ms)", crowd.p99Milliseconds,
                              crowd.medianMilliseconds),
                  "< 50 ms", crowd.p99Milliseconds < 50);
    met &= Report(kind, fmt::format("1,000 HTTPS clients: {:.0f} MiB at the peak", crowd.peakMebibytes),
                  "< 100 MiB", crowd.peakMebibytes < 100);
    return met;
}

}  // namespace

/// Exits with 1 if a target is missed, and with 2 if it cannot measure.
int main() {
    try {
        const bool sqliteMet = MeetsTargets(Kind::Sqlite);
        // PostgreSQL stands on the left so that it is measured even when SQLite has missed a
        // target.
        return MeetsTargets(Kind::Postgres) && sqliteMet ? 0 : 1;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "bench-server: {}\n", failure.what());
        return 2;
    }
}
