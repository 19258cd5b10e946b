#pragma once

#include "engine/core/SceneObject.h"
#include "engine/input/Button.h"

namespace engine {

/// Finds what the pointer touches in the interface, and works the buttons. A click is a press and a release
/// on the same button. Positions are logical screen pixels.
class EventSystem : public Component {
public:
    /// The button that a tap here would click, if any.
    Button* ButtonAt(Vec2 position) const;

    /// True when the interface takes the press, be it only to block it.
    bool Press(Vec2 position);
    void Release(Vec2 position);
    void Hover(Vec2 position);

    void OnCreate() override;

private:
    /// The topmost object with an image that takes presses here.
    SceneObject* ObjectAt(Vec2 position) const;
    void DropIfDragged(Vec2 position);

    Ref<Button> hovered;
    Ref<Button> pressed;
    Vec2 pressedAt{0};
};

}  // namespace engine
