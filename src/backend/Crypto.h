#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace backend {

/// That many unguessable bytes, in hexadecimal.
std::string RandomHex(std::size_t byteCount);

/// A 256-bit hash, in hexadecimal. It is fast and unsalted, so it hides only what is itself random.
std::string HashHex(std::string_view text);

}  // namespace backend
