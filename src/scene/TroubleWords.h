#pragma once

#include <string>

#include "services/Trouble.h"

namespace scene {

/// Trouble as the screens tell it to a player.
struct TroubleWords {
    std::string cause;
    std::string remedy;
};

TroubleWords WordsFor(const services::Trouble& trouble);

}  // namespace scene
