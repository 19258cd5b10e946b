#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <iostream>
#include <random>

#include "apps/CommandLine.h"
#include "backend/OpenTransport.h"
#include "engine/core/Application.h"
#include "game/save/CloudSaveSystem.h"
#include "game/startup/SystemMaster.h"
#include "platform/audio/Mixer.h"
#include "platform/system/Desktop.h"
#include "platform/window/FrameLoop.h"
#include "scene/GameScene.h"
#include "scene/Theme.h"

namespace {

/// A start-up this quick goes straight to the menu, without a glimpse of the connecting screen.
constexpr std::chrono::milliseconds startUpHeadStart{100};
constexpr std::chrono::seconds timeToFinishSaving{2};

struct Options {
    std::string dataDirectory;
    std::string contentFile;
    std::string caFile;
    std::uint32_t seed = std::random_device()();
    services::ServiceSettings services;
    scene::SceneSettings scene;
};

void Describe(CLI::App& app, Options& options) {
    using apps::AddOption;
    AddOption(app, "--data-dir", "DIR", options.dataDirectory, "Where to keep the save and the settings");
    AddOption(app, "--backend", "URL", options.services.backendUrl,
              "Save on this server instead of on this machine");
    AddOption(app, "--content", "FILE", options.contentFile,
              "The embedded backend's game content, in place of assets/content.json");
    AddOption(app, "--seed", "N", options.seed, "Makes the levels repeatable");
    apps::AddFlag(app, "--verbose", options.scene.verbose, "Keep the log on, on standard error");
    apps::AddFlag(app, "--tester", options.scene.tester, "Put the testers' buttons on the menu");
    AddOption(app, "--ca-file", "FILE", options.caFile, "Certificates to trust for HTTPS")
        ->check(CLI::ExistingFile);
    AddOption(app, "--probe-url", "URL", options.services.probeUrl,
              "Tells whether the network is up; the backend by default");
    AddOption(app, "--time-url", "URL", options.services.timeServiceUrl,
              "The time service's host; the backend by default");
    AddOption(app, "--store-url", "URL", options.scene.storeUrl, "The app store's host")
        ->capture_default_str();
    AddOption(app, "--referrer", "QUERY", options.services.installReferrer,
              "Where this install came from: utm_source=NETWORK&click_id=ID");
}

void SetUpApplication(const Options& options) {
    spdlog::set_default_logger(spdlog::stderr_logger_mt("quorvel"));
    if (!options.scene.verbose) spdlog::set_level(spdlog::level::off);

    engine::Application& application = engine::Application::Current();
    application.openWebPage = platform::OpenWebPage;
    application.reportTrouble = [](const std::string& line) { std::cerr << "quorvel: " + line + "\n"; };
    application.dataDirectory = options.dataDirectory.empty()
                                    ? platform::DefaultDataDirectory()
                                    : std::filesystem::absolute(options.dataDirectory);
    platform::PrepareDataDirectory(application.dataDirectory);
}

std::unique_ptr<http::Transport> OpenBackend(const Options& options, const platform::Assets& assets) {
    return backend::OpenTransport(
        {.url = options.services.backendUrl,
         .caFile = options.caFile,
         .databaseFile = engine::Application::Current().dataDirectory / backend::embeddedDatabaseName,
         .contentFile =
             options.contentFile.empty() ? assets.Content() : std::filesystem::path(options.contentFile)});
}

void FinishSaving(engine::World& world, platform::FrameLoop& loop) {
    world.Suspend();
    loop.RunUndrawnWhile([] { return game::CloudSaveSystem::Instance()->IsSaving(); }, timeToFinishSaving);
}

void Play(const Options& options) {
    SetUpApplication(options);
    const auto assets = platform::Assets::Find();
    const auto transport = OpenBackend(options, assets);
    platform::Window window(assets, scene::theme::letterbox);
    platform::Mixer mixer(assets);

    engine::World world(options.seed, &mixer);
    scene::LoadGame(world, services::StartServices(world, *transport, options.services), options.scene);

    platform::FrameLoop loop(window, world);
    loop.RunUndrawnWhile([] { return !game::SystemMaster::IsUpdatedAndConnected(); }, startUpHeadStart);
    try {
        loop.Run();
    } catch (const std::exception&) {
        FinishSaving(world, loop);
        throw;
    }
    FinishSaving(world, loop);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Pull the slingshot, steer the gnome's fall, and smash things for coins.", "quorvel");
    Options options;
    Describe(app, options);
    return apps::Run(app, argc, argv, [&] { Play(options); });
}
