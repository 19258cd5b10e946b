#pragma once

#include <algorithm>
#include <string_view>

namespace services {

constexpr bool IsCapitalOrDigit(char letter) {
    return (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9');
}

/// The consent provider's prefix "qv", then 13 letters and digits.
constexpr bool IsPublisherCode(std::string_view code) {
    return code.size() == 15 && code.starts_with("qv") && std::ranges::all_of(code, [](char letter) {
               return IsCapitalOrDigit(letter) || (letter >= 'a' && letter <= 'z');
           });
}

/// 32 capital letters and digits.
constexpr bool IsAttributionApiKey(std::string_view key) {
    return key.size() == 32 && std::ranges::all_of(key, IsCapitalOrDigit);
}

}  // namespace services
