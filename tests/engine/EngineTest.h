/*
 * Gives engine tests a world to build in, frames to run by hand and two ways to observe the
 * outcome. Probes turn component callbacks into names, which Watch writes to the log and On
 * answers with an action. RecordingPainter turns drawing calls into shapes, which Draw returns in
 * painting order. A test builds its objects, calls RunFrames, then compares the log or the shapes;
 * TakeLog also empties the log, so that the next stage starts afresh.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/drawing/Painter.h"

namespace engine {

using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P2(IsAt, x, y, "") {
    // The conversion to Vec2 lets a longer vector match by x and y alone.
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01F;
}

/// Keeps what it is asked to draw. Its letters are half an em wide, but for a narrow 1 and a kerned AV.
class RecordingPainter : public Painter {
public:
    struct Shape {
        std::string name;
        Vec2 centre;
        Vec2 size;
        Color tint;
    };

    std::vector<Shape> shapes;

    float Advance(char32_t character) override { return character == '1' ? 0.3F : 0.5F; }
    float Kerning(char32_t left, char32_t right) override { return left == 'A' && right == 'V' ? -0.1F : 0; }

    // Recorded as a sprite named "gradient" with the top colour; the other colour is dropped.
    void FillGradient(Vec2 size, const Affine& placement, Color top, Color) override {
        DrawSprite("gradient", size, 0, placement, top);
    }
    // The size is scaled by the placement, the position is where the placement puts its origin,
    // and the rotation is not recorded.
    void DrawSprite(std::string_view sprite, Vec2 size, float, const Affine& placement, Color tint) override {
        shapes.push_back({std::string(sprite), Vec2(placement[2]), size * ScaleOf(placement), tint});
    }
    // A whole run becomes one shape named by its letters, without their separate offsets. The cast
    // to char suits ASCII text only.
    void DrawGlyphs(std::span<const Glyph> glyphs, const GlyphStyle& style,
                    const Affine& placement) override {
        std::string letters;
        for (const Glyph& glyph : glyphs) letters += static_cast<char>(glyph.character);
        DrawSprite(letters, Vec2(style.size), 0, placement, style.tint);
    }
};

/// Reports each of its callbacks by name.
class Probe : public Component {
public:
    explicit Probe(std::function<void(const std::string& callback)> listener) : tell(std::move(listener)) {}

    void OnCreate() override { tell("create"); }
    void OnEnable() override { tell("enable"); }
    void OnStart() override { tell("start"); }
    void OnPhysicsStep() override { tell("step"); }
    void OnOverlap(SceneObject&) override { tell("overlap"); }
    void OnPointerDown() override { tell("down"); }
    void OnPointerDrag() override { tell("drag"); }
    void OnPointerUp() override { tell("up"); }
    void OnFrame() override { tell("frame"); }
    void OnLateFrame() override { tell("late"); }
    void OnPause(bool paused) override { tell(paused ? "pause" : "resume"); }

private:
    std::function<void(const std::string&)> tell;
};

/// An empty world whose frames are one physics step long, and a log of what happens in it.
class EngineTest : public testing::Test {
protected:
    SceneObject& AddObject(const std::string& name, Vec2 position = Vec2(0)) {
        return world.Root().AddChild(name, position);
    }

    /// Logs the chosen callbacks of `object` as "name callback".
    Probe& Watch(SceneObject& object, const std::vector<std::string>& callbacks) {
        // The object's name is read when a callback comes, so a later renaming shows in later
        // entries.
        return object.Add<Probe>([this, &object, callbacks](const std::string& callback) {
            if (std::ranges::count(callbacks, callback) > 0) log.push_back(object.name + " " + callback);
        });
    }

    // The action runs each time the callback comes, so one that must act once has to check that
    // itself.
    static void On(SceneObject& object, const std::string& wanted, const std::function<void()>& action) {
        object.Add<Probe>([wanted, action](const std::string& callback) {
            if (callback == wanted) action();
        });
    }

    std::function<void()> Logger(const std::string& entry) {
        return [this, entry] { log.push_back(entry); };
    }

    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    void RunFrames(int count = 1, float seconds = Clock::fixedDelta) {
        for (int frame = 0; frame < count; ++frame) world.Advance(seconds);
    }

    std::vector<RecordingPainter::Shape> Draw() {
        RecordingPainter painter;
        world.Draw(painter);
        return painter.shapes;
    }

    // Declared before the world and so destroyed after it: a probe that reports while the world is
    // torn down still finds the log alive.
    std::vector<std::string> log;
    World world;
};

}  // namespace engine
