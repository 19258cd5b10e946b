#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Lets the images on its object and below take presses. While it is disabled, presses pass through them.
class Raycaster : public Component {};

}  // namespace engine
