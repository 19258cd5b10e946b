#pragma once

#include <gmock/gmock.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "game/play/PlayerEngine.h"
#include "game/save/CloudSaveSystem.h"
#include "game/save/DataSyncBuffer.h"
#include "support/GameHarness.h"
#include "support/TemporaryDirectory.h"

namespace support {

/// A game on the embedded backend in a directory of its own. Change `content` and `options`, then call one of
/// the `Start` functions. A test fails if the engine has caught an error, unless it sets `expectsErrors`.
class GameTest : public testing::Test {
protected:
    using Fault = SimulatedNetwork::Fault;
    using PlayerState = game::PlayerEngine::PlayerState;

    TemporaryDirectory directory;
    services::Fields content = services::Fields::parse(std::ifstream(QUORVEL_CONTENT_FILE));
    GameHarness::Options options{.dataDirectory = directory.Path(),
                                 .contentFile = directory.Path() / "content.json",
                                 .scene = {.verbose = true}};
    bool expectsErrors = false;
    /// What the real game would have written to standard error.
    std::vector<std::string> reported;

    GameTest() {
        engine::Application::Current() = {
            .dataDirectory = directory.Path(),
            .reportTrouble = [this](const std::string& line) { reported.push_back(line); }};
        spdlog::set_default_logger(
            std::make_shared<spdlog::logger>("", std::make_shared<spdlog::sinks::ostream_sink_mt>(log)));
    }

    ~GameTest() override {
        harness.reset();
        spdlog::set_default_logger(std::make_shared<spdlog::logger>(""));
        if (!expectsErrors) {
            EXPECT_THAT(Log(), testing::Not(testing::HasSubstr(engine::uncaughtMarker)));
        }
    }

    /// The first call opens the backend on `content` and `options` as they then are.
    GameHarness& Game() {
        if (!harness) {
            PublishContent();
            harness.emplace(options);
        }
        return *harness;
    }

    /// The backend takes up the change at its next read.
    void PublishContent() const { std::ofstream(options.contentFile) << content; }
    std::string Log() const { return log.str(); }

    /// To the menu, past the consent screen, with the advertisements loaded and the start-up saves behind it.
    void StartAtMenu() {
        Game().Launch();
        Game().RunUntil("the menu", [&] { return Game().IsShown("mainMenuScreen"); });
        if (Game().IsShown("consentScreen")) Game().Press("Accept");
        Game().RunFor(7);
        FinishSaving();
    }

    /// From the menu to the gnome on the slingshot, past the offer and the manual that may come between.
    void StartRun() {
        Game().Press("Start");
        if (Game().IsShown("withoutEnemiesScreen")) Game().Press("DeclineWithoutEnemies");
        Game().RunUntil("the run", [&] { return Game().IsShown("gamePlayUI"); });
        if (Game().IsShown("firstInGameManual")) Game().Press("CloseManual");
    }

    /// From the menu to the top of the fall.
    void StartFalling() {
        StartRun();
        Game().PullSlingshot();
        Game().RunUntil("the fall", [] { return Gnome().currentState == PlayerState::Falling; });
    }

    void FinishSaving() {
        Game().RunUntil("the saves", [] { return !game::CloudSaveSystem::Instance()->IsSaving(); });
    }

    int Stored(const char* key) { return Game().StoredDocument().at(key); }
    static game::PlayerEngine& Gnome() { return *game::PlayerEngine::Instance(); }

private:
    std::ostringstream log;
    std::optional<GameHarness> harness;
};

}  // namespace support
