#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "http/Transport.h"

namespace backend {

/// The embedded backend's database, in the data directory.
inline constexpr const char* embeddedDatabaseName = "backend.db";

/// Where the backend is: at a url, or else embedded in this process.
struct Location {
    /// Empty for the embedded backend.
    std::string url;
    /// Certificates to trust, for a server whose own is not publicly signed.
    std::filesystem::path caFile;

    // The rest is for the embedded backend only.
    std::filesystem::path databaseFile;
    std::filesystem::path contentFile;
    /// What its time service tells. Called on the worker thread.
    std::function<std::chrono::system_clock::time_point()> now = std::chrono::system_clock::now;
};

/// Throws std::runtime_error, with one line to show the player, for a bad url, unreadable content or an
/// unusable database.
std::unique_ptr<http::Transport> OpenTransport(const Location& location);

}  // namespace backend
