#include "backend/postgres/OpenStore.h"

#include <stdexcept>

#include "backend/SqliteStore.h"
#include "backend/postgres/PostgresStore.h"

namespace backend {
namespace {

/// A mistyped url, one without its scheme, or "host=… password=…".
bool LooksLikeAConnection(const std::string& database) {
    if (database.find(":/") != database.npos) return true;
    const bool isPath = database.starts_with('/') || database.starts_with('.');
    return !isPath && database.find_first_of("=@") != database.npos;
}

}  // namespace

std::unique_ptr<Store> OpenStore(const std::string& database) {
    if (database.starts_with("postgresql://") || database.starts_with("postgres://")) {
        return std::make_unique<PostgresStore>(database);
    }
    // Taken for a file name, it would be served from, or quoted in the error, password and all.
    if (LooksLikeAConnection(database)) {
        throw std::runtime_error(
            "the database must be a url that starts with postgresql://, or a file name (put ./ before one "
            "that holds = or @)");
    }
    return std::make_unique<SqliteStore>(database);
}

}  // namespace backend
