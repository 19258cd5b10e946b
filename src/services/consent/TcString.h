#pragma once

#include <chrono>
#include <string>

namespace services {

/// An IAB TCF v2 string that grants all the purposes that we ask for, or none.
std::string EncodeTcString(bool accepted, std::chrono::system_clock::time_point answeredAt);

}  // namespace services
