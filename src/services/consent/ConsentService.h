#pragma once

#include <string>

#include "engine/core/Signal.h"

namespace services {

/// What the game needs of a consent provider. Its events arrive on the frame loop.
class ConsentService {
public:
    enum class LogLevel { None, Error, Debug };

    virtual ~ConsentService() = default;

    /// The player's choice is known, so advertising may start.
    engine::Signal<> loaded;
    engine::Signal<std::string> error;
    engine::Signal<> screenShown;
    engine::Signal<> additionalConsentReceived;
    /// Carries the US privacy string.
    engine::Signal<std::string> usPrivacyConsentReceived;
    engine::Signal<> iabVendorConsentReceived;
    engine::Signal<> nonIabVendorConsentReceived;

    virtual void SetLogLevel(LogLevel level) = 0;
    virtual void Start(const std::string& publisherCode, bool showTrackingPrompt) = 0;
    /// The IAB TCF string, empty until the player has chosen.
    virtual std::string TcString() const = 0;
    /// Whether the player allows identifiers to be kept, and advertisements to be measured.
    virtual bool AllowsTracking() const = 0;
    virtual void ShowConsentScreen() = 0;
    virtual void ShowUsPrivacyScreen() = 0;
};

}  // namespace services
