#include "backend/postgres/PostgresPool.h"

#include <stdexcept>

namespace backend {
namespace {

constexpr std::chrono::seconds longestWait{5};

}  // namespace

PostgresPool::PostgresPool(std::string database, int size) : url(std::move(database)) {
    for (int count = 0; count < size; ++count) idle.push_back(std::make_unique<PostgresConnection>(url));
}

PostgresConnection::Row PostgresPool::Query(const std::string& sql,
                                            PostgresConnection::Parameters parameters) {
    Place connection = Take();
    try {
        if (!connection || connection->WasClosed()) connection = std::make_unique<PostgresConnection>(url);
        PostgresConnection::Row row = connection->Query(sql, parameters);
        Return(std::move(connection));
        return row;
    } catch (...) {
        Return(nullptr);
        throw;
    }
}

PostgresPool::Place PostgresPool::Take() {
    std::unique_lock lock(mutex);
    if (!returned.wait_for(lock, longestWait, [this] { return !idle.empty(); })) {
        throw std::runtime_error("every connection to PostgreSQL is busy");
    }
    Place place = std::move(idle.back());
    idle.pop_back();
    return place;
}

void PostgresPool::Return(Place place) {
    {
        const std::scoped_lock lock(mutex);
        idle.push_back(std::move(place));
    }
    returned.notify_one();
}

}  // namespace backend
