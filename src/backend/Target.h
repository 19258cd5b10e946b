#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace backend {

/// What a request's url points at, split and percent-decoded.
struct Target {
    using Path = std::vector<std::string>;

    /// Throws a 400 `Refusal` for a broken escape, and for a name that could pass for another path.
    static Target Parse(std::string_view url);

    /// Empty for "/".
    Path path;
    /// Each as "name=value".
    std::vector<std::string> query;
};

}  // namespace backend
