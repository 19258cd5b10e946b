#pragma once

#include <string>

#include "services/Services.h"

namespace scene {

struct SceneSettings {
    /// The app store's scheme and host.
    std::string storeUrl = "https://store.quorvel.example";
    /// Keeps the log on.
    bool verbose = false;
    /// Puts the testers' buttons on the menu.
    bool tester = false;
};

/// Builds the whole game into a world whose services have been started. It begins with the next frame.
void LoadGame(engine::World& world, const services::Services& services, const SceneSettings& settings);

}  // namespace scene
