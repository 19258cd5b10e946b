#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace services {

/// A dynamically typed value, as documents hold them.
using Value = nlohmann::ordered_json;
/// A `Value` that maps field names to values, in order.
using Fields = Value;

/// A document as it was at one read. The reads throw, naming the field, when it is missing or of another
/// kind.
struct Snapshot {
    std::string path;
    bool exists = false;
    /// Changes with every write of the document.
    std::string version;
    Fields fields = Fields::object();

    bool Has(const std::string& field) const { return fields.contains(field); }
    const Value& Get(const std::string& field) const;
    std::int32_t GetInt(const std::string& field) const;
    /// A field that holds nothing reads as empty.
    std::string GetText(const std::string& field) const;
    const Value::array_t& GetList(const std::string& field) const;
};

}  // namespace services
