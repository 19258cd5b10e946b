#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Sits beside the `EventSystem`. While it is disabled, no button of a running game reacts.
class InputModule : public Component {};

}  // namespace engine
