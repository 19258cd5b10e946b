#include "backend/postgres/OpenStore.h"

#include <stdexcept>

#include "backend/SqliteStore.h"
#include "backend/postgres/PostgresStore.h"

namespace backend {

std::unique_ptr<Store> OpenStore(const std::string& database) {
    if (database.starts_with("postgresql://") || database.starts_with("postgres://")) {
        return std::make_unique<PostgresStore>(database);
    }
    // Taken for a file name, a mistyped url would be quoted in the error, password and all.
    if (database.find(":/") != database.npos) {
        throw std::runtime_error("the database must be a file name or a url that starts with postgresql://");
    }
    return std::make_unique<SqliteStore>(database);
}

}  // namespace backend
