#include "http/JsonResponse.h"

#include <nlohmann/json.hpp>

namespace http {

Response JsonResponse(int status, std::string json) {
    return {.status = status, .headers = {{"Content-Type", "application/json"}}, .body = std::move(json)};
}

Response ErrorResponse(int status, std::string_view message) {
    const nlohmann::json body = {{"error", message}};
    // A message may quote the very bytes that were not UTF-8.
    return JsonResponse(status, body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace http
