/*
 * Checks what a signal does when handlers throw, join during a delivery or lose their subscriber.
 */
#include "engine/core/Signal.h"

#include "engine/EngineTest.h"

namespace engine {
namespace {

using SignalTest = EngineTest;

TEST_F(SignalTest, ADeliverySurvivesErrorsAndLeavesOutWhoeverJoinsDuringIt) {
    Signal<> signal;
    signal.Subscribe(world.Root(), [&] {
        signal.Subscribe(world.Root(), Logger("newcomer"));
        throw std::runtime_error("expected by the test");
    });
    signal.Subscribe(world.Root(), Logger("second"));

    signal.Emit();
    EXPECT_THAT(TakeLog(), ElementsAre("second"));
    signal.Emit();
    // The first handler has thrown again and added another newcomer, which has to wait as well, so
    // the word comes once.
    EXPECT_THAT(TakeLog(), ElementsAre("second", "newcomer"));
}

TEST_F(SignalTest, HandlersOfDestroyedSubscribersNeitherRunNorPileUp) {
    Signal<> signal;
    const auto calls = std::make_shared<int>(0);
    for (int count = 0; count < 10; ++count) {
        SceneObject& subscriber = AddObject("subscriber");
        signal.Subscribe(subscriber, [calls] { ++*calls; });
        subscriber.Destroy();
        RunFrames();
        signal.Emit();
    }

    EXPECT_EQ(*calls, 0);
    // One count is the test's own and one may be a handler not yet cleared away; ten kept handlers
    // would make eleven.
    EXPECT_LE(calls.use_count(), 2);
}

}  // namespace
}  // namespace engine
