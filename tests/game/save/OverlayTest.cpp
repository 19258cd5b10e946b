/*
 * Checks the overlay that covers and pauses the game while the network is lost. The fixture loses
 * or restores the network by changing `faultFor` and then runs the game until the overlay has
 * followed. This works only after Start, which installs the hook that consults `faultFor`. The
 * tests then look at the time scale, the pressable buttons and whatever was going on when the loss
 * began.
 */
#include "game/ads/Interstitial.h"
#include "game/save/SaveTest.h"
#include "game/screens/GameManager.h"
#include "game/startup/SystemMaster.h"

namespace {

using game::DataSyncBuffer;

class Overlay : public support::SaveTest {
protected:
    void LoseNetwork() {
        faultFor = [](Request) { return Fault::LoseRequest; };
        Game().RunUntil(
            "the overlay", [&] { return Game().IsShown("bufferCanvas"); }, 3.1F);
    }

    void FindNetwork() {
        faultFor = nullptr;
        Game().RunUntil(
            "the overlay to drop", [&] { return !Game().IsShown("bufferCanvas"); }, 4);
    }

    // A reference, so tests can set the scale as well as read it.
    float& TimeScale() { return Game().World().clock.timeScale; }
};

TEST_F(Overlay, PausesAndBlocksTheGameForAsLongAsTheNetworkIsLost) {
    Start();
    // Any scale other than 1 will do: it shows that the overlay restores what it found and does
    // not simply set 1.
    TimeScale() = 0.5F;
    LoseNetwork();
    Game().RunFor(7);
    EXPECT_FALSE(game::SystemMaster::IsUpdatedAndConnected());
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_THAT(Game().PressableButtons(), testing::IsEmpty());

    float& angle = DataSyncBuffer::Instance()->rotatingBuffer->transform.rotation;
    angle = 0;
    Game().RunFor(0.5F);
    // The buffer turns by 350 degrees a second, so half a second gives -175. It does so at time
    // scale 0, which means that it runs on real time.
    EXPECT_NEAR(angle, -175, 0.01);

    FindNetwork();
    EXPECT_TRUE(game::SystemMaster::IsUpdatedAndConnected());
    EXPECT_EQ(TimeScale(), 0.5F);
    EXPECT_TRUE(Game().CanPress("Start"));
}

TEST_F(Overlay, AReviveDuringANetworkLossWaitsForItAndThenGoesOn) {
    Start();
    StartFalling();
    game::GameManager::Instance()->CheckReviveAD();
    ASSERT_TRUE(Game().IsShown("reviveScreen"));
    LoseNetwork();

    const float height = Gnome().Object().Position().y;
    game::GameManager::Instance()->RevivePlayer();
    Game().RunFor(2);
    EXPECT_EQ(TimeScale(), 0);
    // The gnome was falling, so an unchanged height after two seconds shows that the revive did
    // not set time going under the overlay.
    EXPECT_EQ(Gnome().Object().Position().y, height);

    FindNetwork();
    EXPECT_EQ(TimeScale(), 1);
    // The save belonging to the revive went through once the network was back.
    EXPECT_EQ(Stored("RvCount"), 1);
}

TEST_F(Overlay, DropsOverAnAdvertisementThatOpenedDuringANetworkLoss) {
    content["InterFreq"] = 1;
    Start();
    LoseNetwork();
    // As the timer of the game-over screen does, which counts real time.
    game::Interstitial::Instance()->TryPlayInter();
    Game().Step();
    ASSERT_TRUE(Game().IsShown("adScreen"));

    FindNetwork();
    // With the overlay gone, something must be pressable again, or the player could not leave the
    // advertisement.
    EXPECT_THAT(Game().PressableButtons(), testing::Not(testing::IsEmpty()));
}

TEST_F(Overlay, ReportsAReferenceThatTheSceneLeftOut) {
    Game().Launch();
    DataSyncBuffer& overlay = *DataSyncBuffer::Instance();
    // The canvas stays unassigned for the second check too. The other message is then expected,
    // which fixes the order in which OnStart tests its references.
    overlay.bufferCanvas = {};
    EXPECT_THAT([&] { overlay.OnStart(); },
                testing::ThrowsMessage<std::exception>("DataSyncBuffer: bufferCanvas Unassigned!"));
    overlay.eventSystem = {};
    EXPECT_THAT([&] { overlay.OnStart(); }, testing::ThrowsMessage<std::exception>(
                                                "DataSyncBuffer: CanvasGroup/EventSystem Unassigned!"));
}

}  // namespace
