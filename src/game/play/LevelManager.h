#pragma once

#include <array>
#include <vector>

#include "game/SingleInstance.h"

namespace game {

/// Builds the column of a run and tears it down. A seed's level depends on the order of the draws here.
class LevelManager : public SingleInstance<LevelManager> {
public:
    /// The height of the lowest row of items, from which the height text counts.
    static constexpr int lowestRow = 10;

    /// 0 is the still obstacle, 1 to 3 are to be smashed, and 4 is the bee.
    std::array<Template, 5> Items;
    std::vector<Template> clouds;
    Ref<SceneObject> slingShot;
    Template player;

    void GenerateLevel();
    int randomItemIndexFunction();
    void EraseLevel();

private:
    void ScatterItems(int heightLevel);
    void ScatterClouds(int heightLevel);
};

}  // namespace game
