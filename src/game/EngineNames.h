#pragma once

#include "engine/core/SceneObject.h"
#include "engine/tasks/Waits.h"

// The engine's everyday words, so that the rules read without a prefix on every line.
namespace game {

using engine::Component;
using engine::NextFrame;
using engine::RealSeconds;
using engine::Ref;
using engine::SceneObject;
using engine::Seconds;
using engine::Task;
using engine::TaskHandle;
using engine::Template;
using engine::Until;
using engine::Vec2;
using engine::Vec3;

}  // namespace game
