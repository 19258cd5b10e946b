#pragma once

#include <vector>

#include "services/ads/AdService.h"
#include "services/attribution/AttributionService.h"
#include "services/cloud/AnonymousAuth.h"
#include "services/consent/ConsentService.h"
#include "services/files/Preferences.h"

namespace services {

/// Our own attribution provider: events go to the backend, and the reply comes from the install's referrer.
/// Without consent it sends no impression, and gives the network's name alone.
class HouseAttribution : public engine::Component, public AttributionService {
public:
    HouseAttribution(WebClient& web, const AnonymousAuth& auth, const ConsentService& consent, AdService& ads,
                     Preferences& preferences, std::string installReferrer)
        : web(web),
          auth(auth),
          consent(consent),
          ads(ads),
          preferences(preferences),
          referrer(std::move(installReferrer)) {}

    void SetApiKey(const std::string& key) override;
    void Connect() override;
    void SubscribeToAdImpressions() override;
    void RequestAttribution(std::function<void(const Reply&)> callback) override;
    void SendEvent(const std::string& name) override;

private:
    Reply MakeReply();
    std::string AdvertisingId();
    engine::Task Post(nlohmann::json event);

    WebClient& web;
    const AnonymousAuth& auth;
    const ConsentService& consent;
    AdService& ads;
    Preferences& preferences;
    const std::string referrer;

    bool hasValidKey = false;
    bool connected = false;
    /// Events that the backend surely has not stored. The next `Connect` posts them.
    std::vector<nlohmann::json> heldBack;
};

}  // namespace services
