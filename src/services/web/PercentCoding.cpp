#include "services/web/PercentCoding.h"

#include <fmt/format.h>

#include <charconv>

namespace services {
namespace {

bool IsPlain(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
           (letter >= '0' && letter <= '9') ||
           std::string_view("/-._~").find(letter) != std::string_view::npos;
}

std::string Decode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        unsigned char byte = 0;
        const bool isEscape = text.size() >= 3 && text[0] == '%' &&
                              std::from_chars(&text[1], text.data() + 3, byte, 16).ptr == text.data() + 3;
        decoded += isEscape ? static_cast<char>(byte) : text[0] == '+' ? ' ' : text[0];
        text.remove_prefix(isEscape ? 3 : 1);
    }
    return decoded;
}

}  // namespace

std::string PercentEncodePath(std::string_view path) {
    std::string encoded;
    for (const char letter : path) {
        encoded += IsPlain(letter) ? std::string(1, letter)
                                   : fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
    return encoded;
}

std::map<std::string, std::string> ParseQuery(std::string_view query) {
    std::map<std::string, std::string> pairs;
    while (!query.empty()) {
        const std::string_view pair = query.substr(0, query.find('&'));
        query.remove_prefix(std::min(pair.size() + 1, query.size()));
        const size_t equals = pair.find('=');
        if (equals != std::string_view::npos) {
            pairs[Decode(pair.substr(0, equals))] = Decode(pair.substr(equals + 1));
        }
    }
    return pairs;
}

}  // namespace services
