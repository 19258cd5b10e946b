/*
 * Supplies the templates for what the gnome meets on his way: thorns, bees and prizes, and the
 * clouds, which are mere scenery. A template is a function that fills an empty scene object, so
 * one template can make many items. Everything that can be touched goes through MakeTouchable,
 * where the tag decides how large the sensor is.
 */
#include "engine/drawing/Animator.h"
#include "engine/physics/RigidBody.h"
#include "game/play/BeeEngine.h"
#include "game/play/Tags.h"
#include "scene/Theme.h"
#include "scene/looks/IdleMotion.h"
#include "scene/world/Templates.h"
#include "scene/world/Units.h"

namespace scene {
namespace {

using engine::RigidBody;
using engine::SceneObject;
using engine::Template;
using engine::Vec2;

const Vec2 itemSize = FromPixels(230, 230);
// The drawings have a radius of about 0.5. Both sizes err in the player's favour.
constexpr float prizeRadius = 0.56F;
// Thorns must be entered by about 0.16 beyond their drawn edge before they count, while a prize
// already counts 0.06 outside its own.
constexpr float hazardRadius = 0.34F;

void MakeTouchable(SceneObject& item, const char* tag, RigidBody::Type bodyType) {
    item.tag = tag;
    item.layer = layers::items;
    // Reads the tag that was just stored, so the assignment has to come first. The sensor is a
    // circle, so an item's rocking does not change its reach.
    const bool isHazard = item.tag == game::tags::obstacle;
    item.Add<engine::Collider>(engine::Collider::Kind::Sensor, isHazard ? hazardRadius : prizeRadius);
    item.Add<RigidBody>(bodyType);
}

Template StillItem(const char* sprite, const char* tag, IdleMotion::Settings motion) {
    // The copy holds the pointers and not the characters, so sprite and tag must outlive the
    // template, as string literals do.
    return [=](SceneObject& item) {
        item.name = sprite;
        MakeTouchable(item, tag, RigidBody::Type::Static);
        item.Add<IdleMotion>(motion);
        item.Add<engine::Image>(sprite, itemSize);
    };
}

void BuildBee(SceneObject& bee) {
    bee.name = "bee";
    bee.transform.scale = engine::Vec3(game::BeeEngine::scaleMagnitude);
    // Kinematic, unlike the static bodies of the still items, because a bee moves.
    MakeTouchable(bee, game::tags::obstacle, RigidBody::Type::Kinematic);
    bee.Add<game::BeeEngine>();

    // Its body lies below and ahead of the drawing's centre.
    SceneObject& figure = bee.AddChild("Figure", FromPixels(-14, 15) / game::BeeEngine::scaleMagnitude);
    figure.transform.scale = engine::Vec3(1 / game::BeeEngine::scaleMagnitude);
    figure.Add<engine::Image>("", itemSize);
    const std::map<std::string, engine::Animator::Clip> clips{{"flying", {{"bee_1", "bee_2"}, 0.06F}}};
    figure.Add<engine::Animator>(clips, "flying");
}

// Clouds get no collider and no body, so nothing can touch them.
Template Cloud(const char* sprite, Vec2 size) {
    return [=](SceneObject& cloud) {
        cloud.name = sprite;
        cloud.tag = game::tags::cloud;
        cloud.layer = layers::clouds;
        cloud.Add<engine::Image>(sprite, size).color = theme::cloudTint;
    };
}

}  // namespace

std::array<Template, 5> ItemTemplates() {
    const IdleMotion::Settings sway{.rock = 7, .period = 1.6F};
    // Templates carry no name until they are run, so a caller can tell them apart only by their
    // position here. Keep the order when adding one.
    return {StillItem("item_thorns", game::tags::obstacle, {.rock = 4, .period = 0.3F}),
            StillItem("item_flowerpot", game::tags::normalItem, sway),
            StillItem("item_pumpkin", game::tags::normalItem, sway),
            StillItem("item_golden", game::tags::rareItem, {.rock = 12, .period = 0.9F}), BuildBee};
}

std::vector<Template> CloudTemplates() {
    return {Cloud("cloud_1", FromPixels(520, 260)), Cloud("cloud_2", FromPixels(420, 220)),
            Cloud("cloud_3", FromPixels(620, 240))};
}

}  // namespace scene
