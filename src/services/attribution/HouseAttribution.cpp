#include "services/attribution/HouseAttribution.h"

#include <spdlog/spdlog.h>

#include "engine/core/World.h"
#include "services/KeyForms.h"
#include "services/Tokens.h"
#include "services/web/PercentCoding.h"

namespace services {
namespace {

constexpr auto advertisingIdKey = "Attribution_AdvertisingId";

/// The referrer is outside input, and what it yields is stored in the player's document for good.
std::string Printable(std::string text) {
    constexpr size_t longest = 256;
    std::erase_if(text, [](char letter) { return letter < ' ' || letter > '~'; });
    return text.substr(0, longest);
}

}  // namespace

void HouseAttribution::SetApiKey(const std::string& key) {
    hasValidKey = IsAttributionApiKey(key);
    if (!hasValidKey) spdlog::error("Attribution: the API key is malformed");
}

void HouseAttribution::Connect() {
    connected = hasValidKey;
    for (std::string& event : std::exchange(heldBack, {})) StartTask(Post(std::move(event)));
}

void HouseAttribution::SubscribeToAdImpressions() {
    for (const AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) {
        ads.Events(format).revenuePaid.Subscribe(*this, [this](const AdInfo& ad) {
            StartTask(
                Post(nlohmann::json{{"name", "ad_impression"}, {"unit", ad.unitId}, {"revenue", ad.revenue}}
                         .dump()));
        });
    }
}

void HouseAttribution::RequestAttribution(std::function<void(const Reply&)> callback) {
    GetWorld().mailbox.Post([callback = std::move(callback), reply = MakeReply()] { callback(reply); });
}

void HouseAttribution::SendEvent(const std::string& name) {
    StartTask(Post(nlohmann::json{{"name", name}}.dump()));
}

AttributionService::Reply HouseAttribution::MakeReply() {
    // The game keeps the first reply for good, so there is none until the player has chosen.
    if (!connected || consent.TcString().empty()) return std::nullopt;

    auto query = ParseQuery(referrer);
    const std::string network = Printable(query["utm_source"]);
    Reply::value_type reply{{"ad_network", network.empty() ? "organic" : network}};
    if (query.contains("click_id")) reply["click_id"] = Printable(query["click_id"]);
    if (consent.AllowsTracking()) reply["advertising_id"] = AdvertisingId();
    return reply;
}

std::string HouseAttribution::AdvertisingId() {
    if (preferences.GetString(advertisingIdKey).empty()) {
        preferences.SetString(advertisingIdKey, RandomUuid());
        preferences.Save();
    }
    return preferences.GetString(advertisingIdKey);
}

engine::Task HouseAttribution::Post(std::string event) {
    if (!connected) co_return;
    http::Request request = auth.Authorised("POST", "/v1/events");
    request.body = event;
    // Only once: an event whose answer was lost may well have been stored.
    const auto sent = web.Send(request);
    const http::Response response = co_await sent;
    if (response.Succeeded()) co_return;

    spdlog::error("Attribution: an event was not taken: {}", WebClient::Describe(response));
    if (response.status == 503) heldBack.push_back(event);
}

}  // namespace services
