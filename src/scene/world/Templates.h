#pragma once

#include <array>
#include <vector>

#include "engine/core/SceneObject.h"

// What a run is made of.
namespace scene {

void BuildGnome(engine::SceneObject& gnome);
/// In the order that `LevelManager::Items` expects.
std::array<engine::Template, 5> ItemTemplates();
std::vector<engine::Template> CloudTemplates();

}  // namespace scene
