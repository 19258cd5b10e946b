#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Guarded.h"
#include "engine/core/Ref.h"

namespace engine {

/// A notification. Handlers run in the order of subscription, each only while its subscriber lives.
template <class... Arguments>
class Signal {
public:
    void Subscribe(const Referable& subscriber, std::function<void(Arguments...)> handler) {
        std::erase_if(subscriptions, [](const Subscription& old) { return old.subscriber.expired(); });
        subscriptions.push_back({subscriber.Lifetime(), std::move(handler)});
    }

    void Emit(Arguments... arguments) const {
        // A copy, so that a handler subscribed during this delivery takes no part in it.
        const auto current = subscriptions;
        for (const auto& subscription : current) {
            if (!subscription.subscriber.expired()) Guarded([&] { subscription.handler(arguments...); });
        }
    }

private:
    struct Subscription {
        std::weak_ptr<void> subscriber;
        std::function<void(Arguments...)> handler;
    };

    std::vector<Subscription> subscriptions;
};

}  // namespace engine
