#pragma once

#include <array>

#include "engine/drawing/LineRenderer.h"
#include "game/EngineNames.h"

namespace game {

/// The pouch follows a drag that began on the slingshot, and the gnome follows the pouch. The release judges
/// the gnome, not the pouch, so a flick too quick for it to follow snaps back.
class SlingShot : public Component {
public:
    /// The pouch.
    static inline Vec3 currentPos{0};

    /// The two bands, each from its fork tip (point 0) to the pouch (point 1).
    std::array<Ref<engine::LineRenderer>, 2> lineRenderer;
    std::array<Ref<SceneObject>, 2> LRPositions;
    /// The pull is limited about this point in all three dimensions, so it must lie at the pointer's depth.
    Ref<SceneObject> center;
    Ref<SceneObject> idlePos;
    float maxLineLength = 0;

    void OnEnable() override;
    void OnStart() override;
    void OnPointerDown() override { UpdatePosition(); }
    void OnPointerDrag() override { UpdatePosition(); }
    void OnPointerUp() override;

private:
    void ResetLines();
    void SetLines(Vec2 position);
    void UpdatePosition();
    static Vec3 ClampBoundary(Vec3 vector);
    void Launch();
    void SetOffOnShoot();

    Ref<SceneObject> player;
};

}  // namespace game
