#include "backend/Target.h"

#include <algorithm>
#include <charconv>

#include "backend/Refusal.h"

namespace backend {
namespace {

std::string Decode(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%') {
            decoded += text[at];
            continue;
        }
        const std::string_view digits = text.substr(at + 1, 2);
        unsigned char byte = 0;
        const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr;
        if (end - digits.data() != 2) throw Refusal(400, "the url has a broken % escape");
        decoded += static_cast<char>(byte);
        at += 2;
    }
    return decoded;
}

std::vector<std::string> SplitAndDecode(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.push_back(Decode(text.substr(start, end - start)));
        start = end + 1;
    }
    return pieces;
}

bool IsPlainName(const std::string& name) {
    const auto isForbidden = [](unsigned char letter) { return letter < ' ' || letter == '/'; };
    return name != "." && name != ".." && std::ranges::none_of(name, isForbidden);
}

}  // namespace

Target Target::Parse(std::string_view url) {
    if (!url.starts_with('/')) throw Refusal(400, "the url must start with /");

    const std::size_t mark = url.find('?');
    Target target{.path = SplitAndDecode(url.substr(0, mark).substr(1), '/')};
    if (mark != url.npos) target.query = SplitAndDecode(url.substr(mark + 1), '&');
    if (!std::ranges::all_of(target.path, IsPlainName)) {
        throw Refusal(400, "a name may not be . or .., nor hold a slash or a control character");
    }
    return target;
}

}  // namespace backend
