#pragma once

#include "engine/core/Signal.h"
#include "engine/core/World.h"

namespace services {

/// Emits one of a service's own signals at the start of the next frame, never inside the call that caused it.
template <class Signal, class... Arguments>
void Announce(engine::Component& service, Signal& signal, Arguments... arguments) {
    service.GetWorld().mailbox.Post([alive = service.Lifetime(), &signal, arguments...] {
        if (!alive.expired()) signal.Emit(arguments...);
    });
}

}  // namespace services
