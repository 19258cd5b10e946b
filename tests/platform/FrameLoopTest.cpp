/*
 * Checks the pacing of frames on a simulated clock, and then the real loop with a window on SDL's
 * dummy video driver. The loop tests watch the world's frame counter to see when the loop stops.
 */
#include "platform/window/FrameLoop.h"

#include <gmock/gmock.h>

#include <csignal>

#include "platform/AssetFolder.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

/// The lengths of frames at 50 a second, when each one's work takes as long as given.
std::vector<float> Pace(const std::vector<Clock::duration>& work) {
    FramePacer pacer({});
    Clock::time_point now;
    std::vector<float> lengths;
    for (const Clock::duration spent : work) {
        now += spent;
        lengths.push_back(pacer.PlanFrame(now, 50));
        // Stands in for the wait until the planned start. After work that took too long that start
        // is already past, and time must not run backwards.
        now = std::max(now, pacer.FrameStart());
    }
    return lengths;
}

TEST(FramePacerTest, FramesAreEvenWhateverTheWorkAndAStallIsNotMadeUpFor) {
    EXPECT_THAT(Pace({1ms, 19ms, 7ms, 21ms, 3ms}), testing::Each(testing::FloatNear(0.02F, 0.0003F)));
    // The stall of 504 ms becomes one frame of 0.5 s, and the following ones are full 20 ms frames
    // again, not shorter ones that catch up.
    EXPECT_THAT(Pace({504ms, 1ms, 1ms}), testing::Pointwise(testing::FloatEq(), {0.5F, 0.02F, 0.02F}));
}

TEST(FramePacerTest, ASlowerDisplaySetsThePace) {
    // Only the last of 50 frames is compared, which gives the pacer time to adapt.
    EXPECT_NEAR(Pace(std::vector<Clock::duration>(50, 20100us)).back(), 0.0201, 1e-5);
    EXPECT_NEAR(Pace(std::vector<Clock::duration>(50, 33ms)).back(), 0.033, 1e-5);
}

class FrameLoopTest : public testing::Test {
protected:
    FrameLoopTest() { folder.AddDrawing("app_icon", ""); }

    const AssetFolder folder;
    engine::World world;
};

TEST_F(FrameLoopTest, RunsUndrawnUntilDoneOrOutOfTimeAndEndsOnASignal) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Window window(folder.Open(), engine::Color(1));
    FrameLoop loop(window, world);

    loop.RunUndrawnWhile([&] { return world.clock.Frame() < 3; }, 1h);
    EXPECT_EQ(world.clock.Frame(), 3);
    // The signal arrives during the fourth frame, which is still completed before Run returns.
    world.mailbox.Post([] { std::raise(SIGTERM); });
    loop.Run();
    EXPECT_EQ(world.clock.Frame(), 4);
    // The condition never turns false, so only the time limit can end this call.
    loop.RunUndrawnWhile([] { return true; }, 1ms);
}

TEST_F(FrameLoopTest, WithoutADisplayThereIsAnErrorAndNoInvisibleWindow) {
    // The test above leaves the dummy driver in the environment, where it would hide the lack of a
    // display.
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(name);

    EXPECT_THAT([&] { Window(folder.Open(), engine::Color(1)); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
}

}  // namespace
}  // namespace platform
