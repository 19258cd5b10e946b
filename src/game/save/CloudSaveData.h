#pragma once

#include <string>
#include <vector>

#include "services/cloud/Snapshot.h"

namespace game {

/// The player's record. The names of its fields are the keys of the player's document. Data of the wrong
/// shape makes a constructor throw, so there is never a partly built record.
struct CloudSaveData {
    /// With `initializeIsEventOnce`, a new player's record from the game-content document.
    CloudSaveData(const services::Snapshot& snapshot, bool initializeIsEventOnce);
    /// From the values that a transaction committed. The texts come back as JSON, in double quotes.
    explicit CloudSaveData(const services::Fields& data);

    services::Fields ToDictionary() const;

    int TotalCurrency;
    int HeightLevel;
    int SmashLevel;
    /// Revive and triple rewards granted.
    int RvCount;
    std::string ClickId;
    std::string AdvertisementId;
    std::string AdNetwork;
    /// The height levels that send a milestone event.
    std::vector<int> Event;
    /// Which of those events have been sent.
    std::vector<bool> IsEventOnce;
    int CurrentUserVersion;
    std::string LastGiftTime;
};

}  // namespace game
