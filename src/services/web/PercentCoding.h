#pragma once

#include <map>
#include <string>
#include <string_view>

namespace services {

/// Escapes all but slashes and the characters that a URL may carry as they are.
std::string PercentEncodePath(std::string_view path);
/// The pairs of "a=1&b=2", unescaped. A broken escape stays as written.
std::map<std::string, std::string> ParseQuery(std::string_view query);

}  // namespace services
