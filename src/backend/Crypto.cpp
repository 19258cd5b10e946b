#include "backend/Crypto.h"

#include <sodium.h>

#include <stdexcept>
#include <vector>

namespace backend {
namespace {

using Bytes = std::vector<unsigned char>;

void StartSodium() {
    static const int result = sodium_init();
    if (result < 0) throw std::runtime_error("cannot start libsodium");
}

std::string Hex(const Bytes& bytes) {
    std::string hex(bytes.size() * 2, '\0');
    sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), bytes.size());
    return hex;
}

}  // namespace

std::string RandomHex(std::size_t byteCount) {
    StartSodium();
    Bytes bytes(byteCount);
    randombytes_buf(bytes.data(), bytes.size());
    return Hex(bytes);
}

std::string HashHex(std::string_view text) {
    StartSodium();
    Bytes hash(crypto_hash_sha256_BYTES);
    crypto_hash_sha256(hash.data(), reinterpret_cast<const unsigned char*>(text.data()), text.size());
    return Hex(hash);
}

}  // namespace backend
