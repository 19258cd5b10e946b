#pragma once

#include "game/ads/Rewarded.h"
#include "game/consent/CMPManager.h"
#include "game/gifts/FreeGift.h"
#include "game/gifts/PopupGift.h"
#include "game/play/PointSystem.h"
#include "game/save/CloudSaveSystem.h"
#include "game/screens/GameManager.h"
#include "game/screens/TextManager.h"
#include "game/sound/AudioManager.h"
#include "game/startup/TroubleReport.h"

namespace scene {

/// The components that screens bind their buttons to, and hand their objects to. They live as long as the
/// scene.
struct Managers {
    game::GameManager& game;
    game::TextManager& texts;
    game::PointSystem& points;
    game::AudioManager& audio;
    game::CloudSaveSystem& save;
    game::CMPManager& consent;
    game::Rewarded& rewarded;
    game::FreeGift& freeGift;
    game::PopupGift& popupGift;
    game::TroubleReport& trouble;
};

}  // namespace scene
