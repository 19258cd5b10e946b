#pragma once

#include <string>

#include "services/ads/HouseAds.h"
#include "services/attribution/AttributionService.h"
#include "services/cloud/DocumentClient.h"
#include "services/consent/HouseConsent.h"
#include "services/web/TimeClient.h"

namespace services {

struct ServiceSettings {
    /// Tells one backend's player from another's. Empty for the embedded backend.
    std::string backendUrl;
    std::string probeUrl = "/";
    /// The time service's scheme and host. Empty for the backend's own.
    std::string timeServiceUrl;
    /// Where this install came from, as "utm_source=NETWORK&click_id=ID".
    std::string installReferrer;
};

/// Everything that the game asks of the world outside. The services live in the scene, on one object that
/// runs on while the game is suspended.
struct Services {
    WebClient& web;
    AnonymousAuth& auth;
    DocumentClient& documents;
    TimeClient& time;
    Preferences& preferences;
    HouseConsent& consent;
    HouseAds& ads;
    AttributionService& attribution;
};

/// `transport` must outlive the world. Throws when the stored identity cannot be read.
Services StartServices(engine::World& world, http::Transport& transport, const ServiceSettings& settings);

}  // namespace services
