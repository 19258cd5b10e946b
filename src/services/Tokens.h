#pragma once

#include <string>
#include <string_view>

namespace services {

/// False when the system offers no secure random numbers, without which nothing here works.
bool HasSecureRandom();
/// A version 4 UUID.
std::string RandomUuid();
/// A short, stable name for a text, fit for a file name.
std::string Fingerprint(std::string_view text);

}  // namespace services
