/*
 * Reads a list field from a snapshot and converts it element by element. The three public readers
 * differ only in the converter they pass to `ReadList`.
 */
#include "game/save/ListFields.h"

#include "game/PlainText.h"
#include "game/Saturating.h"

namespace game {
namespace {

using services::Value;

int ToInt(const Value& element) {
    if (element.is_null()) return 0;
    if (element.is_boolean()) return element.get<bool>() ? 1 : 0;
    if (element.is_string()) return ParseInt(element.get<std::string>());

    // Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4. A list or an object throws in `get`.
    const double nearest = std::nearbyint(element.get<double>());
    // Saturating changes a number that does not fit, and the comparison detects it: 3000000000
    // becomes 2147483647, differs, and throws.
    if (nearest != SaturatingCast(nearest)) throw std::out_of_range(element.dump() + " does not fit 32 bits");
    return SaturatingCast(nearest);
}

bool ToBool(const Value& element) {
    if (element.is_null()) return false;
    if (element.is_number()) return element.get<double>() != 0;
    if (element.is_string()) return ParseBool(element.get<std::string>());
    return element.get<bool>();
}

std::string ToText(const Value& element) {
    if (element.is_null()) throw std::invalid_argument("a list element holds nothing");
    // A text is returned as it is, since `dump` would put it in quotes; the number 5 gives `5`.
    return element.is_string() ? element.get<std::string>() : element.dump();
}

// One bad element rejects the whole list. The error is replaced by one that names the field and
// the element, such as `PopupGiftMultipliers cannot hold {}`.
template <class T>
std::vector<T> ReadList(const services::Snapshot& snapshot, const std::string& field,
                        T (*convert)(const Value&)) {
    std::vector<T> list;
    for (const Value& element : snapshot.GetList(field)) {
        try {
            list.push_back(convert(element));
        } catch (const std::exception&) {
            throw std::invalid_argument(field + " cannot hold " + element.dump());
        }
    }
    return list;
}

}  // namespace

std::vector<int> ReadIntList(const services::Snapshot& snapshot, const std::string& field) {
    return ReadList(snapshot, field, ToInt);
}

std::vector<bool> ReadBoolList(const services::Snapshot& snapshot, const std::string& field) {
    return ReadList(snapshot, field, ToBool);
}

std::vector<std::string> ReadTextList(const services::Snapshot& snapshot, const std::string& field) {
    return ReadList(snapshot, field, ToText);
}

}  // namespace game
