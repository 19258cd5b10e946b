#pragma once

#include "engine/core/Component.h"

namespace scene {

/// Fills the screen behind a run, in a blue that deepens with the camera's height.
class Sky : public engine::Component {
public:
    void OnDraw(engine::DrawContext& context) override;
};

}  // namespace scene
