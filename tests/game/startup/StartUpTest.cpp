/*
 * Follows a launch from the network probe through sign-in, content, player document and write to
 * the menu, and checks what happens when a step goes wrong. The fixture records the requests sent,
 * and tests use `Spoil` or `faultFor` to lose, refuse or delay chosen ones. A lost connection is
 * waited out and retried, while a refusal or bad data stops the launch for good with a notice for
 * the player and a detailed report. Content is changed before `Launch`, or published again once
 * the game has already started.
 */
#include "game/ads/AdsInitializer.h"
#include "game/gifts/FreeGift.h"
#include "game/gifts/PopupGift.h"
#include "game/save/SaveTest.h"
#include "game/startup/SystemMaster.h"

namespace {

using game::AdsInitializer;
using game::SystemMaster;
using services::Fields;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class StartUp : public support::SaveTest {
protected:
    void Launch() {
        // Clearing the record lets a test launch several times and compare each launch's requests
        // alone.
        requests.clear();
        Listen();
        Game().Launch();
    }

    void RunToMenu() {
        Game().RunUntil("the menu", [&] { return Game().IsShown("mainMenuScreen"); });
    }

    /// However long the network is then up or down, the game stays where it is and asks for nothing more.
    void ExpectStoppedAfter(const std::vector<Request>& sent) {
        Game().RunFor(7);
        // Two probes are lost and then the network is back. Its return must not set a stopped
        // launch going again.
        Spoil(Request::Watch, Fault::LoseRequest, 2);
        Game().RunFor(5);
        EXPECT_EQ(requests, sent);
        // The same screen serves for every stop, so it must stay up even with the network
        // restored.
        EXPECT_TRUE(Game().IsShown("noInternetConnectionScreen"));
        for (const char* screen : {"mainMenuScreen", "consentScreen", "bufferCanvas"}) {
            EXPECT_FALSE(Game().IsShown(screen)) << screen;
        }
    }

    void ExpectStopExplained(const std::string& toPlayer, const std::string& inDetail) {
        Game().RunUntil("the stop", [&] { return Words("Notice").starts_with("Cannot start"); });
        // A stop that is no network trouble must not send the player off to check the connection.
        EXPECT_THAT(Words("Notice"),
                    AllOf(HasSubstr(toPlayer), Not(HasSubstr("network")), Not(HasSubstr("Connecting"))));
        // `ExpectStoppedAfter` takes the network away.
        std::erase(reported, "no connection: the request was lost");
        // Exactly one report may remain. Emptying the list lets a loop check its next launch
        // without the reports of the last.
        EXPECT_THAT(std::exchange(reported, {}), ElementsAre(HasSubstr(inDetail)));
    }

    // The order matters, since tests compare against prefixes of this chain. A player who is
    // already known skips the sign-in.
    const std::vector<Request> wholeChain{Request::SignIn, Request::ReadContent, Request::ReadPlayer,
                                          Request::Write};
};

TEST_F(StartUp, ANewPlayerSignsInAndGetsADocumentFromTheDefaults) {
    // `IsEventOnce` is not copied from the content: the single true given here must become three
    // times false, one for each entry of `Event`.
    content.update({{"TotalCurrency", 9}, {"ClickId", "preset"}, {"IsEventOnce", {true}}});
    Launch();
    RunToMenu();

    EXPECT_EQ(requests, wholeChain);
    EXPECT_EQ(Game().StoredDocument(), Fields::parse(R"({
        "TotalCurrency": 9, "HeightLevel": 50, "SmashLevel": 5, "RvCount": 0, "ClickId": "preset",
        "AdvertisementId": "", "AdNetwork": "", "Event": [100, 200, 500], "IsEventOnce": [false, false, false],
        "CurrentUserVersion": 1, "LastGiftTime": ""})"));
    EXPECT_TRUE(SystemMaster::IsUpdatedAndConnected());
    EXPECT_FALSE(Game().IsShown("noInternetConnectionScreen"));
    EXPECT_TRUE(MenuShowsCoins(9));
    EXPECT_THAT(Log(), testing::Not(HasSubstr("[error]")));
}

TEST_F(StartUp, AReturningPlayerKeepsTheirDocumentWhateverTheDefaultsHaveBecome) {
    Start();
    // `Theirs` is a key the game does not know, and it must survive the write at launch along with
    // the changed balance.
    Game().WriteStoredDocument({{"TotalCurrency", 777}, {"Theirs", "kept"}});
    Fields expected = Game().StoredDocument();
    // New defaults are for new players. Neither the height nor the shorter event list may reach
    // the stored document.
    content.update({{"HeightLevel", 90}, {"Event", {1}}});
    PublishContent();
    engine::Application::Current().version = "2";

    Launch();
    Game().RunUntil("the gate", SystemMaster::IsUpdatedAndConnected);
    requests.resize(3);  // The free gift saves at once.
    EXPECT_THAT(requests, ElementsAre(Request::ReadContent, Request::ReadPlayer, Request::Write));
    // The version is the one field the launch may change, and the text "2" is stored as a number.
    expected["CurrentUserVersion"] = 2;
    EXPECT_EQ(Game().StoredDocument(), expected);
    EXPECT_TRUE(MenuShowsCoins(777));
}

TEST_F(StartUp, ItsWriteDoesNotUndoAChangeMadeSinceItsRead) {
    Fields theirs = content;
    theirs["IsEventOnce"] = {false, false, false};
    // First the other writer creates the document, then it changes it.
    for (const int coins : {500, 900}) {
        theirs["TotalCurrency"] = coins;
        // The request itself goes through, but the other writer gets in just before it. In the
        // first round the document appears after the game found none; in the second it changes
        // from 500 to 900 after the game read it. Both times the other writer's coins must win, in
        // the store and on the menu.
        Spoil(Request::Write, Fault::None, 1, [&] { Game().WriteStoredDocument(theirs); });
        Launch();
        RunToMenu();
        EXPECT_EQ(Stored("TotalCurrency"), coins);
        EXPECT_TRUE(MenuShowsCoins(coins));
    }
}

TEST_F(StartUp, EverySettingReachesItsOwnTarget) {
    const std::map<std::string, const game::UnitList*> lists{
        {"Banner", &AdsInitializer::Banner},
        {"Inter", &AdsInitializer::Inter},
        {"Rewarded_Revive", &AdsInitializer::Rewarded_Revive},
        {"Rewarded_Triple", &AdsInitializer::Rewarded_Triple},
        {"Rewarded_FreeGift", &AdsInitializer::Rewarded_FreeGift},
        {"Rewarded_PopupOne", &AdsInitializer::Rewarded_PopupOne},
        {"Rewarded_PopupTwo", &AdsInitializer::Rewarded_PopupTwo},
        {"Rewarded_PopupThree", &AdsInitializer::Rewarded_PopupThree},
        {"Rewarded_WithoutEnemies", &AdsInitializer::Rewarded_WithoutEnemies}};
    // Each list carries its own key as a unit, so two settings swapped by mistake would show. The
    // number 42 must arrive as text.
    for (const auto& [key, list] : lists) content[key] = Fields::array({key, 42});
    // The multipliers check the conversion as well: 1.5 is rounded to 2, and the text "7" is read
    // as 7.
    content.update({{"InterFreq", 11}, {"PopupGiftMultipliers", {1.5, "7"}}, {"TimeBetweenFreeGifts", 13}});
    Launch();
    RunToMenu();

    for (const auto& [key, list] : lists) EXPECT_THAT(*list, ElementsAre(key, "42"));
    EXPECT_EQ(AdsInitializer::InterFreq, 11);
    EXPECT_THAT(game::PopupGift::Instance()->PopupGiftMultipliers, ElementsAre(2, 7));
    EXPECT_EQ(game::FreeGift::Instance()->TimeBetweenFreeGifts, 13);
}

TEST_F(StartUp, WaitsForTheNetworkWithAProbeEveryThreeSeconds) {
    std::vector<double> probedAt;
    Spoil(Request::Watch, Fault::Unavailable, 3, [&] { probedAt.push_back(Now()); });
    Launch();
    // Probes at 0, 3 and 6 seconds fail. Stopping at 8.5 comes before the one due at 9, so no
    // request of the chain may have been sent yet.
    Game().RunFor(8.5F);
    EXPECT_THAT(probedAt, testing::Pointwise(testing::DoubleNear(0.1), {0.0, 3.0, 6.0}));
    EXPECT_THAT(requests, testing::IsEmpty());
    EXPECT_FALSE(Game().IsShown("bufferCanvas"));
    RunToMenu();
}

TEST_F(StartUp, RidesOutALostAnswerAtEveryStep) {
    std::set<Request> spoilt;
    // The insertion succeeds the first time a kind is seen, so each kind loses one answer and its
    // repeat goes through. The server may have acted on the first request already, so every step
    // must bear being done twice. Four steps then make eight requests.
    faultFor = [&](Request kind) { return spoilt.insert(kind).second ? Fault::LoseAnswer : Fault::None; };
    Launch();
    RunToMenu();
    EXPECT_EQ(requests.size(), 2 * wholeChain.size());
    EXPECT_THAT(reported, ElementsAre(HasSubstr("no connection")));
}

TEST_F(StartUp, AStepThatFailsIsLoggedAndNotTriedAgain) {
    const std::vector<const char*> errors{"sign-in met an error", "Error fetching default data - HTTP 403",
                                          "Error loading save data for user", "Saving the data"};
    for (size_t step = 0; step < wholeChain.size(); ++step) {
        // Without the identity the next launch signs in as a new player, so the chain begins at
        // its first step in every round.
        std::filesystem::remove(directory.Path() / "identity.json");
        Spoil(wholeChain[step], Fault::Refuse);
        Launch();
        // The requests must end with the refused one: for `step` 1 these are the sign-in and the
        // reading of the content.
        ExpectStoppedAfter({wholeChain.begin(), wholeChain.begin() + 1 + std::ptrdiff_t(step)});
        EXPECT_THAT(Log(), HasSubstr(errors[step]));
        ExpectStopExplained("server is having trouble", "HTTP 403");
    }
}

TEST_F(StartUp, AMissingSettingStopsItAfterTheSettingsBeforeIt) {
    content.erase("Rewarded_Revive");
    content["InterFreq"] = 17;
    // These lists outlive a launch, so a marker set beforehand shows whether the setting was
    // reached. `InterFreq` is applied before the missing key and the triple list would come after
    // it.
    AdsInitializer::Rewarded_Triple = {"as it was"};
    Launch();
    ExpectStoppedAfter({Request::SignIn, Request::ReadContent});
    EXPECT_EQ(AdsInitializer::InterFreq, 17);
    EXPECT_THAT(AdsInitializer::Rewarded_Triple, ElementsAre("as it was"));
}

TEST_F(StartUp, ADamagedPlayerDocumentIsNeverWrittenOver) {
    Start();
    Game().WriteStoredDocument({{"SmashLevel", "five"}});
    Launch();
    // The list ends with the read: no write may follow, as it could replace what can still be
    // rescued.
    ExpectStoppedAfter({Request::ReadContent, Request::ReadPlayer});
    ExpectStopExplained("saved game is damaged", "SmashLevel");
}

TEST_F(StartUp, BadContentIsNamedByItsKeyWhileTheLogIsOff) {
    options.scene.verbose = false;
    const Fields sound = content;
    const Fields flaws =
        Fields::parse(R"({"InterFreq": null, "Banner": "house-a", "Inter": [null], "ClickId": 7,
                                           "PopupGiftMultipliers": ["x"], "HeightLevel": "50", "Event": null})");
    for (const auto& [key, flaw] : flaws.items()) {
        content = sound;
        // A merge patch removes a key whose value is null, so `InterFreq` and `Event` test missing
        // settings, while the others test values of the wrong kind. The null inside the array of
        // `Inter` stays, since arrays are replaced whole. Restoring the sound content first keeps
        // it to one flaw at a time.
        content.merge_patch({{key, flaw}});
        PublishContent();
        Launch();
        // The space after the key makes sure the whole name is matched, so that `InterFreq` cannot
        // pass for `Inter`.
        ExpectStopExplained("content is faulty", "the game content: " + key + " ");
    }
}

