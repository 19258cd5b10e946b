#include "backend/OpenTransport.h"

#include "backend/EmbeddedTransport.h"
#include "http/CurlTransport.h"

namespace backend {

std::unique_ptr<http::Transport> OpenTransport(const Location& location) {
    if (location.url.empty()) return std::make_unique<EmbeddedTransport>(location);
    return std::make_unique<http::CurlTransport>(location.url, location.caFile);
}

}  // namespace backend
