/*
 * Tests what ends up on the screen: each test builds objects, runs frames where time matters, and
 * compares the shapes that Draw records. Recorded positions and sizes are in pixels, with y
 * downward and the middle of the view at (540, 960), so a point one unit above the middle is at y
 * = 768.
 */
#include "engine/EngineTest.h"
#include "engine/drawing/Animator.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Canvas.h"
#include "engine/drawing/LineRenderer.h"
#include "engine/drawing/ParticleEffect.h"
#include "engine/drawing/Text.h"
#include "engine/input/CanvasGroup.h"

namespace engine {
namespace {

using testing::_;
using testing::FieldsAre;

/// The camera shows 192 pixels to a unit.
class DrawingTest : public EngineTest {
protected:
    static SceneObject& AddSprite(SceneObject& parent, const std::string& name, Vec2 position = Vec2(0)) {
        return parent.AddChild(name, position).Add<Image>(name, Vec2(1)).Object();
    }

    std::vector<std::string> DrawnNames() {
        std::vector<std::string> names;
        for (const auto& shape : Draw()) names.push_back(shape.name);
        return names;
    }

    SceneObject& root = world.Root();
    SceneObject& canvas = AddObject("canvas").Add<Canvas>().Object();
    Camera& camera = AddObject("camera").Add<Camera>(5);
};

TEST_F(DrawingTest, TheWorldGoesByLayerAndTheInterfaceOverIt) {
    AddSprite(AddSprite(canvas, "panel"), "icon");
    SceneObject& front = AddSprite(root, "front");
    front.layer = 2;
    // A layer adds to its parent's: 2 - 1 = 1 puts the shadow over the sprites on layer 0 and
    // under its parent on 2.
    AddSprite(front, "shadow").layer = -1;
    AddSprite(root, "first");
    AddSprite(root, "second");

    EXPECT_THAT(DrawnNames(), ElementsAre("first", "second", "shadow", "front", "panel", "icon"));
}

TEST_F(DrawingTest, NothingUnseenIsDrawn) {
    // The view ends 5 units above its middle. A sprite one unit high reaches down to 4.95 from
    // 5.45, but only to 5.05 from 5.55; turned by 45 degrees, its corner reaches 4.84.
    AddSprite(root, "peeking", {0, 5.45F});
    AddSprite(root, "above", {0, 5.55F});
    AddSprite(root, "corner peeking", {0, 5.55F}).transform.rotation = 45;
    AddSprite(root, "inactive").SetActive(false);
    canvas.Add<CanvasGroup>().alpha = 0;
    AddSprite(canvas, "faded");

    EXPECT_THAT(DrawnNames(), ElementsAre("peeking", "corner peeking"));
}

TEST_F(DrawingTest, TheCameraDrawsAndPointsThroughTheSameView) {
    camera.Object().SetPosition({0, 100, -10});
    AddSprite(root, "sprite", {1, 102});

    EXPECT_THAT(Draw(), ElementsAre(FieldsAre("sprite", IsAt(732, 576), IsAt(192, 192), _)));
    EXPECT_EQ(camera.ScreenToWorld({732, 576, 10}), Vec3(1, 102, 0));
}

TEST_F(DrawingTest, ALineJoinsWorldPointsWhereverItsObjectIs) {
    AddObject("line", {2, 2}).Add<LineRenderer>("band", 0.5F).points = {{0, 0, 0}, {0, 2, 0}};

    // The line is centred between its points, at (0, 1), which is y = 960 - 192. Its 2 units of
    // length give 384 and its width of 0.5 gives 96.
    EXPECT_THAT(Draw(), ElementsAre(FieldsAre("band", IsAt(540, 768), IsAt(384, 96), _)));
}

TEST_F(DrawingTest, ATextFollowsItsChangesShrinksToFitAndFadesWithItsSprites) {
    canvas.Add<CanvasGroup>().alpha = 0.5F;
    Text& text = canvas.AddChild("text").Add<Text>("old", TextStyle{.size = 100, .fitWidth = 100});
    EXPECT_THAT(DrawnNames(), ElementsAre("old"));

    text.SetText(R"(25<sprite name="Coin">)");
    text.opacity = 0.5F;
    const Color faded(1, 1, 1, 0.25F);
    // At size 100, two digits and a square coin need 50 + 50 + 100 = 200, so the size halves to
    // fit 100. The line then spans 490 to 590, with the coin centred at 565; the digits are
    // recorded at the text's origin. Opacity and group alpha multiply to 0.25.
    EXPECT_THAT(Draw(), ElementsAre(FieldsAre("25", IsAt(540, 960), IsAt(50, 50), faded),
                                    FieldsAre("coin", IsAt(565, 960), IsAt(50, 50), faded)));
}

TEST_F(DrawingTest, ATriggerPlaysItsClipOnceOverTheLoop) {
    const std::map<std::string, Animator::Clip> clips{{"fly", {{"a", "b"}, 0.1F}},
                                                      {"hit", {{"X", "Y"}, 0.1F}}};
    auto& animator = AddSprite(root, "").Add<Animator>(clips, "fly");
    std::string shown = DrawnNames().at(0);
    for (int frame = 0; frame < 8; ++frame) {
        if (frame == 4) animator.SetTrigger("hit");
        RunFrames(1, 0.06F);
        shown += DrawnNames().at(0);
    }

    // Pictures last 0.1 s and frames 0.06 s, so "fly" shows a, a, b, b, a from 0 to 0.24 s. "hit"
    // starts from 0 and shows X, Y, Y at 0.06, 0.12 and 0.18 s; at 0.24 s it is over and the loop
    // returns.
    EXPECT_EQ(shown, "aabbaXYYa");
}

TEST_F(DrawingTest, ABurstFliesFallsAndDestroysItsObjectWhenSpent) {
    const Ref<SceneObject> burst = AddObject("burst");
    burst->Add<ParticleEffect>(ParticleEffect::Settings{
        .sprites = {"shard"}, .burst = 3, .speed = {2, 2}, .direction = {0, 0}, .gravity = 8});

    RunFrames(25);
    // After 25 frames of 0.02 s, each particle has flown 2 * 0.5 = 1 unit right and fallen 8 * 0.5
    // * 0.5 / 2 = 1 unit.
    EXPECT_THAT(Draw(),
                testing::AllOf(testing::SizeIs(3), testing::Each(FieldsAre(_, IsAt(732, 1152), _, _))));
    RunFrames(26);
    EXPECT_FALSE(burst);
    EXPECT_EQ(world.random.Range(0, 1 << 30), Random(0).Range(0, 1 << 30)) << "looks must not affect play";
}

TEST_F(DrawingTest, AStreamKeepsItsRateWithLessThanAParticleAFrame) {
    AddObject("stream").Add<ParticleEffect>(ParticleEffect::Settings{.sprites = {"puff"}, .perSecond = 10});

    // Each frame is due only 0.2 of a particle, so the fraction must carry over. About 30 are
    // released in 3.04 s, of which the older ones have already gone.
    RunFrames(152);

    EXPECT_EQ(Draw().size(), 10);
}

}  // namespace
}  // namespace engine
