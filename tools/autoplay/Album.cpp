/*
 * Keeps a list of pictures still wanted and saves each one when its screen has stayed in front,
 * with its condition met, for long enough. The constructor fills the list in three groups, and
 * Look goes through it once a frame, timing each view and dropping those it has saved. A view
 * whose moment never comes just stays in the list. The stored conditions refer back to the album
 * and the running game, so they are evaluated afresh on every look.
 */
#include "autoplay/Album.h"

#include "autoplay/Sight.h"
#include "game/play/PlayerEngine.h"

namespace autoplay {
namespace {

using State = game::PlayerEngine::PlayerState;

const glm::ivec2 pictureSize(540, 960);
constexpr auto tripled = "Your coins are tripled";

// The instance is looked up on each call, not kept. It is dereferenced at once, so a gnome must
// exist whenever the view's screen is in front.
std::function<bool()> GnomeIs(State state) {
    return [state] { return game::PlayerEngine::Instance()->currentState == state; };
}

}  // namespace

Album::Album(support::GameHarness& game, const platform::Assets& assets, std::filesystem::path folder)
    : game(game), directory(std::move(folder)), screenshots(assets, pictureSize) {
    // An existing directory is fine here. The member is used because the parameter has been moved
    // from.
    std::filesystem::create_directories(directory);
    WantMenus();
    WantRun();
    WantOffers();
}

void Album::WantMenus() {
    // An entry gives the file name, the screen, an optional condition and the seconds to settle.
    // The null condition of connection-lost is there only to reach the fourth value: it shares its
    // screen with saving, which is taken after the default 1.1 seconds, while connection-lost
    // needs 2.9 seconds without a break.
    wanted.insert(wanted.end(), {{"connecting", "noInternetConnectionScreen"},
                                 {"update-required", "requestUserToUpdateApplication"},
                                 {"saving", "bufferCanvas"},
                                 {"connection-lost", "bufferCanvas", nullptr, 2.9F},
                                 {"consent", "consentScreen"},
                                 {"us-privacy", "usPrivacyScreen"},
                                 {"menu", "mainMenuScreen"},
                                 {"menu-with-gift-button", "mainMenuScreen", Shows("OpenFreeGift")},
                                 {"not-enough-coins", "notEnoughGoldPannel"},
                                 {"settings", "settingsScreen"},
                                 {"manual", "manualSettings"}});
}

void Album::WantRun() {
    const auto pulling = [this] { return GnomeIs(State::OnSlingshot)() && game.World().pointer.IsHeld(); };
    // The tripled ending has the same screen and its own picture, so it is ruled out here.
    const auto endsPlainly = [this] {
        return game.IsShown("BackToMenu") && !Says("gameOverScreen", tripled)();
    };
    wanted.insert(wanted.end(), {{"manual-first-run", "firstInGameManual"},
                                 {"run-slingshot", "gamePlayUI", GnomeIs(State::OnSlingshot)},
                                 {"run-pull", "gamePlayUI", pulling, 0.8F},
                                 {"run-rise", "gamePlayUI", GnomeIs(State::LaunchedUp), 0.7F},
                                 {"run-turn", "gamePlayUI", GnomeIs(State::None), 0.25F},
                                 {"run-fall", "gamePlayUI", GnomeIs(State::Falling), 2},
                                 {"run-smash", "gamePlayUI", Shows("Shards"), 0.15F},
                                 {"run-out-of-smashes", "gamePlayUI", GnomeIs(State::DoneSmash), 0.3F},
                                 {"paused", "inGameSettings"},
                                 {"manual-paused", "inGameManual"},
                                 {"game-over", "gameOverScreen", endsPlainly}});
}

void Album::WantOffers() {
    wanted.insert(wanted.end(),
                  {{"offer-no-enemies", "withoutEnemiesScreen"},
                   {"offer-revive", "reviveScreen", Shows("DeclineRevive")},
                   {"offer-triple", "gameOverScreen", Shows("DeclineTriple")},
                   {"game-over-tripled", "gameOverScreen", Says("gameOverScreen", tripled)},
                   {"free-gift-countdown", "freeGiftScreen", Says("freeGiftScreen", "GIFT IN")},
                   {"free-gift-due", "freeGiftScreen", Shows("ClaimFreeGift")},
                   {"popup-gift", "popupScreen", Shows("ClaimPopup")},
                   {"popup-gift-final", "popupScreen", Says("popupScreen", "Collect Your Gift")},
                   {"ad-interstitial", "adScreen", Says("adScreen", "Close in")},
                   {"ad-rewarded", "adScreen", Says("adScreen", "Reward in")},
                   {"ad-reward-earned", "adScreen", Shows("CollectReward")}});
}

std::function<bool()> Album::Shows(const char* object) const {
    // The closure holds this album's address, so the album must stay where it is while its views
    // are in use.
    return [this, object] { return game.IsShown(object); };
}

std::function<bool()> Album::Says(const char* screen, const char* start) const {
    return [this, screen, start] { return TextStarting(game, screen, start).has_value(); };
}

void Album::Look() {
    const std::string front = FrontScreen(game);
    wanted.remove_if([&](View& view) {
        // The order matters: a condition runs only while its own screen is in front, so those that
        // ask about the gnome are not called on other screens.
        const bool seen = view.screen == front && (!view.condition || view.condition());
        // One frame without the view sets its time back to 0. A screen seen for 1 second and then
        // covered for a frame must settle for the full 1.1 seconds again.
        view.secondsSeen = seen ? view.secondsSeen + support::GameHarness::frameSeconds : 0;
        if (view.secondsSeen < view.secondsToSettle) return false;
        screenshots.Save(game.World(), directory / (view.fileName + ".png"));
        // Returning true removes the view, so its picture is taken once.
        return true;
    });
}

}  // namespace autoplay
