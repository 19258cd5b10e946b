/*
 * Times frames of the bare window, of the whole game and of its simulation alone, then judges the
 * medians against targets. A benchmark hands TimeFrames a preparation and a frame, and only the
 * frame is timed. The library runs the repetitions and passes their aggregates to Verdicts, which
 * keeps the medians by name and compares them once all have run.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <map>

#include "bench/game/BareWindow.h"
#include "bench/game/EndlessFall.h"
#include "platform/window/Window.h"
#include "scene/Theme.h"

namespace bench {
namespace {

constexpr int framesTimed = 900;
/// They take the rasterising of the art and the compiling of shaders, which a game does once.
constexpr int warmUpFrames = 200;
constexpr int repetitions = 5;

/// Times `frame` alone, not the `preparation` before each.
void TimeFrames(benchmark::State& state, const std::function<void()>& preparation,
                const std::function<void()>& frame) {
    // The clock starts after the preparation, so the steering, and the menus between two runs,
    // stay out of the result.
    const auto secondsOfOne = [&] {
        preparation();
        const auto start = std::chrono::steady_clock::now();
        frame();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // These times are thrown away. The library calls the benchmark anew for each repetition, so
    // the warm-up is repeated with its new window or game.
    for (int index = 0; index < warmUpFrames; ++index) secondsOfOne();
    while (state.KeepRunning()) state.SetIterationTime(secondsOfOne());
}

void BareFrame(benchmark::State& state) {
    BareWindow window;
    TimeFrames(state, SDL_PumpEvents, [&] { window.DrawSprites(); });
}

void WholeFrame(benchmark::State& state, int heightLevel) {
    const auto assets = platform::Assets::Find();
    platform::Window window(assets, scene::theme::letterbox);
    EndlessFall fall(assets, heightLevel);
    // Events are pumped here as in the bare benchmark, so neither measure includes them.
    const auto prepare = [&] {
        SDL_PumpEvents();
        fall.PrepareFrame();
    };
    TimeFrames(state, prepare, [&] {
        fall.Game().Step();
        window.Draw(fall.Game().World());
    });
}

// No window is made, so this leaves out all drawing and times the game's step only.
void Simulation(benchmark::State& state, int heightLevel) {
    EndlessFall fall(platform::Assets::Find(), heightLevel);
    const auto prepare = [&] { fall.PrepareFrame(); };
    TimeFrames(state, prepare, [&] { fall.Game().Step(); });
}

/// Prints each median beside its target.
class Verdicts : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name == "median") {
                // The function name is the bare registered one, without the suffixes for
                // iterations and repetitions that the full name carries. The time comes in the
                // unit set at registration, milliseconds.
                milliseconds[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
    }

    void Finalize() override {
        Compare("A frame of the fall", "frame50", "bare", 2);
        Compare("The same at height level 1000", "frame1000", "frame50", 1.25);
        constexpr double longestSimulation = 0.1;
        const double simulation = milliseconds["simulation1000"];
        fmt::print("{:36} {:7.3f} ms {:20}target {:4.2f}   {}\n", "Its simulation alone", simulation, "",
                   longestSimulation, Verdict(simulation < longestSimulation));
    }

private:
    static const char* Verdict(bool met) { return met ? "met" : "MISSED"; }

    void Compare(const char* what, const char* name, const char* yardstick, double most) {
        // With 4 ms against a yardstick of 2.5 ms the ratio is 1.6, which meets a target of 2. A
        // ratio equal to the target still passes.
        const double ratio = milliseconds[name] / milliseconds[yardstick];
        fmt::print("{:36} {:7.2f} ms  / {:6.2f} = {:5.2f}   target {:4.2f}   {}\n", what, milliseconds[name],
                   milliseconds[yardstick], ratio, most, Verdict(ratio <= most));
    }

    std::map<std::string, double> milliseconds;
};

void RegisterAll() {
    using benchmark::RegisterBenchmark;
    // Finalize looks the medians up by these names, so a name changed here must change there too.
    for (auto* entry : {RegisterBenchmark("bare", BareFrame), RegisterBenchmark("frame50", WholeFrame, 50),
                        RegisterBenchmark("frame1000", WholeFrame, 1000),
                        RegisterBenchmark("simulation1000", Simulation, 1000)}) {
        // Manual time makes the library use what SetIterationTime reports. The fixed count gives
        // 900 timed frames in each of the 5 repetitions.
        entry->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(framesTimed)
            ->Repetitions(repetitions);
    }
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RegisterAll();
    bench::Verdicts verdicts;
    benchmark::RunSpecifiedBenchmarks(&verdicts);
}
