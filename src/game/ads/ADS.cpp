/*
 * Creates and shows the banner unit at `currentIndex` and listens for banner events. A failed load
 * moves the index on, then creates and shows the unit there, so repeated failures step through the
 * list. Creating and showing both read the index, so it has to change before either.
 */
#include "game/ads/ADS.h"

#include "game/ads/AdsInitializer.h"

namespace game {

using services::AdEvents;

void ADS::InitializeBanner() {
    InitializeBannerAds();
    ShowCurrent();
}

void ADS::InitializeBannerAds() {
    CreateCurrent();
    const AdChannel banners(service, services::AdFormat::Banner);
    banners.On(&AdEvents::loaded, *this, &ADS::OnBannerAdLoadedEvent);
    banners.On(&AdEvents::loadFailed, *this, &ADS::OnBannerAdLoadFailedEvent);
    banners.On(&AdEvents::clicked, *this, &ADS::OnBannerAdClickedEvent);
    banners.On(&AdEvents::revenuePaid, *this, &ADS::OnBannerAdRevenuePaidEvent);
    banners.On(&AdEvents::expanded, *this, &ADS::OnBannerAdExpandedEvent);
    banners.On(&AdEvents::collapsed, *this, &ADS::OnBannerAdCollapsedEvent);
}

void ADS::JumpToNextID() {
    currentIndex = AdChannel::IndexAfter(AdsInitializer::Banner, currentIndex);
    CreateCurrent();
    ShowCurrent();
}

void ADS::CreateCurrent() {
    // A null unit means there is none at this index, and then no banner is created.
    if (const std::string* unit = AdChannel::UnitAt(AdsInitializer::Banner, currentIndex)) {
        service.CreateBanner(*unit);
    }
}

void ADS::ShowCurrent() {
    if (const std::string* unit = AdChannel::UnitAt(AdsInitializer::Banner, currentIndex)) {
        service.ShowBanner(*unit);
    }
}

}  // namespace game
