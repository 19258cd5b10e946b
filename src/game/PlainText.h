#pragma once

#include <string>
#include <string_view>

namespace game {

/// Without any of `characters` at either end.
std::string_view Trim(std::string_view text, std::string_view characters);
/// A 32-bit decimal integer, with an optional sign and white space around it. Throws for anything else.
int ParseInt(std::string_view text);
/// "true" or "false" in any letter case, with white space around it. Throws for anything else.
bool ParseBool(std::string_view text);
/// Of the letters A to Z alone, whatever the locale.
std::string LowerCase(std::string_view text);
/// With the group separators of the user's locale, or with commas where that has none.
std::string GroupDigits(int number);

}  // namespace game
