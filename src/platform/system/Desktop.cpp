/*
 * Settles where the game keeps its data, checks that the place can be written to, and opens web
 * pages through SDL. Directory failures end in an exception that points to the --data-dir option,
 * whereas a failed page is only logged.
 */
#include "platform/system/Desktop.h"

#include <SDL.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include "engine/core/Application.h"
#include "platform/system/Sdl.h"

namespace platform {

std::filesystem::path DefaultDataDirectory() {
    const std::string& name = engine::Application::Current().productName;
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", name.c_str()), SDL_free);
    if (!path) ThrowSdlError("There is no place for the game's data (choose one with --data-dir)");
    return path.get();
}

void PrepareDataDirectory(const std::filesystem::path& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    // Creating a directory that already exists is no error, even if it is read-only, so the
    // permissions are asked for separately. Adding a file takes both write and search permission.
    if (!error && access(directory.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (!error) return;
    throw std::runtime_error(
        fmt::format("Cannot write to the data directory {}: {}. Choose another with --data-dir.",
                    directory.string(), error.message()));
}

void OpenWebPage(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) spdlog::warn("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace platform
