#pragma once

#include <string>
#include <string_view>

#include "http/Response.h"

namespace http {

Response JsonResponse(int status, std::string json);

/// The one shape of every error: {"error": message}.
Response ErrorResponse(int status, std::string_view message);

}  // namespace http
