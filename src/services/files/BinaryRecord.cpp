/*
 * Writes an object of booleans and strings as a stream of binary records, and reads one back. Both
 * directions follow one layout: header, library, class name, member names, member types, then the
 * values in member order. Parsing works on a view that the `Take` helpers shorten from the front,
 * so the order of the calls is the format itself, and changing it on one side breaks the other.
 */
#include "services/files/BinaryRecord.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace services {
namespace {

enum RecordType : std::uint8_t {
    streamHeader = 0,
    classWithMembersAndTypes = 5,
    objectString = 6,
    objectNull = 10,
    messageEnd = 11,
    binaryLibrary = 12,
};
enum BinaryType : std::uint8_t { primitiveType = 0, stringType = 1 };
constexpr std::uint8_t booleanPrimitive = 1;

constexpr std::int32_t rootId = 1;
constexpr std::int32_t libraryId = 2;
constexpr std::string_view libraryName = "Quorvel, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

void Require(bool condition, const char* problem) {
    if (!condition) throw std::runtime_error(problem);
}

void PutByte(std::string& out, unsigned byte) {
    // Only the low eight bits are kept, which `PutInt` and `PutString` rely on when they pass
    // wider numbers.
    out += static_cast<char>(byte);
}

void PutInt(std::string& out, std::int32_t number) {
    // The lowest byte goes first, so 1 becomes 01 00 00 00, and -1 becomes four bytes of 0xFF.
    for (int shift = 0; shift < 32; shift += 8) PutByte(out, static_cast<std::uint32_t>(number) >> shift);
}

/// The length comes first, seven bits to a byte, lowest first.
void PutString(std::string& out, std::string_view text) {
    size_t length = text.size();
    // The high bit says that more bytes follow: 300 gives 0xAC and then 0x02, while a length up to
    // 127 takes one byte.
    for (; length >= 0x80; length >>= 7) PutByte(out, length | 0x80);
    PutByte(out, length);
    out += text;
}

std::string_view Take(std::string_view& in, std::uint64_t count) {
    // The other `Take` helpers end up here, so a length beyond the remaining bytes throws before
    // anything is read.
    Require(count <= in.size(), "the stream is cut short");
    const std::string_view taken = in.substr(0, count);
    in.remove_prefix(count);
    return taken;
}

std::uint8_t TakeByte(std::string_view& in) {
    return Take(in, 1).front();
}

std::uint32_t TakeInt(std::string_view& in) {
    std::uint32_t number = 0;
    for (int shift = 0; shift < 32; shift += 8) number |= std::uint32_t{TakeByte(in)} << shift;
    return number;
}

std::string TakeString(std::string_view& in) {
    std::uint64_t length = 0;
    // At most five bytes are read, and their 35 bits need the 64-bit length. 0xAC 0x02 gives 44 +
    // (2 << 7) = 300.
    for (int shift = 0; shift < 35; shift += 7) {
        const std::uint8_t byte = TakeByte(in);
        length |= std::uint64_t{byte & 0x7FU} << shift;
        if (byte < 0x80) return std::string(Take(in, length));
    }
    throw std::runtime_error("a string's length does not end");
}

void TakePreamble(std::string_view& in) {
    Require(TakeByte(in) == streamHeader, "not a record stream");
    Take(in, 8);  // The root and header ids.
    Require(TakeInt(in) == 1, "an unknown major version");
    Require(TakeInt(in) == 0, "an unknown minor version");
    while (in.starts_with(binaryLibrary)) {
        Take(in, 5);  // The record type and the library's id.
        TakeString(in);
    }
}

/// The members, each with a default value of its declared type.
std::vector<BinaryRecord::Member> TakeMemberDeclarations(std::string_view& in) {
    std::vector<BinaryRecord::Member> members;
    // Each name uses up at least its length byte, so a count larger than the rest of the stream
    // ends in an exception.
    for (std::uint32_t left = TakeInt(in); left > 0; --left) members.push_back({TakeString(in), false});
    // The stream holds all the names, then all the types, then a primitive code for the booleans
    // alone, hence a pass for each.
    for (auto& member : members) {
        const std::uint8_t type = TakeByte(in);
        Require(type == primitiveType || type == stringType, "a member of an unknown type");
        if (type == stringType) member.value = std::string();
    }
    for (const auto& member : members) {
        if (std::holds_alternative<bool>(member.value)) {
            Require(TakeByte(in) == booleanPrimitive, "a member of an unknown type");
        }
    }
    return members;
}

void TakeValue(std::string_view& in, bool& value) {
    value = TakeByte(in) != 0;
}

void TakeValue(std::string_view& in, std::string& value) {
    const std::uint8_t type = TakeByte(in);
    // The member keeps the empty string that its declaration gave it.
    if (type == objectNull) return;
    Require(type == objectString, "a string member holds no string");
    TakeInt(in);  // The string's object id.
    value = TakeString(in);
}

}  // namespace

const BinaryRecord::Member& BinaryRecord::Find(std::string_view name) const {
    // If two members share a name, the first one is found.
    const auto member = std::ranges::find(members, name, &Member::name);
    Require(member != members.end(), "a member is missing");
    return *member;
}

std::string BinaryRecord::Serialise() const {
    std::string out;
    PutByte(out, streamHeader);
    for (const std::int32_t field : {rootId, -1, 1, 0}) {
        PutInt(out, field);  // Root id, header id, version 1.0.
    }
    PutByte(out, binaryLibrary);
    PutInt(out, libraryId);
    PutString(out, libraryName);

    PutByte(out, classWithMembersAndTypes);
    PutInt(out, rootId);
    PutString(out, className);
    PutInt(out, static_cast<std::int32_t>(members.size()));
    for (const Member& member : members) PutString(out, member.name);
    for (const Member& member : members) {
        PutByte(out, std::holds_alternative<bool>(member.value) ? primitiveType : stringType);
    }
    for (const Member& member : members) {
        // Strings get no entry here, just as the reader expects none; an extra byte would shift
        // everything after it.
        if (std::holds_alternative<bool>(member.value)) PutByte(out, booleanPrimitive);
    }
    PutInt(out, libraryId);

    // Object ids go on from the library's 2, so the first string gets 3 and the second 4. Booleans
    // take none.
    std::int32_t lastId = libraryId;
    for (const Member& member : members) {
        if (const bool* flag = std::get_if<bool>(&member.value)) {
            PutByte(out, *flag);
            continue;
        }
        PutByte(out, objectString);
        PutInt(out, ++lastId);
        PutString(out, std::get<std::string>(member.value));
    }
    PutByte(out, messageEnd);
    return out;
}

BinaryRecord BinaryRecord::Parse(std::string_view bytes) {
    TakePreamble(bytes);
    Require(TakeByte(bytes) == classWithMembersAndTypes, "the stream holds no object");
    TakeInt(bytes);  // The object's id.
    BinaryRecord record;
    record.className = TakeString(bytes);
    record.members = TakeMemberDeclarations(bytes);
    TakeInt(bytes);  // The library's id.
    for (Member& member : record.members) {
        // The alternative that the declaration put into the variant picks the `TakeValue`
        // overload, so the declarations must be complete before any value is read.
        std::visit([&](auto& value) { TakeValue(bytes, value); }, member.value);
    }
    Require(TakeByte(bytes) == messageEnd, "the stream does not end after its object");
    return record;
}

}  // namespace services
