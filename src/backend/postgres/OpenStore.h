#pragma once

#include <memory>
#include <string>

#include "backend/Store.h"

namespace backend {

/// PostgreSQL for a postgresql:// url, and SQLite for a file name. Throws std::runtime_error with one line
/// that holds no password.
std::unique_ptr<Store> OpenStore(const std::string& database);

}  // namespace backend
