#pragma once

#include <filesystem>

#include "game/EngineNames.h"
#include "game/gifts/SaveDataGifts.h"

namespace game {

/// Keeps a gift time in a file on the device. `FreeGift` does not use it: its time is in the player's
/// document. Neither operation throws.
class SaveSystemGifts : public Component {
public:
    static SaveDataGifts Load();
    static void Save(const SaveDataGifts& data);

private:
    static std::filesystem::path GetPath();
};

}  // namespace game
