#pragma once

#include <string>
#include <vector>

#include "services/ads/AdService.h"

namespace game {

/// Unit ids from the game content, which may be replaced by a shorter or an empty list at any time.
using UnitList = std::vector<std::string>;

/// One format of the advertisement service, asked by position in a unit list. A position beyond the list
/// wraps round, and an empty list is never ready and never requested.
class AdChannel {
public:
    AdChannel(services::AdService& service, services::AdFormat format) : service(service), format(format) {}

    /// Null for an empty list.
    static const std::string* UnitAt(const UnitList& units, int index);
    static int IndexAfter(const UnitList& units, int index);

    void Load(const UnitList& units, int index = 0) const;
    bool IsReady(const UnitList& units, int index = 0) const;
    /// As `IsReady`, but an answer of no also requests the unit.
    bool IsReadyElseLoad(const UnitList& units, int index = 0) const;
    void Show(const UnitList& units, int index = 0) const;

    template <class Subscriber>
    void On(services::AdEvents::Event services::AdEvents::*event, Subscriber& subscriber,
            void (Subscriber::*handler)()) const {
        (service.Events(format).*event)
            .Subscribe(subscriber,
                       [&subscriber, handler](const services::AdInfo&) { (subscriber.*handler)(); });
    }

private:
    services::AdService& service;
    const services::AdFormat format;
};

}  // namespace game
