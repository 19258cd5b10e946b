#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace game {

using UtcTime = std::chrono::sys_time<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>;

/// Reads "2026-01-02T03:04:05.678" as UTC, whatever the device's zone and locale. The fraction and a closing
/// "Z" are optional.
std::optional<UtcTime> ParseUtcTime(std::string_view text);

}  // namespace game
