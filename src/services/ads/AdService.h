#pragma once

#include <array>
#include <string>

#include "engine/core/Signal.h"

namespace services {

enum class AdFormat { Banner, Interstitial, Rewarded };

struct AdInfo {
    AdFormat format;
    std::string unitId;
    /// US dollars, with `revenuePaid`.
    double revenue = 0;
};

/// The notifications of one format.
struct AdEvents {
    using Event = engine::Signal<const AdInfo&>;

    Event loaded, loadFailed, clicked, revenuePaid;
    /// Full-screen formats only. A reward comes just before `hidden`.
    Event displayed, displayFailed, rewardReceived, hidden;
    /// Banners only.
    Event expanded, collapsed;
};

/// What the game needs of an advertisement provider. Notifications arrive on the frame loop, never inside
/// the call that caused them. The game asks again at once after every failure, so a provider must back off.
class AdService {
public:
    virtual ~AdService() = default;

    engine::Signal<> initialized;
    AdEvents& Events(AdFormat format) { return events.at(static_cast<size_t>(format)); }

    virtual void SetUserId(const std::string& id) = 0;
    virtual void Start() = 0;

    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
    /// Suspends the game until the advertisement is closed.
    virtual void Show(AdFormat format, const std::string& unitId) = 0;

    /// Loads a banner for the top centre of the screen.
    virtual void CreateBanner(const std::string& unitId) = 0;
    /// Shows a created banner as soon as it has loaded, in place of any other.
    virtual void ShowBanner(const std::string& unitId) = 0;

private:
    std::array<AdEvents, 3> events;
};

}  // namespace services
