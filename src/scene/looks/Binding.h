#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace scene {

/// Keeps a piece of the scene in step with some state: runs `refresh` late in every frame, and whenever its
/// object is shown, so that nothing stale is ever drawn.
class Binding : public engine::Component {
public:
    explicit Binding(std::function<void()> refresh) : refresh(std::move(refresh)) {}

    void OnEnable() override { refresh(); }
    void OnLateFrame() override { refresh(); }

private:
    const std::function<void()> refresh;
};

}  // namespace scene
