#pragma once

#include "engine/core/Component.h"

namespace scene {

/// Mimes the pull with the image that follows it, while the gnome waits on the slingshot and nothing is
/// pressed.
class PullHint : public engine::Component {
public:
    void OnEnable() override { idle = 0; }
    void OnFrame() override;
    void OnDraw(engine::DrawContext& context) override;

private:
    float idle = 0;
};

}  // namespace scene
