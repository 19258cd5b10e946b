#include "backend/ReadFile.h"

#include <cerrno>
#include <fstream>
#include <system_error>

namespace backend {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::string text;
    char block[4096];
    while (stream.read(block, sizeof block).gcount() > 0) text.append(block, stream.gcount());
    if (stream.eof()) return text;

    const int reason = errno;
    throw std::system_error(reason, std::generic_category(), "cannot read " + file.string());
}

}  // namespace backend
