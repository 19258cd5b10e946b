#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

#include "backend/ContentFile.h"
#include "backend/Store.h"
#include "backend/Target.h"
#include "http/Request.h"
#include "http/Response.h"

namespace backend {

/// The whole HTTP API as a function from request to response, the same inside the game and behind the
/// server's listener. It decides who may touch which document, and knows nothing of what they hold.
/// All state is in the store, so any number of threads and processes may serve the same players.
class Api {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    /// The limit for a request's body and for a player's document.
    static constexpr std::size_t maxBytes = 64 * 1024;

    /// Throws std::runtime_error if the content file cannot be used.
    Api(std::unique_ptr<Store> store, std::filesystem::path contentFile,
        Clock now = std::chrono::system_clock::now);

    /// Blocks on the store. Never throws.
    http::Response Handle(const http::Request& request);
    /// Whether this is for the probe or the time, which `Handle` answers without blocking.
    static bool NeedsNoStore(const http::Request& request);

private:
    http::Response Route(const http::Request& request);
    http::Response TellTime(const Target& target) const;
    http::Response CreatePlayer(const http::Request& request);
    http::Response RecordEvent(const http::Request& request);
    http::Response ServeDocument(const http::Request& request, const std::string& collection,
                                 const std::string& name);
    http::Response WriteDocument(const http::Request& request, Player player);

    Player Authenticate(const http::Request& request);
    void PruneKeysNowAndThen();
    Time Now() const;

    std::unique_ptr<Store> store;
    ContentFile content;
    Clock now;
    std::atomic<unsigned> writeCount = 0;
};

}  // namespace backend
