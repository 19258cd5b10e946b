#include "services/attribution/HouseAttribution.h"

#include <spdlog/spdlog.h>

#include "engine/core/World.h"
#include "services/KeyForms.h"
#include "services/Tokens.h"
#include "services/web/PercentCoding.h"

namespace services {
namespace {

constexpr auto advertisingIdKey = "Attribution_AdvertisingId";
constexpr auto impressionName = "ad_impression";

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
    for (nlohmann::json& event : std::exchange(heldBack, {})) StartTask(Post(std::move(event)));
}

void HouseAttribution::SubscribeToAdImpressions() {
    for (const AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) {
        ads.Events(format).revenuePaid.Subscribe(*this, [this](const AdInfo& ad) {
            StartTask(Post({{"name", impressionName}, {"unit", ad.unitId}, {"revenue", ad.revenue}}));
        });
    }
}

void HouseAttribution::RequestAttribution(std::function<void(const Reply&)> callback) {
    GetWorld().mailbox.Post([callback = std::move(callback), reply = MakeReply()] { callback(reply); });
}

void HouseAttribution::SendEvent(const std::string& name) {
    StartTask(Post({{"name", name}}));
}

AttributionService::Reply HouseAttribution::MakeReply() {
    // The game keeps the first reply for good, so there is none until the player has chosen.
    if (!connected || consent.TcString().empty()) return std::nullopt;

    auto query = ParseQuery(referrer);
    const std::string network = Printable(query["utm_source"]);
    Reply::value_type reply{{"ad_network", network.empty() ? "organic" : network}};
    if (!consent.AllowsTracking()) return reply;
    if (query.contains("click_id")) reply["click_id"] = Printable(query["click_id"]);
    reply["advertising_id"] = AdvertisingId();
    return reply;
}

std::string HouseAttribution::AdvertisingId() {
    if (preferences.GetString(advertisingIdKey).empty()) {
        preferences.SetString(advertisingIdKey, RandomUuid());
        preferences.Save();
    }
    return preferences.GetString(advertisingIdKey);
}

engine::Task HouseAttribution::Post(nlohmann::json event) {
    if (!connected) co_return;
    // Asked here, since an impression that was held back may have outlived its consent.
    if (event["name"] == impressionName && !consent.AllowsTracking()) co_return;
    http::Request request = auth.Authorised("POST", "/v1/events");
    request.body = event.dump();
    // Only once: an event whose answer was lost may well have been stored.
    const auto sent = web.Send(request);
    const http::Response response = co_await sent;
    if (response.Succeeded()) co_return;

    spdlog::error("Attribution: an event was not taken: {}", WebClient::Describe(response));
    if (response.status == 429 || response.status == 503) heldBack.push_back(event);
}

}  // namespace services
