/*
 * Walks the scene twice. World objects are collected with their layer and matrix, sorted, then
 * drawn; canvases are drawn straight from the recursion, after the world and so over it. An
 * inactive object ends the walk for all below it.
 */
#include "engine/drawing/SceneDrawer.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Canvas.h"
#include "engine/drawing/Screen.h"

namespace engine {
namespace {

void DrawComponents(SceneObject& object, DrawContext& context) {
    // Components share one context, so a tint or scale set by one reaches those notified after it.
    object.Notify([&](Component& component) { component.OnDraw(context); });
}

}  // namespace

void SceneDrawer::Draw() {
    if (world.camera) DrawWorld();
    const Affine canvasToScreen = MakeAffine(screen::FromCanvas(Vec2(0)), 0, {1, -1});
    for (const auto& child : world.Root().Children()) {
        if (child->Get<Canvas>()) DrawInterface(*child, {painter, canvasToScreen, 1});
    }
}

void SceneDrawer::DrawWorld() {
    const Affine worldToScreen = world.camera->DrawnView();
    for (const auto& child : world.Root().Children()) {
        if (!child->Get<Canvas>()) Collect(*child, worldToScreen, 0);
    }
    // Stable, so that equal layers keep scene order, with parents before their children.
    std::ranges::stable_sort(entries, {}, &Entry::layer);
    for (const Entry& entry : entries) {
        DrawContext context{painter, entry.toScreen, world.camera->PixelsPerUnit()};
        DrawComponents(*entry.object, context);
    }
}

void SceneDrawer::Collect(SceneObject& object, const Affine& parentToScreen, int parentLayer) {
    if (!object.IsActive()) return;
    // Layers add up: a child of layer -1 under a parent at 2 gets 1 and is drawn before it.
    const Entry entry{parentLayer + object.layer, &object, parentToScreen * object.transform.DrawnMatrix()};
    entries.push_back(entry);
    for (const auto& child : object.Children()) Collect(*child, entry.toScreen, entry.layer);
}

// The context is a copy, so children inherit what is changed here and siblings do not.
void SceneDrawer::DrawInterface(SceneObject& object, DrawContext context) {
    if (!object.IsActive()) return;
    context.toScreen *= object.transform.DrawnMatrix();
    DrawComponents(object, context);
    for (const auto& child : object.Children()) DrawInterface(*child, context);
}

}  // namespace engine
