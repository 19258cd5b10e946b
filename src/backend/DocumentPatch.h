#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/JsonObject.h"
#include "http/Request.h"

namespace backend {

/// The ETag of a player's document at this version.
std::string VersionTag(std::int64_t version);

/// A PATCH request, checked: the fields to merge into a document, and on what conditions.
class DocumentPatch {
public:
    /// Throws a 400 `Refusal` for a malformed body or header.
    explicit DocumentPatch(const http::Request& request);

    /// The idempotency key; empty for none.
    const std::string& Key() const { return key; }
    /// Whether the preconditions hold for a document at this version.
    bool AppliesTo(std::int64_t version) const;
    /// The document with its top-level fields replaced in place, and new ones added at the end.
    std::string MergedInto(const std::string& document) const;

private:
    JsonObject fields;
    std::string key;
    std::optional<std::string> ifMatch;
    std::optional<std::string> ifNoneMatch;
};

}  // namespace backend
