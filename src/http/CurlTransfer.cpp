/*
 * Carries one request through libcurl's multi interface. The constructor sets every option and
 * then adds the handle, the body gathers in Append while the multi handle is driven, and Finish
 * hands the outcome to the callback. The destructor takes the handle out again.
 */
#include "http/CurlTransfer.h"

#include <regex>

namespace http {
namespace {

size_t Append(char* bytes, size_t size, size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, size * count);
    // Any other count would make libcurl abort the transfer with a write error.
    return size * count;
}

/// So that the same failure reads the same each time.
std::string WithoutDuration(const char* error) {
    // "Connection timed out after 3001 milliseconds" becomes "Connection timed out".
    static const std::regex duration(" after [0-9]+ (ms|milliseconds)");
    return std::regex_replace(error, duration, "");
}

}  // namespace

CurlTransfer::CurlTransfer(CURLM* multi, const Address& address, const std::filesystem::path& caFile,
                           const Request& request, Transport::Callback done)
    : multi(multi), done(std::move(done)) {
    SetDestination(address, caFile);
    SetMessage(request);
    curl_easy_setopt(Handle(), CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    // A name lookup that hangs must hold up neither the time-out nor quitting.
    curl_easy_setopt(Handle(), CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(Handle(), CURLOPT_NOSIGNAL, 1L);
    // libcurl keeps this pointer and the one to receivedBody, so the object must stay at its
    // address while the transfer runs.
    curl_easy_setopt(Handle(), CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(Handle(), CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(Handle(), CURLOPT_WRITEDATA, &receivedBody);
    curl_multi_add_handle(multi, Handle());
}

CurlTransfer::~CurlTransfer() {
    // Runs before the members are destroyed, so the multi handle lets go while the buffers and
    // header list still exist.
    curl_multi_remove_handle(multi, Handle());
}

// Call it once, since the body is moved out. An HTTP status such as 404 is a completed transfer
// and arrives as a status, not as an error.
void CurlTransfer::Finish(CURLcode result) {
    if (result != CURLE_OK) {
        // libcurl may leave the buffer empty, and then the general text for the code is used.
        return done(
            {.error = WithoutDuration(*errorText ? errorText : curl_easy_strerror(result)),
             .untrusted = result == CURLE_PEER_FAILED_VERIFICATION || result == CURLE_SSL_CACERT_BADFILE});
    }

    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    done({.status = static_cast<int>(status), .headers = ReceivedHeaders(), .body = std::move(receivedBody)});
}

void CurlTransfer::SetDestination(const Address& address, const std::filesystem::path& caFile) {
    curl_easy_setopt(Handle(), CURLOPT_URL, address.Url().c_str());
    // Keeps libcurl from resolving "/../" and "/./" in the path before sending it.
    curl_easy_setopt(Handle(), CURLOPT_PATH_AS_IS, 1L);
    // A proxy named in the environment would carry plain http off this computer.
    if (address.IsLoopback()) curl_easy_setopt(Handle(), CURLOPT_PROXY, "");
    if (!caFile.empty()) curl_easy_setopt(Handle(), CURLOPT_CAINFO, caFile.c_str());
}

void CurlTransfer::SetMessage(const Request& request) {
    if (request.method == "HEAD") {
        // Setting only the method's name to HEAD would leave libcurl waiting for a body.
        curl_easy_setopt(Handle(), CURLOPT_NOBODY, 1L);
    } else if (request.method != "GET") {
        curl_easy_setopt(Handle(), CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // The size has to be set before the copy, which otherwise stops at the first zero byte.
        curl_easy_setopt(Handle(), CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(Handle(), CURLOPT_COPYPOSTFIELDS, request.body.data());
    }

    Headers headers = request.headers;
    // An empty value stops libcurl from calling every body a web form.
    headers.try_emplace("Content-Type", "");
    for (const auto& [name, value] : headers) {
        // Appending returns the head of the list, so ownership is released for the call and taken
        // back from its result.
        headerLines.reset(curl_slist_append(headerLines.release(), (name + ": " + value).c_str()));
    }
    // libcurl does not copy the list, so headerLines must last as long as the transfer.
    curl_easy_setopt(Handle(), CURLOPT_HTTPHEADER, headerLines.get());
}

Headers CurlTransfer::ReceivedHeaders() const {
    constexpr int lastRequest = -1;
    Headers headers;
    curl_header* header = nullptr;
    while ((header = curl_easy_nextheader(Handle(), CURLH_HEADER, lastRequest, header))) {
        // When a name comes more than once, the last value stays.
        headers[header->name] = header->value;
    }
    return headers;
}

}  // namespace http
