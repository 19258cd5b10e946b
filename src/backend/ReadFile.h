#pragma once

#include <filesystem>
#include <string>

namespace backend {

/// The whole file. Throws std::runtime_error, naming the file and the reason, if it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

}  // namespace backend
