/*
 * Accepts or refuses a url when it is constructed, so an Address that exists has passed both
 * checks. The scheme and host come from libcurl's own parser, and the host decides whether plain
 * http is allowed.
 */
#include "http/Address.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <strings.h>

#include <memory>
#include <stdexcept>

namespace http {
namespace {

/// Empty when the url is malformed. libcurl does the parsing, so this is the very host it will connect to.
std::string PartOf(const std::string& url, CURLUPart part) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};

    char* text = nullptr;
    if (curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK) return {};
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return text;
}

bool IsLoopbackHost(const std::string& host) {
    // The parser returns an IPv6 host with its brackets.
    if (strcasecmp(host.c_str(), "localhost") == 0 || host == "[::1]") return true;
    in_addr number{};
    return inet_pton(AF_INET, host.c_str(), &number) == 1 && ntohl(number.s_addr) >> 24 == IN_LOOPBACKNET;
}

}  // namespace

// The loopback test reads the member url, since the text has been moved from; url must therefore
// stay declared before loopback.
Address::Address(std::string text)
    : url(std::move(text)), loopback(IsLoopbackHost(PartOf(url, CURLUPART_HOST))) {
    // A malformed url gives an empty scheme and fails the first check.
    const std::string scheme = PartOf(url, CURLUPART_SCHEME);
    if (scheme != "https" && scheme != "http") {
        throw std::runtime_error("'" + url + "' is not a web address: write it as https://HOST[:PORT]");
    }
    if (scheme == "http" && !loopback) {
        throw std::runtime_error("'" + url +
                                 "' is not encrypted: use https, plain http is for loopback only");
    }
}

}  // namespace http
