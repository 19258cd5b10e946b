/*
 * Converts JSON values by dumping them to compact text and parsing that text, with one splitter
 * shared by both array casts.
 */
#include <charconv>

#include "game/PlainText.h"
#include "game/save/CloudSaveSystem.h"

namespace game {
namespace {

// Strips the brackets and cuts at each comma, so it suits flat lists of numbers or booleans:
// `[1,20,300]` yields `1` and `20` in the loop and `300` after it.
template <class T>
std::vector<T> ParseArray(const services::Value& array, T (*parse)(std::string_view)) {
    const std::string json = array.dump();
    std::string_view rest = Trim(json, "[]");
    // An empty list must leave here, or the last `parse` would be handed an empty text.
    if (rest.empty()) return {};

    std::vector<T> elements;
    for (size_t comma = rest.find(','); comma != std::string_view::npos; comma = rest.find(',')) {
        elements.push_back(parse(rest.substr(0, comma)));
        rest.remove_prefix(comma + 1);
    }
    elements.push_back(parse(rest));
    return elements;
}

}  // namespace

int CloudSaveSystem::CastToInt(const services::Value& obj) {
    return ParseInt(obj.dump());
}

bool CloudSaveSystem::CastToBool(const services::Value& obj) {
    return ParseBool(obj.dump());
}

float CloudSaveSystem::CastToFloat(const services::Value& obj) {
    const std::string json = obj.dump();
    float number = 0;
    // The error code covers both a text that does not start with a number, such as `null`, and a
    // number beyond the range of a float, such as 1e+39.
    if (std::from_chars(json.data(), json.data() + json.size(), number).ec != std::errc()) {
        throw std::invalid_argument(json + " is not a 32-bit floating-point number");
    }
    return number;
}

std::string CloudSaveSystem::CastToString(const services::Value& obj) {
    return obj.dump();
}

std::vector<int> CloudSaveSystem::CastToIntArray(const services::Value& obj) {
    return ParseArray(obj, ParseInt);
}

std::vector<bool> CloudSaveSystem::CastToBoolArray(const services::Value& obj) {
    return ParseArray(obj, ParseBool);
}

}  // namespace game
