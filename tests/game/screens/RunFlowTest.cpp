/*
 * Plays whole runs, from the start button through the flight to the game over and back to the
 * menu. The tests mix real button presses with direct calls to the manager, which stand for calls
 * that come twice or too late. They then check the stored balance, the screens and the time scale,
 * which is 0 while a panel holds the run. Offers appear once their advertisement has been set up
 * with `Advertise`, so a test without that call sees the plain flow.
 */
#include "game/ads/AdsInitializer.h"
#include "game/play/PlayTest.h"

namespace {

using RunFlow = support::PlayTest;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

TEST_F(RunFlow, TheManualPausesTheFirstRunOfAnInstallOnly) {
    StartAtMenu();
    Game().Press("Start");
    EXPECT_TRUE(Game().IsShown("firstInGameManual"));
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_FALSE(Game().CanPress("Pause"));
    Game().Press("CloseManual");
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_TRUE(Game().CanPress("Pause"));

    StartAtMenu();
    Game().Press("Start");
    EXPECT_FALSE(Game().IsShown("firstInGameManual"));
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(RunFlow, ARunStartsOnceAndPaysOnceAndALateReviveDoesNothing) {
    StartAtMenu();
    StartEmptyFall();
    // A second start during a run must not create another player.
    Manager().StartGameButtonPressed();
    EXPECT_EQ(Game().World().FindAllWithTag("Player").size(), 1);
    EXPECT_TRUE(Game().IsShown("gameplayBackground"));

    // The golden hit earns 150 and the thorns end the run. The further `GameOver` must not pay
    // again, and the revive that follows must neither count in `RvCount` nor restart time.
    Hit(Golden);
    Hit(Thorns);
    Manager().GameOver();
    Manager().RevivePlayer();
    FinishSaving();
    EXPECT_EQ(Stored("TotalCurrency"), 150);
    EXPECT_EQ(Stored("RvCount"), 0);
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_FALSE(Game().IsShown("gamePlayUI"));

    Game().Press("BackToMenu");
    EXPECT_EQ(TimeScale(), 1);
    // A pumpkin is worth 30, so the balance goes from 150 to 180. This shows that the next run
    // pays as usual after the calls that were ignored.
    PlayRunSmashing(Pumpkin);
    FinishSaving();
    EXPECT_EQ(Stored("TotalCurrency"), 180);
}

TEST_F(RunFlow, EachOfferCanBeDeclinedAfterThreeSecondsAndTheCoinsAreKept) {
    Advertise("Rewarded_Revive");
    Advertise("Rewarded_Triple");
    StartAtMenu();
    // Each run earns 30 and turns down both offers, so the balances show that the coins are paid
    // once per run whichever offers were made.
    for (const int balance : {30, 60}) {
        PlayRunSmashing(Pumpkin);
        EXPECT_TRUE(Game().CanPress("Revive"));
        EXPECT_EQ(TimeScale(), 0);
        // Time stands still on this screen, so the three seconds must be counted in real time or
        // the button would never come.
        EXPECT_NEAR(SecondsUntil([&] { return Game().CanPress("DeclineRevive"); }), 3, 0.04);
        Game().Press("DeclineRevive");
        EXPECT_NEAR(SecondsUntil([&] { return Game().CanPress("DeclineTriple"); }), 3, 0.04);
        EXPECT_TRUE(Game().CanPress("Triple"));
        EXPECT_FALSE(Game().IsShown("BackToMenu"));
        Game().Press("DeclineTriple");
        EXPECT_EQ(Stored("TotalCurrency"), balance);
    }
}

TEST_F(RunFlow, ARunWithoutCoinsGetsNoTripleOffer) {
    Advertise("Rewarded_Triple");
    StartAtMenu();
    StartEmptyFall();
    Hit(Thorns);
    EXPECT_FALSE(Game().IsShown("Triple"));
    EXPECT_TRUE(Game().IsShown("BackToMenu"));
}

TEST_F(RunFlow, AQuickTripleCancelsTheDeclineButtonAndTheInterstitial) {
    Advertise("Rewarded_Triple");
    Advertise("Inter");
    // With a frequency of 1 an interstitial is due after the very first run, so its absence below
    // can be put down to the tripling.
    content["InterFreq"] = 1;
    StartAtMenu();
    PlayRunSmashing(Pumpkin);
    Manager().GameOverTriple();
    // Four seconds go past the three after which both the decline button and the interstitial
    // would have come.
    Game().RunFor(4);
    EXPECT_THAT(Game().PressableButtons(), testing::UnorderedElementsAre("BackToMenu", "Banner"));
    EXPECT_THAT(Game().TextsOn("gameOverScreen"), IsSupersetOf({"90", "Your coins are tripled!"}));
    Game().Press("BackToMenu");

    // The cancelling must not outlast its run: after the next one the tripled text is gone and the
    // interstitial comes after its three seconds.
    PlayRunSmashing(Pumpkin);
    EXPECT_THAT(Game().TextsOn("gameOverScreen"), Not(Contains("Your coins are tripled!")));
    EXPECT_NEAR(SecondsUntil([&] { return Game().IsShown("adScreen"); }), 3, 0.04);
}

TEST_F(RunFlow, EveryThirdStartWaitsForTheOfferOfARunWithoutEnemies) {
    Advertise("Rewarded_WithoutEnemies");
    StartAtMenu();
    for (int run = 1; run <= 6; ++run) {
        Game().Press("Start");
        // The offer is expected at runs 3 and 6. A wrong screen ends the test here, since the
        // presses below depend on it.
        ASSERT_EQ(Game().IsShown("withoutEnemiesScreen"), run % 3 == 0) << run;
        if (run == 1) Game().Press("CloseManual");
        if (run % 3 == 0) {
            // While the offer waits, no player may exist yet and the menu's start button must be
            // out of reach, or a second run could begin behind it.
            Game().RunFor(1);
            EXPECT_FALSE(game::PlayerEngine::Instance());
            EXPECT_FALSE(Game().CanPress("Start"));
            Game().Press("DeclineWithoutEnemies");
        }
        ASSERT_TRUE(Game().IsShown("gamePlayUI"));
        Manager().GameOver();
        Game().Press("BackToMenu");
    }
}

TEST_F(RunFlow, TheOfferOfARunWithoutEnemiesStaysDueUntilItsAdvertisementIsReady) {
    StartAtMenu();
    // No advertisement is ready during these runs, so the start at which the offer falls due
    // passes without it.
    for (int run = 1; run <= game::GameManager::withoutEnemiesFreq; ++run) {
        StartRun();
        Manager().GameOver();
        Game().Press("BackToMenu");
    }
    // Lending the list of another placement makes the offer available. It must come at the very
    // next start, although that is one past the multiple at which it fell due.
    game::AdsInitializer::Rewarded_WithoutEnemies = game::AdsInitializer::Rewarded_FreeGift;
    Game().Press("Start");
    EXPECT_TRUE(Game().IsShown("withoutEnemiesScreen"));
}

// After a stall, one frame can hold several whole taps.
TEST_F(RunFlow, TheSettingsDoNotOpenOverARunThatIsJustStarting) {
    Advertise("Rewarded_WithoutEnemies");
    StartAtMenu();
    // The loop stops one run short, so that the next press of `Start` brings up the offer.
    for (int run = 1; run < game::GameManager::withoutEnemiesFreq; ++run) {
        StartRun();
        Manager().GameOver();
        Game().Press("BackToMenu");
    }
    Game().Press("Start");
    Game().RunFor(0.5F);
    // Both taps are queued before a single step, so they land in one frame. The first starts the
    // run, and the second must then find the settings closed to it.
    QueueTap("DeclineWithoutEnemies");
    QueueTap("Settings");
    Game().Step();
    EXPECT_FALSE(Game().IsShown("settingsScreen"));
    // Pulling the slingshot shows that the run can really be played.
    Game().PullSlingshot();
}

TEST_F(RunFlow, APauseInTheFrameOfTheGameOverIsNoDeadEnd) {
    StartAtMenu();
    StartEmptyFall();
    // This height ends the run in the same frame that handles the press of `Pause`, so both panels
    // are up together. Each must still be closable, and the next run must be able to pause.
    GnomePosition().y = 5;
    Game().Press("Pause");
    ASSERT_TRUE(Game().IsShown("gameOverScreen"));
    Game().Press("Resume");
    Game().Press("BackToMenu");
    StartRun();
    EXPECT_TRUE(Game().CanPress("Pause"));
}

TEST_F(RunFlow, APauseAnAdvertisementOrALostNetworkHoldsEveryStageOfAFlight) {
    StartAtMenu();
    StartRun();
    EmptyTheColumn();
    Game().PullSlingshot();
    // Takes the position and state, lets a second pass and expects both unchanged.
    const auto expectHeld = [&] {
        const engine::Vec3 position = GnomePosition();
        const PlayerState state = Gnome().currentState;
        Game().RunFor(1);
        EXPECT_EQ(GnomePosition(), position);
        EXPECT_EQ(Gnome().currentState, state);
    };
    for (const PlayerState stage : {PlayerState::LaunchedUp, PlayerState::None, PlayerState::Falling}) {
        WaitFor(stage);
        Game().Press("Banner");
        expectHeld();
        Game().Press("CloseAd");
        Game().Press("Pause");
        // The network goes and returns under an open pause. Its return must lift its own hold and
        // leave that of the pause in place.
        SetOnline(false);
        SetOnline(true);
        expectHeld();
        Game().Press("Resume");
    }
    // Here the lost network is the one thing holding the fall, and once it is back the run must go
    // on to its end.
    SetOnline(false);
    expectHeld();
    SetOnline(true);
    WaitFor("gameOverScreen");
}

}  // namespace
