#pragma once

#include <string>

#include "http/Transport.h"

namespace harness {

/// A player who has just signed up, and makes requests that wait for their answers.
struct Account {
    /// Throws if the backend refuses.
    explicit Account(http::Transport& transport);

    /// The same player, by way of another server.
    Account Through(http::Transport& other) const;

    std::string DocumentUrl() const { return "/v1/documents/GameData/" + id; }
    /// Adds the player's token to the request.
    http::Response Send(http::Request request) const;
    http::Response Read() const;
    http::Response Write(std::string body, http::Headers headers = {}) const;

    /// Adds 1 to the document's "coins" as the game would: on the version that was read, again after a
    /// conflict, all under one key. Returns whether that was acknowledged.
    bool AddCoin(const std::string& key) const;
    int Coins() const;

    http::Transport* transport;
    std::string id;
    std::string token;
};

}  // namespace harness
