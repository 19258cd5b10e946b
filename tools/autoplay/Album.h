#pragma once

#include <filesystem>
#include <list>

#include "platform/drawing/Screenshots.h"
#include "support/GameHarness.h"

namespace autoplay {

/// Saves a picture of each screen and each phase of a run, the first time that it has settled.
class Album {
public:
    Album(support::GameHarness& game, const platform::Assets& assets, std::filesystem::path folder);

    /// Call it after every frame.
    void Look();

private:
    struct View {
        std::string fileName;
        /// The screen that must be in front, and what else must hold, if anything.
        std::string screen;
        std::function<bool()> condition;
        float secondsToSettle = 1.1F;
        float secondsSeen = 0;
    };

    void WantMenus();
    void WantRun();
    void WantOffers();
    std::function<bool()> Shows(const char* object) const;
    std::function<bool()> Says(const char* screen, const char* start) const;

    support::GameHarness& game;
    const std::filesystem::path directory;
    platform::Screenshots screenshots;
    std::list<View> wanted;
};

}  // namespace autoplay
