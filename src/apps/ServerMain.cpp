#include <spdlog/sinks/dup_filter_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "apps/CommandLine.h"
#include "backend/Api.h"
#include "backend/ReadFile.h"
#include "backend/postgres/OpenStore.h"
#include "http/listener/Listener.h"

namespace {

struct Options {
    std::string database;
    std::string listen = "127.0.0.1:8080";
    std::string content =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets/content.json";
    std::string certificate;
    std::string key;
};

/// An empty value is most likely a script's unset variable, and must not pass for a wish to serve plain HTTP.
void RefuseEmpty(const CLI::Option& option) {
    // The parser takes an empty variable for an absent one.
    const bool given = option.count() > 0 || std::getenv(option.get_envname().c_str());
    if (given && option.as<std::string>().empty()) {
        throw CLI::ValidationError(
            fmt::format("{} ({}) is empty: give both a certificate and its key, or neither",
                        option.get_name(), option.get_envname()));
    }
}

void Describe(CLI::App& app, Options& options) {
    using apps::AddOption;
    AddOption(app, "--database", "FILE|URL", options.database,
              "An SQLite file, or postgresql://USER:PASSWORD@HOST/NAME")
        ->required();
    AddOption(app, "--listen", "HOST:PORT", options.listen, "Where to listen; port 0 picks a free one")
        ->capture_default_str();
    AddOption(app, "--content", "FILE", options.content,
              "The game's settings; assets/content.json by default");
    auto* certificate = AddOption(app, "--tls-cert", "FILE", options.certificate,
                                  "Serve HTTPS with this PEM certificate chain");
    auto* key = AddOption(app, "--tls-key", "FILE", options.key, "The certificate's private key, as PEM");
    certificate->needs(key);
    key->needs(certificate);
    app.callback([certificate, key] {
        RefuseEmpty(*certificate);
        RefuseEmpty(*key);
    });
}

/// While the database is down every request fails alike, so repeats are counted instead of printed.
void LogToStandardError() {
    const auto filter = std::make_shared<spdlog::sinks::dup_filter_sink_mt>(std::chrono::seconds(10));
    filter->add_sink(std::make_shared<spdlog::sinks::stderr_sink_mt>());
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("", filter));
}

/// Must come before any thread starts: threads inherit the block, which leaves the signals to `sigwait`.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

/// A worker that waits for a stuck store cannot be called back, so the process may have to leave without it.
/// That loses nothing: a write is acknowledged only once it is durable.
void ExitAtTheLatestAfter(std::chrono::milliseconds delay) {
    std::thread([delay] {
        std::this_thread::sleep_for(delay);
        std::_Exit(0);
    }).detach();
}

void Serve(const Options& options) {
    const sigset_t stopSignals = BlockStopSignals();
    std::signal(SIGPIPE, SIG_IGN);

    http::Listener::Settings settings{.address = options.listen,
                                      .maxBodyBytes = backend::Api::maxBytes,
                                      .isInstant = backend::Api::NeedsNoStore};
    if (!options.certificate.empty()) {
        settings.tls = {backend::ReadFile(options.certificate), backend::ReadFile(options.key)};
    }
    backend::Api api(backend::OpenStore(options.database), options.content);
    const http::Listener listener(settings,
                                  [&api](const http::Request& request) { return api.Handle(request); });
    spdlog::info("Listening on {}", listener.Url());

    int received = 0;
    sigwait(&stopSignals, &received);
    spdlog::info("Finishing the requests in hand");
    ExitAtTheLatestAfter(settings.gracePeriod);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Keeps the saves and events of Quorvel's players, and serves the game's settings.",
                 "quorvel-server");
    Options options;
    Describe(app, options);
    return apps::Run(app, argc, argv, [&] {
        LogToStandardError();
        Serve(options);
    });
}
