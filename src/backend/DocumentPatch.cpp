#include "backend/DocumentPatch.h"

#include <fmt/format.h>

#include <algorithm>

#include "backend/Refusal.h"

namespace backend {
namespace {

constexpr std::size_t maxKeyLength = 255;

std::optional<std::string> HeaderOf(const http::Request& request, const std::string& name) {
    const auto found = request.headers.find(name);
    if (found == request.headers.end()) return std::nullopt;
    return found->second;
}

bool Matches(const std::string& tag, std::int64_t version) {
    return version > 0 && (tag == "*" || tag == VersionTag(version));
}

}  // namespace

std::string VersionTag(std::int64_t version) {
    return fmt::format("\"{}\"", version);
}

DocumentPatch::DocumentPatch(const http::Request& request)
    : fields(ParseObject(request.body)),
      key(HeaderOf(request, "Idempotency-Key").value_or("")),
      ifMatch(HeaderOf(request, "If-Match")),
      ifNoneMatch(HeaderOf(request, "If-None-Match")) {
    const auto isPrintable = [](char letter) { return letter >= ' ' && letter <= '~'; };
    if (key.size() > maxKeyLength || !std::ranges::all_of(key, isPrintable)) {
        throw Refusal(400,
                      fmt::format("Idempotency-Key takes up to {} printable ASCII characters", maxKeyLength));
    }
}

bool DocumentPatch::AppliesTo(std::int64_t version) const {
    if (ifMatch && !Matches(*ifMatch, version)) return false;
    return !ifNoneMatch || !Matches(*ifNoneMatch, version);
}

std::string DocumentPatch::MergedInto(const std::string& document) const {
    JsonObject merged = JsonObject::parse(document);
    merged.update(fields);
    return merged.dump();
}

}  // namespace backend
