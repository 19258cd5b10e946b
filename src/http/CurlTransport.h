#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "http/Transport.h"

namespace http {

class CurlTransfer;

/// Sends requests over the network, side by side, from a thread of its own, and keeps connections alive
/// between them. Certificates are always verified. Destruction abandons whatever is under way.
class CurlTransport final : public Transport {
public:
    /// Relative urls go to `baseUrl`, which may be empty if there will be none. `caFile`, if not empty, holds
    /// certificates to trust. Throws std::runtime_error if either cannot be used.
    explicit CurlTransport(std::string baseUrl, std::filesystem::path caFile = {});
    ~CurlTransport() override;

    void Send(Request request, Callback done) override;

private:
    void Run(const std::stop_token& stop);
    void StartWaiting();
    void FinishEnded();

    std::string baseUrl;
    std::filesystem::path caFile;
    std::shared_ptr<void> multi;
    std::mutex mutex;
    std::vector<std::pair<Request, Callback>> waiting;
    /// By libcurl's handle. Only the transport's thread touches them.
    std::map<void*, std::unique_ptr<CurlTransfer>> running;
    std::jthread thread;
};

}  // namespace http
