#pragma once

#include <stdexcept>

namespace backend {

/// The database has turned a write down, and certainly kept none of it. After any other failure, such as a
/// lost connection, the write may have been applied.
struct Rejection : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace backend
