#pragma once

#include <curl/curl.h>

#include <filesystem>
#include <memory>

#include "http/Address.h"
#include "http/Transport.h"

namespace http {

/// One request on its way through libcurl, from joining a multi handle until it leaves it. It owns every
/// buffer that libcurl points into, so it never moves.
class CurlTransfer {
public:
    CurlTransfer(CURLM* multi, const Address& address, const std::filesystem::path& caFile,
                 const Request& request, Transport::Callback done);
    ~CurlTransfer();

    CURL* Handle() const { return easy.get(); }
    /// Tells the sender how it went.
    void Finish(CURLcode result);

private:
    void SetDestination(const Address& address, const std::filesystem::path& caFile);
    void SetMessage(const Request& request);
    Headers ReceivedHeaders() const;

    CURLM* multi;
    Transport::Callback done;
    std::string receivedBody;
    char errorText[CURL_ERROR_SIZE] = {};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerLines{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace http
