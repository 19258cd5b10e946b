#include "backend/postgres/PostgresPool.h"

namespace backend {

PostgresConnection::Row PostgresPool::Query(const std::string& sql,
                                            PostgresConnection::Parameters parameters) {
    auto connection = TakeIdle();
    if (!connection || connection->WasClosed()) connection = std::make_unique<PostgresConnection>(url);
    PostgresConnection::Row row = connection->Query(sql, parameters);

    const std::scoped_lock lock(mutex);
    idle.push_back(std::move(connection));
    return row;
}

std::unique_ptr<PostgresConnection> PostgresPool::TakeIdle() {
    const std::scoped_lock lock(mutex);
    if (idle.empty()) return nullptr;

    auto connection = std::move(idle.back());
    idle.pop_back();
    return connection;
}

}  // namespace backend
