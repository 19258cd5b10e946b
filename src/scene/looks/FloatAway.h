#pragma once

#include "engine/core/Component.h"

namespace scene {

/// Floats the text on its object up the screen and fades it. It keeps up with the camera, which would
/// otherwise leave it behind before it could be read.
class FloatAway : public engine::Component {
public:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    float heightOverCamera = 0;
    float age = 0;
};

}  // namespace scene
