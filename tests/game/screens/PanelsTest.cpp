/*
 * Checks which buttons a player can press on each screen. A route is a list of stops: `Walk`
 * presses a button and then compares the whole set of pressable buttons, in any order, so a button
 * left over from a covered panel fails just as a missing one does. Content and options are set
 * before the game starts.
 */
#include "game/play/PlayTest.h"

namespace {

using testing::UnorderedElementsAreArray;

class Panels : public support::PlayTest {
protected:
    using Buttons = std::vector<std::string>;
    struct Stop {
        const char* pressed;
        Buttons offered;
    };

    const Buttons menu{"Start", "BuySmash", "BuyHeight", "Settings", "OpenFreeGift"};

    // A banner on show is itself pressable and would turn up in the offered lists, none of which
    // names it.
    Panels() { content["Banner"] = services::Value::array({"never-filled"}); }

    void Walk(const std::vector<Stop>& route) {
        for (const Stop& stop : route) {
            Game().Press(stop.pressed);
            EXPECT_THAT(Game().PressableButtons(), UnorderedElementsAreArray(stop.offered)) << stop.pressed;
        }
    }
};

TEST_F(Panels, EachOffersItsOwnButtonsAloneAndAWayBack) {
    const Buttons settings{"Mute", "Manual", "Privacy", "UsPrivacy", "Back"};
    const Buttons paused{"Mute", "Manual", "Resume"};
    StartAtMenu();
    // `CloseManual` must lead back to wherever the manual was opened: to the menu from the
    // settings, into the run after the first start, and to the pause panel from a pause.
    Walk({{"Settings", settings},
          {"Manual", {"CloseManual"}},
          {"CloseManual", menu},
          {"Settings", settings},
          {"Back", menu},
          {"Start", {"CloseManual"}},
          {"CloseManual", {"Pause"}},
          {"Pause", paused},
          {"Manual", {"CloseManual"}},
          {"CloseManual", paused}});
    // The route ends on the pause panel after a visit to the manual, whose closing must not set
    // time going again.
    EXPECT_EQ(TimeScale(), 0);
    Walk({{"Resume", {"Pause"}}});
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(Panels, TheTestersButtonsComeOnlyWithTheOption) {
    options.scene.tester = true;
    StartAtMenu();
    Buttons expected = menu;
    expected.insert(expected.end(), {"QAReset", "TestRapid", "CheatAll"});
    EXPECT_THAT(Game().PressableButtons(), UnorderedElementsAreArray(expected));
}

TEST_F(Panels, AnOutdatedGameOffersOnlyItsStorePage) {
    // The game runs as version 1, so a minimum of 2 makes it outdated. The menu is then never
    // reached, which is why the test launches the game directly.
    content["Required_Minimal_Game_Version"] = 2;
    options.scene.storeUrl = "https://shop.example";
    std::string opened;
    engine::Application::Current().openWebPage = [&](const std::string& url) { opened = url; };
    Game().Launch();
    Walk({{"Store", {"Store"}}});
    EXPECT_EQ(opened, "https://shop.example/store/apps/details?id=com.quorvel.game");
}

}  // namespace
