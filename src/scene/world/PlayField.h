#pragma once

#include "engine/core/SceneObject.h"

namespace scene {

/// Adds the camera, the walls, the slingshot and the level manager. Returns the background of a run,
/// inactive.
engine::SceneObject& AddPlayField(engine::SceneObject& root);

}  // namespace scene
