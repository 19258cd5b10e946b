/*
 * Feeds hand-made SDL events to PointerInput and looks at the world's pointer after each frame,
 * and checks the letterbox arithmetic separately. Frame sets the order the input relies on:
 * BeginFrame, then the events, then the world's advance. Mouse and finger arrive as the same kind
 * of event and differ only in their device number.
 */
#include "platform/window/PointerInput.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/core/World.h"
#include "platform/drawing/Letterbox.h"

namespace platform {
namespace {

using engine::Vec2;

constexpr Uint32 mouse = 0;
// SDL marks the mouse events it makes up from touches with this device number.
constexpr Uint32 finger = SDL_TOUCH_MOUSEID;
constexpr Vec2 offScreen(-1);

SDL_Event Down(Uint32 device, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    return {.button = {.type = SDL_MOUSEBUTTONDOWN, .which = device, .button = button, .x = x, .y = y}};
}

// Presses and releases share one event structure, so only the type has to change.
SDL_Event Up(Uint32 device, int x, int y) {
    SDL_Event event = Down(device, x, y);
    event.type = SDL_MOUSEBUTTONUP;
    return event;
}

SDL_Event Motion(Uint32 device, int x, int y) {
    return {.motion = {.type = SDL_MOUSEMOTION, .which = device, .x = x, .y = y}};
}

SDL_Event WindowEvent(Uint8 kind) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = kind}};
}

TEST(LetterboxTest, CentresTheScreenInAnyShape) {
    const struct {
        // For 3840 by 2160 the height decides: 2160 / 1920 is 1.125, the width becomes 1215, and
        // half of the remaining 2625 is rounded down to 1312. For 270 by 1000 the width decides,
        // with a scale of 0.25 and 260 pixels left above.
        glm::ivec2 output, origin, size;
    } cases[] = {{{540, 960}, {0, 0}, {540, 960}},
                 {{3840, 2160}, {1312, 0}, {1215, 2160}},
                 {{270, 1000}, {0, 260}, {270, 480}}};
    for (const auto& example : cases) {
        const Letterbox letterbox(example.output);
        EXPECT_EQ(letterbox.origin, example.origin);
        EXPECT_EQ(letterbox.size, example.size);
        EXPECT_EQ(letterbox.ToScreen(example.origin + example.size), Vec2(1080, 1920));
    }
}

class PointerInputTest : public testing::Test {
protected:
    /// Whether the pointer is held after a frame with these events, and where it is.
    std::pair<bool, Vec2> Frame(std::initializer_list<SDL_Event> events) {
        input.BeginFrame();
        for (const SDL_Event& event : events) input.Handle(event);
        world.Advance(0);
        return {world.pointer.IsHeld(), world.pointer.Position()};
    }

    engine::World world;
    // Doubling stands in for the mapping from window to screen, so that (1, 2) comes out as (2, 4)
    // and an unmapped point is noticed.
    PointerInput input{world.pointer, [](Vec2 point) { return point * 2.0F; }};
};

TEST_F(PointerInputTest, ADragGoesOnOutsideTheWindowAndEndsWithTheFocus) {
    EXPECT_FALSE(Frame({Down(mouse, 1, 2, SDL_BUTTON_RIGHT)}).first);
    // Leaving the window does not end a drag, and the next frame without events keeps the pointer
    // where it was.
    EXPECT_EQ(Frame({Down(mouse, 1, 2), WindowEvent(SDL_WINDOWEVENT_LEAVE)}), std::pair(true, Vec2(2, 4)));
    EXPECT_EQ(Frame({}), std::pair(true, Vec2(2, 4)));
    EXPECT_EQ(Frame({Motion(mouse, -30, 5)}), std::pair(true, Vec2(-60, 10)));
    // The release may go to another window and never arrive, so losing the focus has to let go. A
    // later press works as usual.
    EXPECT_EQ(Frame({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)}), std::pair(false, Vec2(-60, 10)));
    EXPECT_TRUE(Frame({Down(mouse, 1, 2)}).first);
}

TEST_F(PointerInputTest, TheFirstToPressKeepsThePointer) {
    Frame({Down(finger, 1, 2)});
    // While the finger holds the pointer, the motion, press and release of the mouse are all
    // ignored.
    EXPECT_EQ(Frame({Motion(mouse, 9, 9), Down(mouse, 9, 9), Up(mouse, 9, 9)}), std::pair(true, Vec2(2, 4)));
}

TEST_F(PointerInputTest, OnlyAMouseInTheWindowStaysToHover) {
    // The position stays for the frame of the release, so that the world can see where it
    // happened, and is off screen from the next one on.
    EXPECT_EQ(Frame({Down(finger, 1, 2), Up(finger, 3, 4)}), std::pair(false, Vec2(6, 8)));
    EXPECT_EQ(Frame({}).second, offScreen);

    Frame({Down(mouse, 1, 2), Up(mouse, 1, 2)});
    // Leaving likewise takes effect one frame later.
    EXPECT_EQ(Frame({WindowEvent(SDL_WINDOWEVENT_LEAVE)}).second, Vec2(2, 4));
    EXPECT_EQ(Frame({}).second, offScreen);
}

}  // namespace
}  // namespace platform
