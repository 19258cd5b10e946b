#pragma once

#include <string>

namespace services {

/// What went wrong: its kind, which the screens put in a player's words, and the detail for whoever mends it.
struct Trouble {
    enum class Cause {
        Connection,
        Certificate,
        /// It answers, but with an error or with nonsense.
        Server,
        UnknownPlayer,
        /// This device's disk, or the embedded backend's database on it.
        Storage,
        Content,
        PlayerDocument,
    };

    Cause cause = Cause::Server;
    std::string detail;

    bool operator==(const Trouble&) const = default;
};

}  // namespace services
