#pragma once

#include "backend/harness/ScratchDatabase.h"

namespace bench {

struct CrowdResult {
    int asked = 0;
    int served = 0;
    double medianMilliseconds = 0;
    double p99Milliseconds = 0;
    /// The most memory that the server has held.
    double peakMebibytes = 0;
};

/// 1,000 players stay connected over HTTPS and ask twice a second, loading and saving in turn.
CrowdResult MeasureCrowd(harness::ScratchDatabase::Kind kind);

}  // namespace bench
