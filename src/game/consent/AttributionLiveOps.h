#pragma once

#include "engine/drawing/Text.h"
#include "game/SingleInstance.h"
#include "services/attribution/AttributionService.h"
#include "services/consent/ConsentService.h"

namespace game {

/// Connects the attribution service and, while the player's document names no advertisement network, copies
/// the install's attribution data into it.
class AttributionLiveOps : public SingleInstance<AttributionLiveOps> {
public:
    AttributionLiveOps(services::AttributionService& provider, const services::ConsentService& consent)
        : provider(provider), consent(consent) {}

    /// Null until `ConnectAttribution`.
    services::AttributionService* attributionInstance = nullptr;
    /// Optional: shows the last reply in full.
    Ref<engine::Text> attributionText;

    void ConnectAttribution();
    void SendAttributionRequest();

    void OnCreate() override;
    void OnPause(bool paused) override;

private:
    static inline bool attributionInfoRequestedOnce = false;
    static inline std::string attribution_AdvertisementId;
    static inline std::string attribution_ClickId;

    Task InitializeAttributionInfoFetch();
    void KeepReply(const services::AttributionService::Reply& reply);

    services::AttributionService& provider;
    const services::ConsentService& consent;
    std::string attribution_AdNetwork;
};

}  // namespace game
