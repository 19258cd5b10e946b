#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// The system's own place for this app's data. Asking for it creates it, or throws.
std::filesystem::path DefaultDataDirectory();
/// Creates `directory` if need be. Throws unless files can be written in it.
void PrepareDataDirectory(const std::filesystem::path& directory);

/// Hands `url` to the player's browser, without a shell. A failure is logged.
void OpenWebPage(const std::string& url);

}  // namespace platform
