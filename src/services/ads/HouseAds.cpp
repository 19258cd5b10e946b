/*
 * Plays the part of an advertisement network without asking one. A full-screen unit goes from
 * Empty through Loading and Loaded to OnShow and back to Empty, while a loaded banner stays Loaded
 * even when expanded. CoverScreen suspends the world and FinishShowing resumes it, so the two must
 * stay paired. Notifications go through the mailbox, and FinishShowing, which already runs from
 * there, emits its own directly.
 */
#include "services/ads/HouseAds.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/tasks/Waits.h"
#include "services/Announce.h"

namespace services {
namespace {

constexpr float loadSeconds = 0.25F;
constexpr float firstBackOff = 2;
constexpr float longestBackOff = 64;
constexpr float rewardedSeconds = 5;
constexpr float interstitialSeconds = 2;

}  // namespace

void HouseAds::Start() {
    spdlog::info("Advertisements: started for {}", userId);
    running = true;
    Announce(*this, initialized);
}

void HouseAds::Load(AdFormat format, const std::string& unitId) {
    const AdInfo ad{format, unitId};
    // A load before Start is dropped without a notification, as is one for a unit that is already
    // loading, loaded or on show.
    if (running && UnitOf(ad).state == Unit::State::Empty) StartTask(Fill(ad));
}

engine::Task HouseAds::Fill(AdInfo ad) {
    // The reference outlives the wait because a map's entries stay put when others are added, and
    // nothing erases them.
    Unit& unit = UnitOf(ad);
    unit.state = Unit::State::Loading;
    co_await engine::RealSeconds(loadSeconds + unit.backOff);

    if (!ad.unitId.starts_with("house-")) {
        unit.state = Unit::State::Empty;
        // Failures raise the extra wait from 0 to 2, 4, 8 and so on up to 64 seconds, so the third
        // attempt waits 4.25 in all. A successful load resets it.
        unit.backOff = std::clamp(unit.backOff * 2, firstBackOff, longestBackOff);
        Notify(&AdEvents::loadFailed, ad);
        co_return;
    }
    unit = {.state = Unit::State::Loaded, .creative = nextCreative++};
    Notify(&AdEvents::loaded, ad);
    // Pays for a banner that was chosen before it had loaded; ShowBanner pays when the load came
    // first.
    if (ad.format == AdFormat::Banner && ad.unitId == bannerUnitId) Notify(&AdEvents::revenuePaid, ad);
}

bool HouseAds::IsReady(AdFormat format, const std::string& unitId) const {
    const auto unit = units.find({format, unitId});
    return unit != units.end() && unit->second.state == Unit::State::Loaded;
}

void HouseAds::Show(AdFormat format, const std::string& unitId) {
    const AdInfo ad{format, unitId};
    if (showing || !IsReady(format, unitId)) return Notify(&AdEvents::displayFailed, ad);

    UnitOf(ad).state = Unit::State::OnShow;
    CoverScreen(ad, format == AdFormat::Rewarded ? rewardedSeconds : interstitialSeconds);
    Notify(&AdEvents::displayed, ad);
    Notify(&AdEvents::revenuePaid, ad);
}

void HouseAds::ShowBanner(const std::string& unitId) {
    // Choosing the same banner again must not report its revenue twice.
    if (std::exchange(bannerUnitId, unitId) == unitId) return;
    if (BannerCreative()) Notify(&AdEvents::revenuePaid, {AdFormat::Banner, unitId});
}

std::optional<unsigned> HouseAds::BannerCreative() const {
    if (!IsReady(AdFormat::Banner, bannerUnitId)) return std::nullopt;
    return units.at({AdFormat::Banner, bannerUnitId}).creative;
}

void HouseAds::ClickFullScreen() {
    if (showing) Notify(&AdEvents::clicked, showing->ad);
}

void HouseAds::ExpandBanner() {
    if (showing || !BannerCreative()) return;
    const AdInfo ad{AdFormat::Banner, bannerUnitId};
    CoverScreen(ad, 0);
    Notify(&AdEvents::clicked, ad);
    Notify(&AdEvents::expanded, ad);
}

void HouseAds::CloseFullScreen() {
    if (!showing || !showing->CanClose()) return;
    // The game wakes and is rewarded in one step, ahead of its timers.
    GetWorld().mailbox.Post([self = engine::Ref(*this), closed = *showing] { self->FinishShowing(closed); });
    // The closure above took its own copy. Clearing this at once keeps a second tap from posting
    // another FinishShowing, and so another Resume.
    showing.reset();
}

void HouseAds::OnFrame() {
    // One suspension is the advertisement's own. Another means that nobody is watching.
    if (!showing || GetWorld().Suspensions() > 1) return;
    showing->secondsLeft = std::max(showing->secondsLeft - GetClock().UnscaledDelta(), 0.0F);
}

void HouseAds::CoverScreen(const AdInfo& ad, float seconds) {
    showing = Showing{ad, UnitOf(ad).creative, seconds};
    GetWorld().Suspend();
}

void HouseAds::FinishShowing(const Showing& closed) {
    GetWorld().Resume();
    const AdEvents& notifications = Events(closed.ad.format);
    if (closed.ad.format == AdFormat::Banner) return notifications.collapsed.Emit(closed.ad);

    // Emptied before `hidden` goes out, so that a listener can load the unit again at once.
    UnitOf(closed.ad).state = Unit::State::Empty;
    if (closed.ad.format == AdFormat::Rewarded && closed.secondsLeft <= 0) {
        notifications.rewardReceived.Emit(closed.ad);
    }
    notifications.hidden.Emit(closed.ad);
}

void HouseAds::Notify(AdEvents::Event AdEvents::*event, const AdInfo& ad) {
    Announce(*this, Events(ad.format).*event, ad);
}

}  // namespace services
