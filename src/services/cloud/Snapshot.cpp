/*
 * Reads typed values out of a document's fields and throws `std::invalid_argument` when one does
 * not fit. The typed getters go through `Get`, which deals with missing fields for them.
 */
#include "services/cloud/Snapshot.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace services {

const Value& Snapshot::Get(const std::string& field) const {
    // The check must come first, as `operator[]` on a const JSON object is undefined for a missing
    // key.
    if (!Has(field)) throw std::invalid_argument(field + " is missing");
    return fields[field];
}

std::int32_t Snapshot::GetInt(const std::string& field) const {
    using Limits = std::numeric_limits<std::int32_t>;
    const Value& value = Get(field);
    // NaN differs from itself, so a value that is no number fails the test below. 3.0 passes as 3,
    // while 3.5 and 2147483648 are refused.
    const double number = value.is_number() ? value.get<double>() : std::nan("");
    if (number != std::trunc(number) || number < Limits::min() || number > Limits::max()) {
        throw std::invalid_argument(field + " is not a 32-bit integer");
    }
    return static_cast<std::int32_t>(number);
}

std::string Snapshot::GetText(const std::string& field) const {
    const Value& value = Get(field);
    if (value.is_null()) return {};
    if (!value.is_string()) throw std::invalid_argument(field + " is not a text");
    return value.get<std::string>();
}

const Value::array_t& Snapshot::GetList(const std::string& field) const {
    const Value& value = Get(field);
    if (!value.is_array()) throw std::invalid_argument(field + " is not a list");
    return value.get_ref<const Value::array_t&>();
}

}  // namespace services
