/*
 * Runs the automatic player from the command line and audits the coins. Describe binds the
 * options, then Play sets up the log, the game harness, the simulated losses, the optional album
 * and the watchdog, and hands over to PlayAndAudit. A hook after each frame looks for logged
 * errors, takes pictures and stops a game that is stuck. At the end the balance in the stored
 * document must equal the player's ledger. Failures travel as exceptions out of Play.
 */
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include "apps/CommandLine.h"
#include "autoplay/Album.h"
#include "autoplay/Player.h"
#include "autoplay/Sight.h"
#include "autoplay/UncaughtErrors.h"
#include "engine/core/Application.h"
#include "platform/system/Desktop.h"

namespace autoplay {
namespace {

using support::GameHarness;
using Fault = support::SimulatedNetwork::Fault;

/// How long a server may stay out of reach.
constexpr std::chrono::seconds longestOutage{45};

struct Options {
    int runs = 0;
    std::string screenshots;
    float loss = 0;
    bool verbose = false;
    // The game's log is always on, to be searched for errors.
    GameHarness::Options game{.scene = {.verbose = true}};
};

// The options are bound to fields of this object, so it must outlive the parsing.
void Describe(CLI::App& app, Options& options) {
    using apps::AddOption;
    AddOption(app, "--runs", "N", options.runs, "How many runs to play")
        ->required()
        ->check(CLI::Range(0, 1'000'000));
    AddOption(app, "--data-dir", "DIR", options.game.dataDirectory, "Where to keep the save and the settings")
        ->required();
    AddOption(app, "--backend", "URL", options.game.services.backendUrl,
              "Save on this server instead of on this machine");
    AddOption(app, "--seed", "N", options.game.seed,
              "Decides the levels, the player's choices and the losses")
        ->capture_default_str();
    AddOption(app, "--screenshots", "DIR", options.screenshots, "Save a picture of each screen here");
    AddOption(app, "--loss", "SHARE", options.loss, "Lose this share of the requests or their answers")
        ->check(CLI::Range(0.0, 0.5));
    AddOption(app, "--content", "FILE", options.game.contentFile,
              "The embedded backend's game content, in place of assets/content.json");
    AddOption(app, "--ca-file", "FILE", options.game.caFile, "Certificates to trust for HTTPS")
        ->check(CLI::ExistingFile);
    apps::AddFlag(app, "--verbose", options.verbose, "Show the game's log, on standard error");
}

std::shared_ptr<UncaughtErrors> StartLog(bool verbose) {
    auto errors = std::make_shared<UncaughtErrors>();
    // The error collector is a sink of the logger in either case; being verbose only adds standard
    // error. Standard output is left to the run lines and the summary.
    const auto logger = std::make_shared<spdlog::logger>("quorvel", errors);
    if (verbose) logger->sinks().push_back(std::make_shared<spdlog::sinks::stderr_sink_mt>());
    spdlog::set_default_logger(logger);
    // Trouble that the engine reports goes through the same logger, so it reaches the error
    // collector too.
    engine::Application::Current().reportTrouble = [](const std::string& line) { spdlog::error(line); };
    return errors;
}

void LoseShare(support::SimulatedNetwork& network, float share, std::uint32_t seed) {
    // The closure owns its generator and is mutable so that each request advances it. The same
    // seed and the same order of requests give the same losses.
    network.faultFor = [share, random = engine::Random(seed)](const http::Request&) mutable {
        const float roll = random.Range(0.0F, 1.0F);
        if (roll >= share) return Fault::None;
        // With a share of 0.2, a roll below 0.1 loses the request, one from 0.1 up to 0.2 loses
        // the answer, and the rest pass. A share of 0 loses nothing.
        return roll < share / 2 ? Fault::LoseRequest : Fault::LoseAnswer;
    };
}

/// It tries until the watchdog ends it, since the way to a server may be as bad for us as for the game.
std::int64_t StoredBalance(GameHarness& game) {
    while (true) {
        try {
            return game.StoredDocument().at("TotalCurrency");
        } catch (const std::exception& error) {
            spdlog::warn("Autoplay: cannot read {}", error.what());
        }
        // This stays outside the try block: the exception that the frame hook throws when time is
        // up must leave the loop, not be caught and retried.
        game.RunFor(1);
    }
}

void PlayAndAudit(GameHarness& game, Player& player, int runs) {
    // A reference to the player's own ledger, so the figures printed after each run are current.
    const Ledger& ledger = player.GetLedger();
    player.Begin();
    for (int run = 1; run <= runs; ++run) {
        player.PlayOneRun();
        fmt::print("run {}: {} earned and {} spent so far\n", run, ledger.earned, ledger.spent);
        // Output to a pipe or a file is buffered, so without this the progress would show up late.
        std::fflush(stdout);
    }

    const std::int64_t stored = StoredBalance(game);
    const nlohmann::ordered_json summary{{"runs", runs},
                                         {"userId", game.Services().auth.CurrentUser()->userId},
                                         {"startBalance", ledger.startBalance},
                                         {"earned", ledger.earned},
                                         {"spent", ledger.spent},
                                         {"endBalance", stored}};
    // The summary is printed before the check, so the figures are there even when Verify throws.
    fmt::print("{}\n", summary.dump());
    ledger.Verify(stored, "the stored document");
}

void Play(Options options) {
    const auto errors = StartLog(options.verbose);
    const auto assets = platform::Assets::Find();
    // The options were taken by value so that defaults like this one can be filled in.
    if (options.game.contentFile.empty()) options.game.contentFile = assets.Content();
    platform::PrepareDataDirectory(options.game.dataDirectory);

    GameHarness game(options.game);
    LoseShare(game.Network(), options.loss, options.game.seed);
    std::optional<Album> album;
    if (!options.screenshots.empty()) album.emplace(game, assets, options.screenshots);
    // Without a backend URL the game uses the embedded backend, and no outage is allowed for.
    Watchdog watchdog(options.game.services.backendUrl.empty() ? std::chrono::seconds(0) : longestOutage);
    // Errors come first, so a logged error is reported as itself and not as a game that is stuck.
    // The album looks before the watchdog can throw, so the last frame can still be pictured.
    game.afterFrame = [&] {
        errors->ThrowIfAny();
        if (album) album->Look();
        if (watchdog.AllowsAnotherFrame()) return;
        throw std::runtime_error("stuck on " + FrontScreen(game) + "; --verbose shows the game's log");
    };

    Player player(game, watchdog, options.game.seed);
    PlayAndAudit(game, player, options.runs);
}

}  // namespace
}  // namespace autoplay

int main(int argc, char** argv) {
    CLI::App app(
        "Plays Quorvel without a window, and checks that the save holds every coin that the screens showed.",
        "quorvel-autoplay");
    autoplay::Options options;
    autoplay::Describe(app, options);
    return apps::Run(app, argc, argv, [&] { autoplay::Play(options); });
}
