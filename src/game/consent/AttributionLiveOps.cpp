/*
 * Asks the attribution service for the install's data until a reply names a network, then starts
 * one save to the record. ConnectAttribution starts the task, each reply reaches KeepReply through
 * a callback, and the task learns from attribution_AdNetwork that it can stop asking. The save
 * waits for a moment with a connection and no synchronization or transaction under way.
 */
#include "game/consent/AttributionLiveOps.h"

#include <fmt/format.h>

#include "game/consent/BuildSettings.h"
#include "game/save/CloudSaveSystem.h"
#include "game/save/DataSyncBuffer.h"
#include "game/startup/SystemMaster.h"

namespace game {
namespace {

constexpr float secondsBetweenRequests = 3;

bool IsQuietEnoughToSave() {
    return !DataSyncBuffer::synchronizing && !CloudSaveSystem::inTransaction &&
           SystemMaster::IsUpdatedAndConnected();
}

}  // namespace

void AttributionLiveOps::OnCreate() {
    SingleInstance::OnCreate();
    // These are static and outlive the instance, so a new one clears what the last left.
    attributionInfoRequestedOnce = false;
    attribution_AdvertisementId.clear();
    attribution_ClickId.clear();
}

void AttributionLiveOps::OnPause(bool paused) {
    // Null until the API key has been set, so a resume before that does not connect.
    if (!paused && attributionInstance) attributionInstance->Connect();
}

void AttributionLiveOps::ConnectAttribution() {
    provider.SetApiKey(attributionApiKey);
    attributionInstance = &provider;
    attributionInstance->Connect();
    attributionInstance->SubscribeToAdImpressions();

    // The flag keeps a second call from starting a second loop beside the first.
    if (attributionInfoRequestedOnce || !CloudSaveSystem::Record().AdNetwork.empty()) return;
    attributionInfoRequestedOnce = true;
    StartTask(InitializeAttributionInfoFetch());
}

Task AttributionLiveOps::InitializeAttributionInfoFetch() {
    co_await RealSeconds(secondsBetweenRequests);
    while (attribution_AdNetwork.empty()) {
        SendAttributionRequest();
        co_await RealSeconds(secondsBetweenRequests);
    }
    const auto quiet = Until(IsQuietEnoughToSave);
    co_await quiet;
    // The reply is seconds old. From here on the overlay keeps the player from changing their mind.
    if (!consent.AllowsTracking()) attribution_AdvertisementId = attribution_ClickId = "";
    // Without consent the two ids are saved empty, but the network still goes in, and its presence
    // keeps later starts from asking again.
    const Modifications newMods{{"AdNetwork", attribution_AdNetwork},
                                {"AdvertisementId", attribution_AdvertisementId},
                                {"ClickId", attribution_ClickId}};
    StartTask(CloudSaveSystem::Instance()->SafeModify(newMods));
}

void AttributionLiveOps::SendAttributionRequest() {
    attributionInstance->RequestAttribution(
        [self = Ref(*this)](const auto& reply) { self->KeepReply(reply); });
}

void AttributionLiveOps::KeepReply(const services::AttributionService::Reply& reply) {
    if (!reply) return;
    std::string summary = "Attribution Info:\n";
    for (const auto& [key, value] : *reply) {
        summary += fmt::format("Key: {}, Value: {}\n", key, value);
        if (key == "ad_network") attribution_AdNetwork = value;
        if (key == "advertising_id") attribution_AdvertisementId = value;
        if (key == "click_id") attribution_ClickId = value;
    }
    if (attributionText) attributionText->SetText(summary);
}

}  // namespace game
