#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The small files of the data directory. A write is atomic and durable, and only the owner can read the
// result. Errors are thrown, with the path in their message.
namespace services {

/// Nothing when there is no such file.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
void ReplaceFile(const std::filesystem::path& path, std::string_view content);
/// Leaves a file that is already there as it is.
void CreateFileIfAbsent(const std::filesystem::path& path, std::string_view content);
/// Renames an unusable file out of the way, so that nothing in it is lost, and logs why. Never throws.
void SetAside(const std::filesystem::path& path, std::string_view reason);

}  // namespace services
