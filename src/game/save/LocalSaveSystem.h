#pragma once

#include <filesystem>

#include "game/save/LocalSaveData.h"

namespace game {

/// The settings file. There is no cache: load, change, and save it whole. Neither operation throws.
class LocalSaveSystem {
public:
    static LocalSaveData Load();
    static void Save(const LocalSaveData& data);

private:
    static std::filesystem::path GetPath();
};

}  // namespace game
