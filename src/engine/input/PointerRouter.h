#pragma once

#include "engine/core/SceneObject.h"

namespace engine {

/// Hands each press to the interface or, when that does not take it, to the collider under it. The object
/// that was pressed gets the drags and the release wherever the pointer goes.
class PointerRouter {
public:
    explicit PointerRouter(World& owner) : world(owner) {}

    void Route();

private:
    void Press(Vec2 position);
    void Release(Vec2 position);
    void TellPressedObject(void (Component::*callback)());

    World& world;
    Ref<SceneObject> pressedObject;
};

}  // namespace engine
