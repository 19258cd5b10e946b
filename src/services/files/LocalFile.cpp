#include "services/files/LocalFile.h"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <fstream>
#include <system_error>

namespace services {
namespace {

namespace fs = std::filesystem;

/// Far above any file of ours; it keeps a hostile one from filling the memory.
constexpr std::uintmax_t largestFile = 1 << 20;

[[noreturn]] void FailToWrite(const fs::path& path, int code) {
    throw std::system_error(code, std::generic_category(), "cannot write " + path.string());
}

/// Makes a rename outlive a power cut. Not every file system can, so a failure is no error.
void SyncDirectoryOf(const fs::path& path) {
    const int directory = open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0) return;
    fsync(directory);
    close(directory);
}

/// Writes a whole draft beside `path`, then lets `publish` give it that name.
void WriteThroughDraft(const fs::path& path, std::string_view content,
                       bool (*publish)(const char*, const char*)) {
    std::string draft = path.string() + ".XXXXXX";
    const int file = mkostemp(draft.data(), O_CLOEXEC);
    if (file < 0) FailToWrite(path, errno);

    errno = ENOSPC;  // A short write sets none.
    const bool done = write(file, content.data(), content.size()) == std::ssize(content) &&
                      fsync(file) == 0 && publish(draft.c_str(), path.c_str());
    const int code = errno;
    close(file);
    unlink(draft.c_str());
    if (!done) FailToWrite(path, code);
    SyncDirectoryOf(path);
}

bool RenameOver(const char* from, const char* to) {
    return rename(from, to) == 0;
}

bool LinkUnlessTaken(const char* from, const char* to) {
    if (link(from, to) == 0 || access(to, F_OK) == 0) return true;
    return RenameOver(from, to);  // A file system without hard links.
}

/// Renames a damaged file out of the way, so that nothing in it is lost.
void SetAside(const fs::path& path, std::string_view reason) {
    std::error_code error;
    fs::path aside = path.string() + ".damaged";
    for (int number = 2; fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.damaged{}", path.string(), number);
    }
    fs::rename(path, aside, error);
    spdlog::error("{} is unusable ({}), so the defaults apply; {}", path.string(), reason,
                  error ? "it could not be set aside" : "it is kept as " + aside.string());
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    if (!fs::exists(fs::symlink_status(path))) return std::nullopt;
    const std::uintmax_t size = fs::file_size(path);
    if (size > largestFile) throw std::runtime_error(path.string() + " is too large");

    std::string content(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(content.data(), std::ssize(content))) {
        throw std::runtime_error("cannot read " + path.string() + ": check its permissions");
    }
    return content;
}

void ReplaceFile(const fs::path& path, std::string_view content) {
    WriteThroughDraft(path, content, RenameOver);
}

void CreateFileIfAbsent(const fs::path& path, std::string_view content) {
    WriteThroughDraft(path, content, LinkUnlessTaken);
}

bool LoadFile(const fs::path& path, const std::function<void(const std::string&)>& parse) {
    std::optional<std::string> bytes;
    try {
        bytes = ReadFile(path);
        if (bytes) parse(*bytes);
        return bytes.has_value();
    } catch (const std::exception& error) {
        if (bytes) {
            SetAside(path, error.what());
        } else {
            spdlog::error("{} is left as it is, and the defaults apply: {}", path.string(), error.what());
        }
        return false;
    }
}

void SaveFile(const fs::path& path, std::string_view content) {
    ReadFile(path);  // What cannot be read may be anybody's, so this throws before it is lost.
    ReplaceFile(path, content);
}

}  // namespace services
