#pragma once

#include <mutex>
#include <optional>

#include "backend/Api.h"
#include "backend/OpenTransport.h"
#include "http/CurlTransport.h"
#include "http/InProcessTransport.h"

namespace backend {

/// The backend inside the game: it answers relative urls itself, on a worker thread. An absolute url, such
/// as an outside time service, still goes to the network, which is set up only then.
class EmbeddedTransport final : public http::Transport {
public:
    explicit EmbeddedTransport(const Location& location);

    void Send(http::Request request, Callback done) override;

private:
    std::filesystem::path caFile;
    Api api;
    std::mutex networkMutex;
    std::optional<http::CurlTransport> network;
    http::InProcessTransport worker;
};

}  // namespace backend
