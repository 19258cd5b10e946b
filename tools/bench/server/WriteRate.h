#pragma once

#include "backend/harness/ScratchDatabase.h"

namespace bench {

/// Durable conditional writes a second.
struct WriteRate {
    /// One UPDATE a transaction, straight on the database.
    double bare = 0;
    /// Through the server, with its token check, merge and idempotency key.
    double served = 0;
};

/// Takes the two measures in turns, so that other work on the computer slows both alike.
WriteRate MeasureWriteRate(harness::ScratchDatabase::Kind kind);

}  // namespace bench
