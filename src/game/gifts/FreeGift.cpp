/*
 * Runs a gift timer on server times: a polling loop asks for the time, compares it with
 * nextGiftTime and sets the texts, the buttons and canCollect by the answer. SetupDate takes the
 * timer's start from the record or, if that does not parse, from the server, and a claim starts it
 * anew. Both paths end in RestartTimerAt and then SaveData, which hands over the pending gift and
 * rolls the next. An advertisement's reward comes in through TripleGift and only changes the
 * pending value.
 */
#include "game/gifts/FreeGift.h"

#include <spdlog/spdlog.h>

#include "engine/core/World.h"
#include "game/PlainText.h"
#include "game/Saturating.h"
#include "game/ads/Rewarded.h"
#include "game/save/CloudSaveSystem.h"
#include "game/screens/TextManager.h"

namespace game {
namespace {

constexpr float secondsBeforePolling = 1;
constexpr float timeoutDuration = 5;
constexpr float secondsBeforeClaimButton = 3;
/// A gift is worth the height level, give or take a tenth.
constexpr float leastLuck = 0.9F;
constexpr float mostLuck = 1.1F;

// 3725 seconds give 01:02:05. Fractions are dropped, so the last second before the gift is due
// reads 00:00:00.
std::string Countdown(UtcTime::duration remaining) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(remaining).count();
    return fmt::format("GIFT IN {:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

void FreeGift::InitilizeFreeGift() {
    // The handle is kept so that the polling can tell a set-up that is still running from one that
    // failed.
    setup = StartTask(SetupDate());
    StartTask(CheckFreeGift());
}

engine::Async<FreeGift::ServerTime> FreeGift::GetUtcNowFromServer() {
    const engine::Promise<ServerTime> serverTime(GetWorld().mailbox);
    StartTask(RequestTime(serverTime));
    return serverTime.GetAsync();
}

Task FreeGift::RequestTime(engine::Promise<ServerTime> serverTime) {
    const auto request = time.RequestUtcNow();
    const auto reply = co_await request;
    try {
        if (!reply.value) throw std::runtime_error("Error: " + reply.error.detail);
        const TimeServiceResponse response{nlohmann::json::parse(*reply.value).at("dateTime")};
        // Checked here so that callers can take the parsed time without a test of their own. A
        // throw ends in the catch below, which still completes the promise; otherwise its waiters
        // would never go on.
        if (!ParseUtcTime(response.dateTime)) throw std::runtime_error("the reply holds no usable time");
        serverTime.Complete({response.dateTime});
    } catch (const std::exception& error) {
        serverTime.Complete(ServerTime::Failure({.detail = error.what()}));
    }
}

Task FreeGift::SetupDate() {
    // Transactions store texts in quotes, and the record may quote them once more.
    std::string giftTime(Trim(CloudSaveSystem::Record().LastGiftTime, "\\\""));
    if (!ParseUtcTime(giftTime)) {
        const auto request = GetUtcNowFromServer();
        const ServerTime now = co_await request;
        // Leaves nextGiftTime empty, which makes the polling start the set-up again.
        if (!now.value) {
            spdlog::error("FreeGift: The set-up got no time - {}", now.error.detail);
            co_return;
        }
        giftTime = *now.value;
    }
    RestartTimerAt(giftTime);
    SaveData();
}

void FreeGift::CollectGift() {
    CloseGiftPanel();
    // canCollect stays true until the claim has its server time, so the running task itself has to
    // bar a second press.
    if (!canCollect || claim.IsRunning()) return;
    // Or a reopened screen would offer an advertisement that pays nothing.
    button_Multiply->SetActive(false);
    claim = StartTask(SetNewDate());
}

Task FreeGift::SetNewDate() {
    const auto request = GetUtcNowFromServer();
    const ServerTime now = co_await request;
    if (!now.value) {
        spdlog::error("FreeGift: The claim got no time, so the gift stays due - {}", now.error.detail);
        co_return;
    }
    // Comes before SaveData, which writes the new lastGiftTime.
    RestartTimerAt(*now.value);
    SaveData();
    // Not left to the next cycle, or the next gift could be claimed before it comes.
    canCollect = false;
    canWatchRv = true;
    CanCollect();
}

void FreeGift::RestartTimerAt(const std::string& giftTime) {
    lastGiftTime = giftTime;
    // The text must already be known to parse, as value() throws on an empty result.
    nextGiftTime = std::chrono::floor<std::chrono::seconds>(ParseUtcTime(giftTime).value()) +
                   std::chrono::seconds(TimeBetweenFreeGifts);
}

void FreeGift::SaveData() {
    StartTask(CloudSaveSystem::Instance()->SafeModify(
        {{"LastGiftTime", lastGiftTime}, {"TotalCurrency", giftValue}}));
    // The save above takes the pending gift, and only then is the next one rolled. At the first
    // set-up giftValue is still 0, so no gift is paid there.
    const float luck = GetWorld().random.Range(leastLuck, mostLuck);
    giftValue = SaturatingRound(luck * static_cast<float>(CloudSaveSystem::Record().HeightLevel));
    TextManager::Instance()->RefreshMenu();
}

bool FreeGift::IsOfferOpen() const {
    return freeGiftScreen->IsActive() && canCollect && canWatchRv && !claim.IsRunning();
}

void FreeGift::TripleGift() {
    // Triples a gift of 100 to 300 once; further calls change nothing until SetNewDate sets the
    // flag again.
    if (!std::exchange(canWatchRv, false)) return;
    giftValue = SaturatingMultiply(giftValue, 3);
    button_Multiply->SetActive(false);
}

Task FreeGift::CheckFreeGift() {
    co_await Seconds(secondsBeforePolling);
    while (FreeGiftActive) {
        // The request is watched frame by frame instead of awaited, so that a server that does not
        // answer counts as a failure after the timeout and cannot hold up the loop.
        const double startTime = GetClock().Time();
        const auto request = GetUtcNowFromServer();
        while (!request.IsDone() && GetClock().Time() - startTime < timeoutDuration) co_await NextFrame();

        // Without nextGiftTime there is nothing to count down to, so even a good server time leads
        // to the failure display.
        if (request.IsDone() && request.Value().value && nextGiftTime) {
            ShowRemaining(*nextGiftTime - ParseUtcTime(*request.Value().value).value());
            CanCollect();
        } else {
            ShowFailure();
        }
        if (!nextGiftTime && !setup.IsRunning()) setup = StartTask(SetupDate());
        co_await NextFrame();
    }
}

void FreeGift::ShowFailure() {
    info_GiftOffer->SetText("Error fetching time!");
    giftEarned->SetText("");
    canCollect = false;
    notificationDot->SetActive(false);
    button_OpenFreeGift->SetActive(false);
    CloseGiftPanel();
}

void FreeGift::ShowRemaining(UtcTime::duration remaining) {
    const bool due = remaining <= UtcTime::duration::zero();
    notificationDot->SetActive(due);
    // With the screen closed a due gift only lights the dot. canCollect is left as it was, and a
    // later cycle sets it once the screen is open.
    if (due && !freeGiftScreen->IsActiveSelf()) return;

    info_GiftOffer->SetText(due ? "Claim Gift!" : Countdown(remaining));
    giftEarned->SetText(std::to_string(giftValue));
    canCollect = due;
}

void FreeGift::CanCollect() {
    if (canCollect) {
        StartTask(SetActiveAfterDelay());
    } else {
        button_Claim->SetActive(false);
    }
    // Asked even when no gift is due: a no also requests the unit, and the opening button shows
    // only while an advertisement is ready.
    const bool adReady = Rewarded::Instance()->CheckIfFreeGiftReady();
    button_Multiply->SetActive(canCollect && canWatchRv && adReady && !claim.IsRunning());
    button_OpenFreeGift->SetActive(adReady);
}

Task FreeGift::SetActiveAfterDelay() {
    co_await Seconds(secondsBeforeClaimButton);
    // Read again after the wait, because a claim or a failed poll may have cleared it meanwhile.
    button_Claim->SetActive(canCollect);
}

}  // namespace game
