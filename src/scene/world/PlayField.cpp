/*
 * Builds the lasting part of a run under the given root: the camera with its two walls, the
 * slingshot with its bands and pouch, the level manager and the scenery. AddPlayField calls one
 * helper for each branch, then gives the level manager its item, cloud and gnome templates and the
 * slingshot. The slingshot and the background start inactive, and only the background is handed
 * back to the caller.
 */
#include "scene/world/PlayField.h"

#include "engine/drawing/Camera.h"
#include "engine/physics/RigidBody.h"
#include "game/play/CameraFollowPlayer.h"
#include "game/play/LevelManager.h"
#include "game/play/SlingShot.h"
#include "scene/looks/Binding.h"
#include "scene/looks/PullHint.h"
#include "scene/looks/Sky.h"
#include "scene/widgets/Widgets.h"
#include "scene/world/Templates.h"
#include "scene/world/Units.h"

namespace scene {
namespace {

using engine::Collider;

constexpr float wallFaceX = 2.8F;
const Vec2 forkTip(0.99F, -1.55F);
/// From the slingshot's idea of the pouch, which is the gnome's middle, to the drawn pouch and its eyelets.
const Vec2 pouchSeat(0, -0.66F);
const Vec2 pouchEyelet(0.42F, -0.52F);

void AddStaticBox(SceneObject& object, Collider::Kind kind, Vec2 size) {
    object.Add<Collider>(kind, size);
    object.Add<engine::RigidBody>(engine::RigidBody::Type::Static);
}

void AddCamera(SceneObject& root) {
    SceneObject& camera = root.AddChild("Camera");
    camera.transform.position = game::CameraFollowPlayer::startPosition;
    // FromPixels scales by this same half height, so a different value here would put the pictures
    // out of scale with the screen.
    camera.Add<engine::Camera>(cameraHalfHeight);
    camera.Add<game::CameraFollowPlayer>();

    // The walls ride with the camera, so no flight is too high for them.
    const Vec2 wallSize(4, 30);
    // Each centre lies half a wall beyond the face, at 2.8 + 4 / 2 = 4.8 to either side, so the
    // inner faces stand at -2.8 and 2.8. The walls reach 15 above and below the camera's middle,
    // while the view ends at 5.
    for (const float side : {-1.0F, 1.0F}) {
        AddStaticBox(camera.AddChild("Wall", {side * (wallFaceX + wallSize.x / 2), 0}), Collider::Kind::Solid,
                     wallSize);
    }
}

SceneObject& AddBackground(SceneObject& root) {
    SceneObject& background = root.AddChild("gameplayBackground");
    background.SetActive(false);
    background.AddChild("Sky").Add<Sky>().Object().layer = layers::sky;
    AddPicture(background, "sun", {1.7F, 0.5F}, FromPixels(360, 360)).layer = layers::clouds;
    AddPicture(background, "cloud_1", {-1.8F, 0.1F}, FromPixels(520, 260)).layer = layers::clouds;
    AddPicture(background, "cloud_2", {2.2F, 5}, FromPixels(420, 220)).layer = layers::clouds;
    AddPicture(background, "garden", {0, -5.025F}, FromPixels(1080, 760)).layer = layers::garden;
    // It belongs to the scenery, since the working slingshot switches itself off after a launch.
    AddPicture(background, "slingshot", {0, -3.685F}, FromPixels(520, 960)).layer = layers::slingshot;
    return background;
}

void AddBands(SceneObject& object, game::SlingShot& slingshot) {
    for (size_t index = 0; index < 2; ++index) {
        // Index 0 is the left band. Multiplying by `side` flips x alone, so the tip (0.99, -1.55)
        // becomes (-0.99, -1.55) there, and the eyelet is mirrored the same way.
        const Vec2 side(index == 0 ? -1 : 1, 1);
        SceneObject& tip = object.AddChild("Band");
        tip.SetPosition(engine::Vec3(forkTip * side, 0));
        tip.layer = layers::bands;
        auto& band = tip.Add<engine::LineRenderer>("band", 0.125F);
        band.points.assign(2, tip.Position());
        band.endOffset = pouchEyelet * side;
        slingshot.LRPositions[index] = tip;
        slingshot.lineRenderer[index] = band;
    }
}

SceneObject& AddSlingshot(SceneObject& root) {
    SceneObject& object = root.AddChild("Slingshot", {0, -3.7F});
    object.SetActive(false);
    AddStaticBox(object, Collider::Kind::Sensor, {3.6F, 6.4F});

    auto& slingshot = object.Add<game::SlingShot>();
    slingshot.idlePos = object.AddChild("idlePos");
    slingshot.idlePos->SetPosition({0, -2, 0});
    slingshot.center = object.AddChild("center");
    slingshot.center->SetPosition({0, -2, -10});
    slingshot.maxLineLength = 3;
    AddBands(object, slingshot);

    SceneObject& pouch = AddPicture(object, "pouch", Vec2(0), FromPixels(200, 100));
    // The gnome's layer lies between the bands and the pouch, so it is drawn inside the sling.
    pouch.layer = layers::pouch;
    // The lambda may hold the pouch by reference, because the binding is a component of that same
    // object. With `currentPos` at (0, -2) the pouch sits at (0, -2.66).
    pouch.Add<Binding>(
        [&pouch] { pouch.SetPosition(engine::Vec3(Vec2(game::SlingShot::currentPos) + pouchSeat, 0)); });

    SceneObject& hint = object.AddChild("Hint", {0.2F, 0.55F});
    hint.layer = layers::effects;
    hint.Add<PullHint>();
    hint.Add<engine::Image>("hand", FromPixels(170, 204));
    return object;
}

}  // namespace

SceneObject& AddPlayField(SceneObject& root) {
    AddCamera(root);
    auto& level = root.AddChild("Level").Add<game::LevelManager>();
    level.Items = ItemTemplates();
    level.clouds = CloudTemplates();
    level.player = BuildGnome;
    level.slingShot = AddSlingshot(root);
    return AddBackground(root);
}

}  // namespace scene
