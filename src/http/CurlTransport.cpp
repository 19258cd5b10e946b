/*
 * Runs the transfers on one thread through a single libcurl multi handle. `Send` only queues under
 * the mutex and wakes that thread, whose loop turns queued requests into transfers, lets libcurl
 * move data, finishes what has ended and sleeps until there is more to do. On destruction
 * `thread`, the last member, is joined first, so the loop is over before `running` and then the
 * multi handle go.
 */
#include "http/CurlTransport.h"

#include <fstream>
#include <stdexcept>

#include "http/CurlTransfer.h"

namespace http {
namespace {

/// Only an upper bound: libcurl wakes earlier for its own time-outs, and `Send` wakes it at once.
constexpr int idleWaitMilliseconds = 60'000;

std::string CheckedBase(std::string url) {
    if (url.empty()) return url;
    const Address address(std::move(url));
    return address.Url().substr(0, address.Url().find_last_not_of('/') + 1);
}

std::shared_ptr<void> NewMultiHandle() {
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = started == CURLE_OK ? curl_multi_init() : nullptr;
    if (!multi) throw std::runtime_error("cannot start libcurl");
    return {multi, curl_multi_cleanup};
}

}  // namespace

CurlTransport::CurlTransport(std::string base, std::filesystem::path certificates)
    : baseUrl(CheckedBase(std::move(base))), caFile(std::move(certificates)), multi(NewMultiHandle()) {
    if (!caFile.empty() && !std::ifstream(caFile)) {
        throw std::runtime_error("cannot read the CA file " + caFile.string());
    }
    thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

CurlTransport::~CurlTransport() {
    thread.request_stop();
    curl_multi_wakeup(multi.get());
}

void CurlTransport::Send(Request request, Callback done) {
    {
        const std::scoped_lock lock(mutex);
        waiting.emplace_back(std::move(request), std::move(done));
    }
    // libcurl remembers a wake-up that comes between polls, so a request queued just after
    // `StartWaiting` does not sit out the idle wait.
    curl_multi_wakeup(multi.get());
}

void CurlTransport::Run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        StartWaiting();
        int unfinished = 0;
        curl_multi_perform(multi.get(), &unfinished);
        FinishEnded();
        curl_multi_poll(multi.get(), nullptr, 0, idleWaitMilliseconds, nullptr);
    }
}

void CurlTransport::StartWaiting() {
    decltype(waiting) batch;
    {
        const std::scoped_lock lock(mutex);
        // Emptying the queue in one swap lets the loop below run unlocked, so a `done` called
        // there may itself call `Send`.
        batch.swap(waiting);
    }
    for (const auto& [request, done] : batch) {
        try {
            const Address address(request.IsRelative() ? baseUrl + request.url : request.url);
            auto transfer = std::make_unique<CurlTransfer>(multi.get(), address, caFile, request, done);
            CURL* handle = transfer->Handle();
            running.emplace(handle, std::move(transfer));
        } catch (const std::runtime_error& refusal) {
            done({.error = refusal.what()});
        }
    }
}

void CurlTransport::FinishEnded() {
    int remaining = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &remaining)) {
        // The extracted node owns the transfer until this statement ends, so the result is read
        // before the handle is cleaned up.
        running.extract(message->easy_handle).mapped()->Finish(message->data.result);
    }
}

}  // namespace http
