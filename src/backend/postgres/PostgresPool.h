#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "backend/postgres/PostgresConnection.h"

namespace backend {

/// Runs each query on a connection of its own, opening one when none is idle, so there are never more than
/// there are callers at once. A connection that fails is dropped: that is all the recovery there is to do.
class PostgresPool {
public:
    explicit PostgresPool(std::string url) : url(std::move(url)) {}

    PostgresConnection::Row Query(const std::string& sql, PostgresConnection::Parameters parameters);

private:
    std::unique_ptr<PostgresConnection> TakeIdle();

    std::string url;
    std::mutex mutex;
    std::vector<std::unique_ptr<PostgresConnection>> idle;
};

}  // namespace backend
