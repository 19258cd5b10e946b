#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "backend/postgres/PostgresConnection.h"

namespace backend {

/// A fixed number of connections that threads take in turn. One that fails is dropped, and opened anew by
/// the next query that draws its place: that is all the recovery there is to do.
class PostgresPool {
public:
    /// Opens them all now, so that the first rush of players does not wait for it.
    PostgresPool(std::string url, int size);

    PostgresConnection::Row Query(const std::string& sql, PostgresConnection::Parameters parameters);

private:
    /// Null where a connection was dropped.
    using Place = std::unique_ptr<PostgresConnection>;

    Place Take();
    void Return(Place place);

    std::string url;
    std::mutex mutex;
    std::condition_variable returned;
    std::vector<Place> idle;
};

}  // namespace backend
