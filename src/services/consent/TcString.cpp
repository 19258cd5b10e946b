#include "services/consent/TcString.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace services {
namespace {

/// Storing an identifier, choosing advertisements with limited data, and measuring them.
constexpr std::array askedPurposes{1, 2, 7};
/// We are not a registered consent platform, so this is the id least likely to be anybody's.
constexpr int cmpId = 4095;
constexpr int policyVersion = 5;

using Bits = std::vector<bool>;

void Put(Bits& bits, std::uint64_t value, int width) {
    while (width-- > 0) bits.push_back((value >> width) & 1);
}

void PutLetters(Bits& bits, std::string_view capitals) {
    for (const char letter : capitals) Put(bits, letter - 'A', 6);
}

/// The advertisements are our own, so no vendor is ever listed.
void PutNoVendors(Bits& bits) {
    Put(bits, 0, 16);  // The highest vendor id.
    Put(bits, 0, 1);   // A bit field follows, not ranges.
}

std::string Base64Url(const Bits& bits) {
    constexpr int variant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;
    // Whole groups of three bytes, which is what decoders expect.
    std::vector<unsigned char> bytes((bits.size() + 23) / 24 * 3);
    for (size_t index = 0; index < bits.size(); ++index) bytes[index / 8] |= bits[index] << (7 - index % 8);
    std::vector<char> text(sodium_base64_encoded_len(bytes.size(), variant));
    return sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), variant);
}

Bits CoreSegment(bool accepted, std::uint64_t deciseconds) {
    Bits bits;
    Put(bits, 2, 6);             // Version.
    Put(bits, deciseconds, 36);  // Created.
    Put(bits, deciseconds, 36);  // Last updated.
    Put(bits, cmpId, 12);
    Put(bits, 1, 12);  // Our version.
    Put(bits, 1, 6);   // The screen that asked.
    PutLetters(bits, "EN");
    Put(bits, 1, 12);  // Vendor list version.
    Put(bits, policyVersion, 6);
    Put(bits, 1, 1);   // For this service alone.
    Put(bits, 1, 1);   // Our own wording.
    Put(bits, 0, 12);  // Special features.
    for (int purpose = 1; purpose <= 24; ++purpose) {
        Put(bits, accepted && std::ranges::count(askedPurposes, purpose) > 0, 1);
    }
    Put(bits, 0, 24);        // Legitimate interests.
    Put(bits, 0, 1);         // Purpose 1 was disclosed.
    PutLetters(bits, "AA");  // No publisher country.
    PutNoVendors(bits);      // Consents.
    PutNoVendors(bits);      // Legitimate interests.
    Put(bits, 0, 12);        // Publisher restrictions.
    return bits;
}

Bits DisclosedVendorsSegment() {
    Bits bits;
    Put(bits, 1, 3);  // Segment type.
    PutNoVendors(bits);
    return bits;
}

}  // namespace

std::string EncodeTcString(bool accepted, std::chrono::system_clock::time_point answeredAt) {
    // The day alone, as the standard asks: a finer time could single a player out.
    const std::chrono::duration<std::int64_t, std::deci> day =
        std::chrono::floor<std::chrono::days>(answeredAt).time_since_epoch();
    return Base64Url(CoreSegment(accepted, day.count())) + "." + Base64Url(DisclosedVendorsSegment());
}

}  // namespace services
