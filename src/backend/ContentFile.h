#pragma once

#include <filesystem>
#include <mutex>
#include <string>

namespace backend {

/// The settings that all players share, served from a JSON file that may be edited at any time. A broken
/// edit is logged once, and the last good content stays.
class ContentFile {
public:
    /// Throws std::runtime_error unless the file holds a JSON object.
    explicit ContentFile(std::filesystem::path file);

    /// The content as it is now. May be called from any thread.
    std::string Read();

private:
    void Refresh();

    std::filesystem::path file;
    std::mutex mutex;
    std::string content;
    std::string loggedProblem;
};

}  // namespace backend
