#include "services/files/Preferences.h"

#include <spdlog/spdlog.h>

#include "services/files/LocalFile.h"

namespace services {

Preferences::Preferences(std::filesystem::path path) : file(std::move(path)) {
    LoadFile(file, [this](const std::string& bytes) {
        nlohmann::json stored = nlohmann::json::parse(bytes);
        const bool isFlat =
            std::ranges::all_of(stored, [](const auto& value) { return value.is_primitive(); });
        if (!stored.is_object() || !isFlat) throw std::runtime_error("not a flat JSON object");
        values = std::move(stored);
    });
}

std::string Preferences::GetString(const std::string& key) const {
    const auto value = values.find(key);
    return value != values.end() && value->is_string() ? value->get<std::string>() : std::string();
}

bool Preferences::Save() const {
    try {
        SaveFile(file, values.dump(2) + "\n");
        return true;
    } catch (const std::exception& error) {
        spdlog::error("Preferences: {}", error.what());
        return false;
    }
}

}  // namespace services
