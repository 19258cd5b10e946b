#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace services {

/// What the game needs of a marketing-attribution provider. Nothing here waits for the network.
class AttributionService {
public:
    /// Empty while the provider cannot tell yet.
    using Reply = std::optional<std::map<std::string, std::string>>;

    virtual ~AttributionService() = default;

    virtual void SetApiKey(const std::string& key) = 0;
    /// May be called again at any time.
    virtual void Connect() = 0;
    /// From now on, forwards the advertisement provider's impression reports.
    virtual void SubscribeToAdImpressions() = 0;
    /// `callback` runs later, on the frame loop.
    virtual void RequestAttribution(std::function<void(const Reply&)> callback) = 0;
    virtual void SendEvent(const std::string& name) = 0;
};

}  // namespace services
