/*
 * Checks when tasks, delayed calls and mailbox posts run, and what ends them. Two small
 * coroutines, one acting once after a wait and one acting in every frame, are started on a
 * component; the tests then step the world frame by frame and read the log. A default frame lasts
 * 0.02 seconds, and the waits below are chosen to end between frames.
 */
#include <thread>

#include "engine/EngineTest.h"
#include "engine/tasks/Promise.h"
#include "engine/tasks/Waits.h"

namespace engine {
namespace {

// Both arguments are taken by value so that they live in the coroutine's own frame; references to
// temporaries would dangle once it is suspended.
template <class Awaitable>
Task After(Awaitable wait, std::function<void()> action) {
    co_await wait;
    action();
}

Task EveryFrame(std::function<void()> action) {
    while (true) {
        action();
        co_await NextFrame();
    }
}

class TaskTest : public EngineTest {
protected:
    SceneObject& object = AddObject("owner");
    Component& owner = object.Add<Component>();
};

TEST_F(TaskTest, TheFirstStepRunsInsideTheCallAndTheNextInTheNextFrame) {
    owner.StartTask(After(Until([] { return true; }), Logger("already true")));
    EXPECT_THAT(TakeLog(), ElementsAre("already true"));

    world.mailbox.Post([&] { owner.StartTask(EveryFrame(Logger("step"))); });
    RunFrames(3);
    EXPECT_EQ(log.size(), 3);
}

TEST_F(TaskTest, ScaledWaitsFollowTheTimeScaleAndRealOnesDoNot) {
    owner.StartTask(After(Seconds(0.09F), Logger("scaled")));
    owner.StartTask(After(RealSeconds(0.09F), Logger("real")));
    owner.Invoke(Logger("invoked"), 0.09F);

    world.clock.timeScale = 0;
    RunFrames(4);
    EXPECT_THAT(log, IsEmpty());
    RunFrames();
    // Real time has reached 5 x 0.02 = 0.1 seconds, past 0.09, while scaled time has not moved. At
    // double speed a frame adds 0.04, so the scaled waits end in the third one, at 0.12.
    EXPECT_THAT(TakeLog(), ElementsAre("real"));

    world.clock.timeScale = 2;
    RunFrames(2);
    EXPECT_THAT(log, IsEmpty());
    RunFrames();
    EXPECT_THAT(log, ElementsAre("scaled", "invoked"));
}

TEST_F(TaskTest, TwoTasksCannotBothPassOneFlag) {
    bool busy = true;
    for (const char* name : {"first", "second"}) {
        owner.StartTask(After(Until([&] { return !busy; }), [&, name] {
            // Set as soon as the wait ends, before the other task's condition is looked at again.
            // If all conditions were tested first, both tasks would pass.
            busy = true;
            log.emplace_back(name);
        }));
    }

    for (const char* expected : {"first", "second"}) {
        busy = false;
        RunFrames(2);
        EXPECT_THAT(TakeLog(), ElementsAre(expected));
    }
}

TEST_F(TaskTest, ATaskMayStopItselfAndOthersAndStartMore) {
    owner.StartTask(EveryFrame([&] {
        // The first step runs inside StartTask, still in frame 0, when the victim has not been
        // started yet.
        if (world.clock.Frame() == 0) return;
        owner.StopAllTasks();
        for (int count = 0; count < 20; ++count) owner.StartTask(After(NextFrame(), Logger("new")));
    }));
    const TaskHandle victim = owner.StartTask(After(NextFrame(), Logger("victim")));

    RunFrames();
    EXPECT_FALSE(victim.IsRunning());
    EXPECT_THAT(log, IsEmpty());
    RunFrames(2);
    EXPECT_EQ(log, std::vector<std::string>(20, "new"));
}

TEST_F(TaskTest, ATaskThatIsAwaitedReleasesItsWaiterHoweverItEnds) {
    const auto fail = []() -> bool { throw std::runtime_error("expected by the test"); };
    const TaskHandle stopped = owner.StartTask(After(Seconds(9), Logger("never")));
    const TaskHandle finished = owner.StartTask(After(NextFrame(), Logger("finished")));
    const TaskHandle failed = owner.StartTask(After(NextFrame(), fail));
    // The condition is first tested inside StartTask, so the frame check puts off the throw until
    // the task is really waiting.
    const TaskHandle failedWaiting =
        owner.StartTask(After(Until([&] { return world.clock.Frame() > 0 && fail(); }), Logger("never")));
    for (const TaskHandle& handle : {stopped, finished, failed, failedWaiting}) {
        owner.StartTask(After(handle, Logger("released")));
    }
    EXPECT_THAT(log, IsEmpty());

    stopped.Stop();
    RunFrames();

    // No waiter runs inside Stop itself, or a release would come before "finished".
    EXPECT_THAT(log, ElementsAre("finished", "released", "released", "released", "released"));
}

TEST_F(TaskTest, DeactivatingStopsTasksForGoodButNotInvocations) {
    owner.StartTask(After(NextFrame(), Logger("task")));
    owner.Invoke(Logger("invoked"), 0);

    object.SetActive(false);
    owner.StartTask(EveryFrame(Logger("begun while inactive")));
    RunFrames();
    object.SetActive(true);
    RunFrames();

    // Even a delay of zero waits for a frame, and a task begun while inactive does not take its
    // first step.
    EXPECT_THAT(log, ElementsAre("invoked"));
}

TEST_F(TaskTest, DestroyingCancelsInvocationsAndFreesWhatTasksHold) {
    const auto held = std::make_shared<int>();
    Component& below = object.AddChild("child").Add<Component>();
    below.StartTask(EveryFrame([held] {}));
    below.Invoke(Logger("invoked"), 0.05F);

    object.Destroy();
    RunFrames(5);

    EXPECT_THAT(log, IsEmpty());
    // Only the test's own pointer is left, so the endless coroutine and the lambda it held are
    // gone.
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(TaskTest, AResultFromAnotherThreadArrivesOnlyOnTheFrameLoop) {
    const Promise<std::string> promise(world.mailbox);
    const Async<std::string> result = promise.GetAsync();
    owner.StartTask(After(result, [&] { log.push_back(result.Value()); }));

    std::thread([promise] { promise.Complete("answer"); }).join();
    // The thread has already ended, so this is not a matter of timing: the result waits in the
    // mailbox for the frame loop.
    EXPECT_FALSE(result.IsDone());
    RunFrames();

    EXPECT_THAT(log, ElementsAre("answer"));
}

TEST_F(TaskTest, WhatACompletionPostsWaitsForTheNextFrame) {
    world.mailbox.Post([&] { world.mailbox.Post(Logger("second")); });

    RunFrames();
    // Otherwise a handler that keeps posting itself would never let the frame end.
    EXPECT_THAT(log, IsEmpty());
    RunFrames();
    EXPECT_THAT(log, ElementsAre("second"));
}

}  // namespace
}  // namespace engine
