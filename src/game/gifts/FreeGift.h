#pragma once

#include <optional>

#include "engine/drawing/Text.h"
#include "game/SingleInstance.h"
#include "game/gifts/UtcTime.h"
#include "services/web/TimeClient.h"

namespace game {

/// The timed gift of the main menu. Its timer runs on the web time service, never on the device's clock, and
/// an advertisement can triple each gift once.
class FreeGift : public SingleInstance<FreeGift> {
public:
    explicit FreeGift(services::TimeClient& time) : time(time) {}

    Ref<SceneObject> button_OpenFreeGift, freeGiftScreen, notificationDot, button_Multiply, button_Claim;
    Ref<engine::Text> info_GiftOffer, giftEarned;
    int TimeBetweenFreeGifts = 0;
    /// The polling runs while this is true.
    bool FreeGiftActive = true;

    void InitilizeFreeGift();
    void OpenGiftPanel() { freeGiftScreen->SetActive(true); }
    void CloseGiftPanel() { freeGiftScreen->SetActive(false); }
    /// Refused while the gift is not due or a claim is under way.
    void CollectGift();
    /// Whether the screen offers to triple the gift now.
    bool IsOfferOpen() const;
    void TripleGift();

private:
    struct TimeServiceResponse {
        std::string dateTime;
    };
    /// The time as the service wrote it. It always parses.
    using ServerTime = services::Outcome<std::string>;

    engine::Async<ServerTime> GetUtcNowFromServer();
    Task RequestTime(engine::Promise<ServerTime> serverTime);
    Task SetupDate();
    Task SetNewDate();
    void RestartTimerAt(const std::string& giftTime);
    void SaveData();

    Task CheckFreeGift();
    void ShowFailure();
    void ShowRemaining(UtcTime::duration remaining);
    void CanCollect();
    Task SetActiveAfterDelay();

    services::TimeClient& time;
    TaskHandle setup;
    TaskHandle claim;
    std::string lastGiftTime;
    std::optional<std::chrono::sys_seconds> nextGiftTime;
    /// The pending gift has not been tripled yet.
    bool canWatchRv = true;
    int giftValue = 0;
    /// The gift is due, and was seen due with the screen open.
    bool canCollect = false;
};

}  // namespace game
