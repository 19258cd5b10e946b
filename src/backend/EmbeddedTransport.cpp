#include "backend/EmbeddedTransport.h"

#include "backend/SqliteStore.h"

namespace backend {

EmbeddedTransport::EmbeddedTransport(const Location& location)
    : caFile(location.caFile),
      api(std::make_unique<SqliteStore>(location.databaseFile), location.contentFile, location.now),
      worker([this](const http::Request& request) { return api.Handle(request); }) {}

void EmbeddedTransport::Send(http::Request request, Callback done) {
    if (request.IsRelative()) return worker.Send(std::move(request), std::move(done));

    try {
        const std::scoped_lock lock(networkMutex);
        if (!network) network.emplace("", caFile);
    } catch (const std::runtime_error& failure) {
        return done({.error = failure.what()});
    }
    network->Send(std::move(request), std::move(done));
}

}  // namespace backend
