#pragma once

#include <map>
#include <string>
#include <string_view>

namespace http {

/// Orders header names without regard to letter case, as HTTP compares them.
struct CaseBlindLess {
    bool operator()(std::string_view left, std::string_view right) const;
};

using Headers = std::map<std::string, std::string, CaseBlindLess>;

}  // namespace http
