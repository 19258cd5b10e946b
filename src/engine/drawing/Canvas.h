#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Marks a child of the root as interface: it and all below it are laid out in canvas pixels, and are drawn
/// over the world in scene order.
class Canvas : public Component {};

}  // namespace engine
