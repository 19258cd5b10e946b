/*
 * Parses and formats short texts. The parsers trim white space, then accept the whole remaining
 * text or throw. Letter case follows the classic locale, so it does not vary by user; only digit
 * grouping asks for the user's locale.
 */
#include "game/PlainText.h"

#include <fmt/format.h>

#include <charconv>
#include <locale>
#include <stdexcept>

namespace game {
namespace {

constexpr std::string_view whiteSpace = " \t\r\n";

std::locale UserLocale() {
    try {
        return std::locale("");
    } catch (const std::runtime_error&) {
        return std::locale::classic();  // The environment names a locale that is not installed.
    }
}

}  // namespace

std::string_view Trim(std::string_view text, std::string_view characters) {
    const size_t first = text.find_first_not_of(characters);
    if (first == std::string_view::npos) return {};
    // For "  ab " the first kept index is 2 and the last is 3, so the length is 3 - 2 + 1 = 2.
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

int ParseInt(std::string_view text) {
    std::string_view digits = Trim(text, whiteSpace);
    // `from_chars` takes a minus but no plus, so a plus is removed here. "+-5" keeps its plus and
    // is therefore refused.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The error covers empty text and numbers out of range; the end test refuses leftovers, as in
    // "12x".
    if (error != std::errc() || end != digits.data() + digits.size()) {
        throw std::invalid_argument(fmt::format("{} is not a 32-bit integer", text));
    }
    return number;
}

bool ParseBool(std::string_view text) {
    const std::string word = LowerCase(Trim(text, whiteSpace));
    if (word != "true" && word != "false") {
        throw std::invalid_argument(fmt::format("{} is not true or false", text));
    }
    return word == "true";
}

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) letter = std::tolower(letter, std::locale::classic());
    return lower;
}

std::string GroupDigits(int number) {
    const std::locale locale = UserLocale();
    const bool groups = !std::use_facet<std::numpunct<char>>(locale).grouping().empty();
    if (groups) return fmt::format(locale, "{:L}", number);

    std::string text = std::to_string(number);
    const std::ptrdiff_t firstDigit = number < 0 ? 1 : 0;
    // Works from the right so that earlier places stay valid: 1234567 gets commas at 4 and then 1,
    // giving 1,234,567. For -123 the place is 1, not above `firstDigit`, so no comma follows the
    // minus.
    for (std::ptrdiff_t place = std::ssize(text) - 3; place > firstDigit; place -= 3) {
        text.insert(place, 1, ',');
    }
    return text;
}

}  // namespace game
