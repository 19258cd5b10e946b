#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"

namespace autoplay {

/// Which button the player fancies on each screen. It leans to whichever has had less than its share of
/// turns, so that a handful of runs visits every screen, whatever the seed.
class Habits {
public:
    explicit Habits(std::uint32_t seed);

    /// Empty for a screen that can only be waited out. The button need not be on show yet, or ever.
    std::optional<std::string> Choose(const std::string& screen);

private:
    struct Choice {
        std::string button;
        float share;
        float turns = 0;
    };

    engine::Random random;
    std::map<std::string, std::vector<Choice>> choices;
};

}  // namespace autoplay
