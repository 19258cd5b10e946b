/*
 * Builds a run's column from the height level in the player's record, and clears it by tag.
 * GenerateLevel scatters items, then clouds, then creates the gnome and the slingshot's connection
 * to it. Both scatters draw from the world's one random generator.
 */
#include "game/play/LevelManager.h"

#include "engine/core/World.h"
#include "game/Saturating.h"
#include "game/play/PlayerEngine.h"
#include "game/play/Tags.h"
#include "game/save/CloudSaveSystem.h"
#include "game/screens/GameManager.h"

namespace game {
namespace {

constexpr int rowSpacing = 5;
constexpr float rowJitter = 0.75F;
constexpr float itemSpread = 2;

constexpr int cloudsAboveLevel = 20;
constexpr float cloudSpread = 2.5F;
constexpr float closestClouds = 3;
constexpr float furthestClouds = 10;

constexpr int stillObstacleIndex = 0;
constexpr int beeIndex = 4;
/// Of a roll from 1 to 100: up to the first is harmless, above the second is a bee.
constexpr int highestHarmlessRoll = 70;
constexpr int highestStillObstacleRoll = 90;

}  // namespace

void LevelManager::GenerateLevel() {
    const int heightLevel = CloudSaveSystem::Record().HeightLevel;
    ScatterItems(heightLevel);
    ScatterClouds(heightLevel);
    GetWorld().Instantiate(player, PlayerEngine::restPosition, PlayerEngine::faceUp);
    // The gnome starts as Frozen, so it must exist and be switched here before it can follow the
    // pouch.
    PlayerEngine::Instance()->currentState = PlayerEngine::PlayerState::OnSlingshot;
    // This comes after the gnome is made because the slingshot looks it up in OnEnable.
    slingShot->SetActive(true);
}

void LevelManager::ScatterItems(int heightLevel) {
    engine::World& world = GetWorld();
    // The counter has 64 bits because an int could overflow on the last step when the level is
    // near its maximum. Level 50 gives 11 rows, at heights 10 to 60 before the jitter.
    for (std::int64_t height = 0; height <= heightLevel; height += rowSpacing) {
        const int index = randomItemIndexFunction();
        const float dy = world.random.Range(-rowJitter, rowJitter);
        const float x = world.random.Range(-itemSpread, itemSpread);
        world.Instantiate(Items.at(index), {x, static_cast<float>(height + lowestRow) + dy, 0}, 0, &Object());
    }
}

void LevelManager::ScatterClouds(int heightLevel) {
    engine::World& world = GetWorld();
    const auto ceiling = static_cast<float>(SaturatingAdd(heightLevel, cloudsAboveLevel));
    for (float y = lowestRow; y <= ceiling; y += world.random.Range(closestClouds, furthestClouds)) {
        const int index = world.random.Range(0, static_cast<int>(clouds.size()));
        const float x = world.random.Range(-cloudSpread, cloudSpread);
        world.Instantiate(clouds.at(index), {x, y, 0}, 0, &Object());
    }
}

int LevelManager::randomItemIndexFunction() {
    engine::Random& random = GetWorld().random;
    const int roll = random.Range(1, 101);
    // Rolls 1 to 70 give one of items 1 to 3, 71 to 90 the still obstacle, and 91 to 100 the bee.
    // Without enemies the roll is still drawn, but its result is ignored.
    if (roll <= highestHarmlessRoll || GameManager::Instance()->withoutEnemies) return random.Range(1, 4);
    return roll > highestStillObstacleRoll ? beeIndex : stillObstacleIndex;
}

void LevelManager::EraseLevel() {
    for (const char* tag :
         {tags::player, tags::normalItem, tags::obstacle, tags::rareItem, tags::cloud, tags::effect}) {
        for (SceneObject* object : GetWorld().FindAllWithTag(tag)) object->Destroy();
    }
    slingShot->SetActive(false);
}

}  // namespace game
