/*
 * Turns an empty scene object into the player's gnome. The root carries what the physics and the
 * game rules use, while a child figure carries the drawing, its animation and the rainbow, so that
 * the looks can turn and scale without touching the body. The smash effect and the floating number
 * are not built here: their builders are handed to PlayerEngine as templates. The components are
 * added in order of need, since GnomeLook takes both the player and the body.
 */
#include "engine/drawing/ParticleEffect.h"
#include "game/play/Tags.h"
#include "game/screens/FloatingTextEngine.h"
#include "scene/looks/FloatAway.h"
#include "scene/looks/GnomeLook.h"
#include "scene/widgets/Widgets.h"
#include "scene/world/Templates.h"
#include "scene/world/Units.h"

namespace scene {
namespace {

using engine::ParticleEffect;
using game::PlayerEngine;

// The coins live for 0.8 at the least and the shards for 0.75 at the most, so no shard is cut off
// when the coins end and the whole is removed. Keep the lifetimes of the children below the
// shortest of the coins.
void BuildSmashEffect(SceneObject& effect) {
    effect.tag = game::tags::effect;
    effect.layer = layers::effects;
    // The coins outlive the rest, since the effect on this object is the one that removes the whole.
    effect.Add<ParticleEffect>(ParticleEffect::Settings{.sprites = {"coin"},
                                                        .size = FromPixels(62, 62),
                                                        .burst = 7,
                                                        .speed = {4, 9},
                                                        .direction = {200, 340},
                                                        .lifetime = {0.8F, 1},
                                                        .spin = 300,
                                                        .gravity = 5});

    // The gnome falls head first, so the tip of his hat is below the centre.
    const Vec2 hatTip(0, -0.8F);
    // Speed and direction are fixed, so the puff moves straight down, 4 * 0.2 = 0.8 in its short
    // life, while it grows from half its size to one and a quarter.
    effect.AddChild("Flash", hatTip)
        .Add<ParticleEffect>(ParticleEffect::Settings{.sprites = {"puff"},
                                                      .size = FromPixels(300, 300),
                                                      .burst = 1,
                                                      .speed = {4, 4},
                                                      .direction = {270, 270},
                                                      .lifetime = {0.2F, 0.2F},
                                                      .spin = 200,
                                                      .growth = {0.5F, 1.25F}});
    // Angles run counterclockwise from the right, with 270 pointing down. The fan reaches 105 to
    // either side of that, and its end is written as 375 and not 15 so that the range keeps
    // rising.
    effect.AddChild("Shards", hatTip)
        .Add<ParticleEffect>(ParticleEffect::Settings{.sprites = {"shard_1", "shard_2", "shard_3"},
                                                      .size = FromPixels(64, 64),
                                                      .burst = 12,
                                                      .speed = {3, 9},
                                                      .direction = {165, 375},
                                                      .lifetime = {0.5F, 0.75F},
                                                      .spin = 600,
                                                      .gravity = 12,
                                                      .growth = {1.1F, 0.6F}});
}

void BuildFloatingNumber(SceneObject& number) {
    number.tag = game::tags::effect;
    number.layer = layers::numbers;
    number.Add<engine::Text>("", theme::display);
    number.Add<game::FloatingTextEngine>();
    number.Add<FloatAway>();
}

// Returns one object that holds both the stripe and its sparkles, so the player switches them
// together. It starts switched off.
SceneObject& AddRainbow(SceneObject& figure) {
    SceneObject& rainbow = figure.AddChild("Rainbow", {0, -0.3F});
    rainbow.SetActive(false);
    // Layers add up from parent to child, so subtracting the gnome's own layer puts the rainbow on
    // the trail layer. Giving the figure in between a layer of its own would shift it.
    rainbow.layer = layers::trail - layers::gnome;
    const Vec2 size = FromPixels(190, 1250);
    // Pictures are placed by their centre, so moving this one down by half its length puts its
    // upper end at the rainbow's origin.
    AddPicture(rainbow, "rainbow", {0, -size.y / 2}, size);
    // At 45 a second, each living 0.3 to 0.5, about 18 sparkles are in the air at a time.
    rainbow.AddChild("Sparkles")
        .Add<ParticleEffect>(ParticleEffect::Settings{.sprites = {"sparkle"},
                                                      .size = FromPixels(64, 64),
                                                      .perSecond = 45,
                                                      .speed = {9, 15},
                                                      .direction = {258, 282},
                                                      .lifetime = {0.3F, 0.5F},
                                                      .spin = 300,
                                                      .growth = {1.2F, 0.5F}});
    return rainbow;
}

// The keys are the names by which clips are played, so they must match the callers' spelling.
// "sitting" has to be among them, since BuildGnome starts with it.
std::map<std::string, engine::Animator::Clip> GnomeClips() {
    return {{"sitting", {{"gnome_sit"}}},
            {"rising", {{"gnome_rise"}}},
            {"diving", {{"gnome_dive", "gnome_dive_2"}, 0.09F}},
            {"dizzy", {{"gnome_dizzy"}}},
            {"isSmashing", {{"gnome_smash"}, 0.25F}}};
}

}  // namespace

void BuildGnome(SceneObject& gnome) {
    gnome.name = "Gnome";
    gnome.tag = game::tags::player;
    gnome.layer = layers::gnome;
    // The figure below is scaled by the inverse, so its drawings keep the size that FromPixels
    // gives them, whatever this magnitude is.
    gnome.transform.scale = engine::Vec3(PlayerEngine::scaleMagnitude);
    // Hat to boots along x, and a little slimmer than the drawing.
    gnome.Add<engine::Collider>(engine::Collider::Kind::Solid, Vec2(1.2F, 0.7F)).SetEnabled(false);
    const auto& body = gnome.Add<engine::RigidBody>(engine::RigidBody::Type::Dynamic);
    auto& player = gnome.Add<PlayerEngine>();
    // These are the builders themselves, not calls to them, so no effect or number exists yet.
    player.smashPS = BuildSmashEffect;
    player.distanceText = BuildFloatingNumber;

    SceneObject& figure = gnome.AddChild("Figure");
    figure.transform.rotation = GnomeLook::uprightRotation;
    figure.transform.scale = engine::Vec3(1 / PlayerEngine::scaleMagnitude);
    // It keeps to the figure but follows the player and the body on the parent, which must
    // therefore be added first.
    figure.Add<GnomeLook>(player, body);
    figure.Add<engine::Image>("", FromPixels(255, 323));
    player.anim = figure.Add<engine::Animator>(GnomeClips(), "sitting");
    player.rainBowPS = AddRainbow(figure);
}

}  // namespace scene
