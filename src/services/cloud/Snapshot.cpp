#include "services/cloud/Snapshot.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace services {

std::int32_t Snapshot::GetInt(const std::string& field) const {
    using Limits = std::numeric_limits<std::int32_t>;
    const Value& value = fields.at(field);
    const double number = value.is_number() ? value.get<double>() : std::nan("");
    if (number != std::trunc(number) || number < Limits::min() || number > Limits::max()) {
        throw std::invalid_argument(field + " is not a 32-bit integer");
    }
    return static_cast<std::int32_t>(number);
}

std::string Snapshot::GetText(const std::string& field) const {
    const Value& value = fields.at(field);
    return value.is_null() ? std::string() : value.get<std::string>();
}

const Value::array_t& Snapshot::GetList(const std::string& field) const {
    return fields.at(field).get_ref<const Value::array_t&>();
}

}  // namespace services
