#include "backend/JsonObject.h"

#include <fmt/format.h>

#include "backend/Refusal.h"

namespace backend {
namespace {

/// Copying and printing a value recurse, so without a limit a small body could overflow the stack.
constexpr int maxDepth = 64;

bool NestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size() && depth <= maxDepth; ++at) {
        const char letter = text[at];
        if (letter == '\\') ++at;
        if (letter == '"') inString = !inString;
        if (inString) continue;
        if (letter == '{' || letter == '[') ++depth;
        if (letter == '}' || letter == ']') --depth;
    }
    return depth > maxDepth;
}

}  // namespace

JsonObject ParseObject(std::string_view text) {
    // The parser would take a NUL for the end, and overlook whatever follows.
    if (text.find('\0') != text.npos) throw Refusal(400, "not valid JSON: it holds a NUL byte");
    if (NestsTooDeeply(text)) throw Refusal(400, fmt::format("nested over {} levels deep", maxDepth));

    try {
        JsonObject value = JsonObject::parse(text);
        if (!value.is_object()) throw Refusal(400, "not a JSON object");
        return value;
    } catch (const JsonObject::exception& error) {
        const std::string_view tagged = error.what();
        throw Refusal(400, fmt::format("not valid JSON: {}", tagged.substr(tagged.find(' ') + 1)));
    }
}

}  // namespace backend
