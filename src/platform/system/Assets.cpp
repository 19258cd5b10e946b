/*
 * Finds the asset folder from the executable's own path and builds the paths of files within it.
 * The constructor goes through the manifest line by line and opens each listed file once, so an
 * Assets object exists only if they could all be read.
 */
#include "platform/system/Assets.h"

#include <SDL.h>
#include <fmt/format.h>

#include <fstream>

#include "platform/system/Sdl.h"

namespace platform {
namespace {

std::ifstream Open(const std::filesystem::path& file) {
    std::ifstream stream(file);
    // Peeking gives the end of file both for an empty file and for one that failed to open.
    if (stream.peek() == std::ifstream::traits_type::eof()) {
        throw std::runtime_error(fmt::format(
            "The asset {} is missing or unreadable. Restore it, or build the game again.", file.string()));
    }
    return stream;
}

}  // namespace

Assets Assets::Find() {
    const std::unique_ptr<char, decltype(&SDL_free)> executableFolder(SDL_GetBasePath(), SDL_free);
    if (!executableFolder) ThrowSdlError("Cannot find the game's folder");
    return Assets(std::filesystem::path(executableFolder.get()) / "assets");
}

Assets::Assets(std::filesystem::path folder) : directory(std::move(folder)) {
    std::ifstream manifest = Open(directory / "manifest.txt");
    for (std::string file; std::getline(manifest, file);) Open(directory / file);
}

std::filesystem::path Assets::Drawing(std::string_view name) const {
    return directory / "art" / fmt::format("{}.svg", name);
}

}  // namespace platform
