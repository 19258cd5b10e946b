#pragma once

#include <string>
#include <variant>
#include <vector>

namespace game {

/// One change to a field of the player's document. A number is added to the stored value, a boolean or a text
/// replaces it, and nothing leaves it alone. A key that the document lacks is ignored.
struct Modification {
    std::string key;
    std::variant<std::monostate, int, float, bool, std::string> value;
};

using Modifications = std::vector<Modification>;

}  // namespace game
