#pragma once

#include <map>
#include <optional>

#include "engine/core/Component.h"
#include "services/ads/AdService.h"

namespace services {

/// Our own advertisement provider. It fills every unit whose id begins with "house-", and no other. It says
/// what is on show; the scene draws that and hands the taps back.
class HouseAds : public engine::Component, public AdService {
public:
    /// What covers the screen: an interstitial, a rewarded advertisement or the expanded banner.
    struct Showing {
        AdInfo ad;
        /// Counts up with every load; the scene picks the artwork by it.
        unsigned creative;
        /// Until a rewarded advertisement has earned its reward, or an interstitial may be closed.
        float secondsLeft;

        bool CanClose() const { return ad.format != AdFormat::Interstitial || secondsLeft <= 0; }
    };

    void SetUserId(const std::string& id) override { userId = id; }
    void Start() override;
    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format, const std::string& unitId) const override;
    void Show(AdFormat format, const std::string& unitId) override;
    void CreateBanner(const std::string& unitId) override { Load(AdFormat::Banner, unitId); }
    void ShowBanner(const std::string& unitId) override;

    const std::optional<Showing>& FullScreen() const { return showing; }
    /// The creative of the banner on show, if there is one.
    std::optional<unsigned> BannerCreative() const;
    void ClickFullScreen();
    void CloseFullScreen();
    void ExpandBanner();

    void OnFrame() override;

private:
    struct Unit {
        enum class State { Empty, Loading, Loaded, OnShow };

        State state = State::Empty;
        float backOff = 0;
        unsigned creative = 0;
    };

    Unit& UnitOf(const AdInfo& ad) { return units[{ad.format, ad.unitId}]; }
    engine::Task Fill(AdInfo ad);
    void CoverScreen(const AdInfo& ad, float seconds);
    void FinishShowing(const Showing& closed);
    void Notify(AdEvents::Event AdEvents::*event, const AdInfo& ad);

    std::string userId;
    bool running = false;
    std::map<std::pair<AdFormat, std::string>, Unit> units;
    unsigned nextCreative = 0;
    std::string bannerUnitId;
    std::optional<Showing> showing;
};

}  // namespace services
