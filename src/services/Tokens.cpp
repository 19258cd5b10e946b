/*
 * Turns 16 bytes, either random or hashed from a text, into 32 hexadecimal digits. Both ways first
 * make sure that libsodium is initialised, and throw if it cannot be.
 */
#include "services/Tokens.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <stdexcept>

namespace services {
namespace {

using Bytes = std::array<unsigned char, 16>;

void RequireSodium() {
    if (!HasSecureRandom()) throw std::runtime_error("the system has no source of secure random numbers");
}

std::string Hex(const Bytes& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

bool HasSecureRandom() {
    // Repeated calls are fine: libsodium returns 1 when it is already initialised, and -1 only on
    // failure.
    return sodium_init() >= 0;
}

std::string RandomUuid() {
    RequireSodium();
    Bytes bytes;
    randombytes_buf(bytes.data(), bytes.size());
    bytes[6] = (bytes[6] & 0x0F) | 0x40;  // The version.
    bytes[8] = (bytes[8] & 0x3F) | 0x80;  // The variant.
    std::string uuid = Hex(bytes);
    // The positions count the dashes already inserted, so they must stay in ascending order.
    for (const size_t dash : {8, 13, 18, 23}) uuid.insert(dash, 1, '-');
    return uuid;
}

std::string Fingerprint(std::string_view text) {
    RequireSodium();
    Bytes hash;
    // No key is used, so a text keeps its fingerprint between runs. AnonymousAuth finds its
    // identity file by it.
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(text.data()),
                       text.size(), nullptr, 0);
    return Hex(hash);
}

}  // namespace services
