/*
 * Compares header names with only the letters A to Z lowered, so "Content-Type" and "content-type"
 * are one key in any locale.
 */
#include "http/Headers.h"

#include <algorithm>

namespace http {

bool CaseBlindLess::operator()(std::string_view left, std::string_view right) const {
    const auto lower = [](char letter) {
        return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter;
    };
    return std::ranges::lexicographical_compare(left, right, {}, lower, lower);
}

}  // namespace http