TEST_F(StartUp, AFullDiskOrAnUnknownPlayerIsNotBlamedOnTheNetwork) {
    Start();
    FillDisk();
    Launch();
    ExpectStopExplained("Free some space", "disk is full");

    // The identity on the device now names a player the server no longer knows. The report must
    // point to the file that holds it.
    ChangeDatabase("DELETE FROM players");
    Launch();
    ExpectStopExplained("new player", directory.Path() / "identity.json");
}

TEST_F(StartUp, AFailingProbeIsReportedOnlyWhenItsCauseChanges) {
    Spoil(Request::Watch, Fault::LoseRequest);
    Launch();
    for (const auto& [fault, words] : {std::pair(Fault::LoseRequest, "Check your network"),
                                       {Fault::BadGateway, "server is having trouble"}}) {
        faultFor = [fate = fault](Request) { return fate; };
        // Ten seconds cover several probes with the same fault, yet each cause may be reported
        // once. The first loss comes before the loop, so the loop's first round adds no report.
        Game().RunFor(10);
        EXPECT_THAT(Words("Notice"), AllOf(HasSubstr("Connecting…"), HasSubstr(words)));
    }
    EXPECT_THAT(reported, ElementsAre(HasSubstr("the request was lost"),
                                      AllOf(HasSubstr("HTTP 502"), Not(HasSubstr("\n")))));
}

TEST_F(StartUp, AVersionBelowTheMinimumIsAskedToUpdate) {
    content["Required_Minimal_Game_Version"] = 2;
    Launch();
    // The version is judged after the whole chain, so even an outdated game still makes its write.
    ExpectStoppedAfter(wholeChain);
    EXPECT_THAT(Game().PressableButtons(), ElementsAre("Store"));
    EXPECT_THAT(Log(), HasSubstr("Current Version : 1, Minimal Required : 2"));
}

TEST_F(StartUp, TheLogIsOffUnlessAskedFor) {
    options.scene.verbose = false;
    Launch();
    RunToMenu();
    EXPECT_EQ(Log(), "");
    EXPECT_THAT(reported, testing::IsEmpty());
}

}  // namespace
