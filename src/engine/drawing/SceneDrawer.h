#pragma once

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/drawing/DrawContext.h"

namespace engine {

/// Draws one frame: the world through the camera, layer by layer, then the canvases in scene order.
class SceneDrawer {
public:
    SceneDrawer(World& drawnWorld, Painter& target) : world(drawnWorld), painter(target) {}

    void Draw();

private:
    struct Entry {
        int layer;
        SceneObject* object;
        Affine toScreen;
    };

    void DrawWorld();
    void Collect(SceneObject& object, const Affine& parentToScreen, int parentLayer);
    void DrawInterface(SceneObject& object, DrawContext context);

    World& world;
    Painter& painter;
    std::vector<Entry> entries;
};

}  // namespace engine
