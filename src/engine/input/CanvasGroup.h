#pragma once

#include "engine/core/Component.h"
#include "engine/drawing/DrawContext.h"

namespace engine {

/// Switches that hold for its object and everything below it.
class CanvasGroup : public Component {
public:
    /// When false, buttons do not react.
    bool interactable = true;
    /// When false, presses pass through.
    bool blocksRaycasts = true;
    float alpha = 1;

    void OnDraw(DrawContext& context) override { context.tint.a *= alpha; }
};

}  // namespace engine
