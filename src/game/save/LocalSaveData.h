#pragma once

#include "services/files/BinaryRecord.h"

namespace game {

/// The settings that belong to the device rather than to the player.
struct LocalSaveData {
    static constexpr const char* className = "LocalSaveData";

    bool showTutorial = true;
    /// True when muted. Stored files carry this spelling.
    bool userSoundMutePrefrence = false;

    services::BinaryRecord ToRecord() const {
        return {className,
                {{"showTutorial", showTutorial}, {"userSoundMutePrefrence", userSoundMutePrefrence}}};
    }

    static LocalSaveData FromRecord(const services::BinaryRecord& record) {
        return {record.Get<bool>("showTutorial"), record.Get<bool>("userSoundMutePrefrence")};
    }
};

}  // namespace game
