#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Component.h"

namespace services {

/// Texts by key, in one flat JSON object. Changes stay in memory until `Save`.
class Preferences : public engine::Component {
public:
    /// A damaged file is set aside, and the store starts empty.
    explicit Preferences(std::filesystem::path file);

    /// Empty when the key holds no text.
    std::string GetString(const std::string& key) const;
    void SetString(const std::string& key, const std::string& text) { values[key] = text; }
    /// Logs and returns false when the file cannot be written.
    bool Save() const;

private:
    const std::filesystem::path file;
    nlohmann::json values = nlohmann::json::object();
};

}  // namespace services
