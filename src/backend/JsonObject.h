#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "backend/OrderedFields.h"

namespace backend {

/// Keeps fields in the order they were written, and whole numbers apart from fractions.
using JsonObject = nlohmann::basic_json<OrderedFields>;

/// Throws a 400 `Refusal` unless the text is one JSON object, in UTF-8 and of a sane depth.
JsonObject ParseObject(std::string_view text);

}  // namespace backend
