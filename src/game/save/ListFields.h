#pragma once

#include <string>
#include <vector>

#include "services/cloud/Snapshot.h"

// Lists in documents may have been edited by hand, so their elements are converted where that makes sense.
// What cannot be converted throws.
namespace game {

/// Numbers round to the nearest integer, texts are parsed, booleans give 1 or 0, and null gives 0.
std::vector<int> ReadIntList(const services::Snapshot& snapshot, const std::string& field);
/// Numbers are true unless 0, texts must read true or false, and null gives false.
std::vector<bool> ReadBoolList(const services::Snapshot& snapshot, const std::string& field);
/// Anything but null gives its text form.
std::vector<std::string> ReadTextList(const services::Snapshot& snapshot, const std::string& field);

}  // namespace game
