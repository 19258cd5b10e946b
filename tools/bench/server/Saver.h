#pragma once

#include <string>

#include "backend/harness/Account.h"
#include "http/CurlTransport.h"

namespace bench {

/// A document of the size and shape that the game saves.
std::string SaveFile(long coins);

/// A player on a keep-alive connection of their own, through the game's own network transport.
class Saver {
public:
    explicit Saver(const std::string& url, const std::string& caFile = {});

    /// Each returns whether it was served.
    bool Load();
    /// One conditional write under a new idempotency key.
    bool Save();

private:
    http::CurlTransport transport;
    harness::Account account;
    std::string version;
    long coins = 0;
};

}  // namespace bench
