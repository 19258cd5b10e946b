#pragma once

#include <filesystem>
#include <functional>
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

/// For a file that the game can do without: whether its bytes were read and `parse` took them. Bytes that
/// make `parse` throw are set aside; what cannot be read stays where it is. Logs, and never throws.
bool LoadFile(const std::filesystem::path& path, const std::function<void(const std::string&)>& parse);
/// As `ReplaceFile`, but never over something that cannot be read.
void SaveFile(const std::filesystem::path& path, std::string_view content);

}  // namespace services
