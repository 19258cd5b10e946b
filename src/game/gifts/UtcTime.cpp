#include "game/gifts/UtcTime.h"

// g++ 12 sees an unset variable in a branch of the library's parser that our format never takes.
#pragma GCC diagnostic push
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <date/date.h>
#pragma GCC diagnostic pop

#include <sstream>

namespace game {

std::optional<UtcTime> ParseUtcTime(std::string_view text) {
    if (text.ends_with('Z')) text.remove_suffix(1);
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    UtcTime time;
    date::from_stream(stream, "%FT%T", time);
    if (stream.fail() || stream.rdbuf()->in_avail() > 0) return std::nullopt;
    return time;
}

}  // namespace game
