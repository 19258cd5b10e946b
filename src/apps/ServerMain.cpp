#include <spdlog/sinks/dup_filter_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <filesystem>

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

void Describe(CLI::App& app, Options& options) {
    app.add_option("--database", options.database, "An SQLite file, or postgresql://USER:PASSWORD@HOST/NAME")
        ->envname("QUORVEL_DATABASE")
        ->type_name("FILE|URL")
        ->required();
    app.add_option("--listen", options.listen, "Where to listen; port 0 picks a free one")
        ->envname("QUORVEL_LISTEN")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    app.add_option("--content", options.content, "The game's settings; assets/content.json by default")
        ->envname("QUORVEL_CONTENT")
        ->type_name("FILE");
    auto* certificate =
        app.add_option("--tls-cert", options.certificate, "Serve HTTPS with this PEM certificate chain")
            ->envname("QUORVEL_TLS_CERT")
            ->type_name("FILE");
    auto* key = app.add_option("--tls-key", options.key, "The certificate's private key, as PEM")
                    ->envname("QUORVEL_TLS_KEY")
                    ->type_name("FILE");
    certificate->needs(key);
    key->needs(certificate);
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

void Serve(const Options& options) {
    const sigset_t stopSignals = BlockStopSignals();
    std::signal(SIGPIPE, SIG_IGN);

    http::Listener::Settings settings{.address = options.listen, .maxBodyBytes = backend::Api::maxBytes};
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
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Keeps the saves and events of Quorvel's players, and serves the game's settings.",
                 "quorvel-server");
    try {
        Options options;
        Describe(app, options);
        app.parse(argc, argv);
        LogToStandardError();
        Serve(options);
        return 0;
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& mistake) {
        fmt::print(stderr, "quorvel-server: {}; see --help\n", mistake.what());
        return 2;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "quorvel-server: {}\n", failure.what());
        return 1;
    }
}
