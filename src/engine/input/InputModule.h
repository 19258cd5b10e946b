#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Sits beside the `EventSystem`. While it is disabled, no button reacts.
class InputModule : public Component {};

}  // namespace engine
