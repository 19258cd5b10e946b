#pragma once

#include <functional>

#include "http/Request.h"
#include "http/Response.h"

namespace http {

/// The one seam between the game and the network.
class Transport {
public:
    using Callback = std::function<void(Response)>;

    virtual ~Transport() = default;

    /// Never blocks. `done` is called once, on any thread, unless the transport is destroyed first.
    virtual void Send(Request request, Callback done) = 0;
};

}  // namespace http
