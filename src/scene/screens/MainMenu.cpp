/*
 * Builds the main menu and wires it both ways: the managers receive references to the parts that
 * change, and the buttons call back into the managers. The menu keeps no state of its own, and
 * makes no decision about prices, gifts or runs. What differs between the two upgrades is gathered
 * in a small struct, so that one function builds both cards.
 */
#include "game/screens/SmartUIAnimation.h"
#include "scene/looks/IdleMotion.h"
#include "scene/looks/PopIn.h"
#include "scene/screens/Screens.h"

namespace scene {
namespace {

using game::SmartUIAnimation;

// What sets one upgrade's card apart from the other's. It is needed only while the card is being
// built.
struct UpgradeCard {
    // A std::string, because the button's name is made by joining "Buy" to it, which two character
    // pointers would not allow: "Smash" gives "BuySmash".
    std::string title;
    const char* icon;
    const char* effect;
    float x;
    // These two are places to fill, not values to read: they refer to the caller's own members,
    // and AddUpgradeCard stores the new labels in them.
    engine::Ref<engine::Text>& level;
    engine::Ref<engine::Text>& cost;
};

void AddUpgradeCard(SceneObject& menu, const UpgradeCard& upgrade, std::function<void()> buy) {
    SceneObject& card = AddFrame(menu, theme::card, {upgrade.x, 85}, {484, 470});
    AddLabel(card, upgrade.title, {0, 176}, theme::heading, 420);
    AddLabel(card, upgrade.effect, {0, 122}, theme::caption, 420);
    AddPicture(card, upgrade.icon, {-122, 14}, Vec2(164));

    SceneObject& well = AddFrame(card, theme::inset, {92, 14}, {226, 140});
    AddLabel(well, "LEVEL", {0, 36}, theme::caption, 190);
    // Blank, with the cost below at 0, until something writes to the labels through these
    // references.
    upgrade.level = AddLabel(well, "", {0, -22}, theme::heading, 190);
    upgrade.cost = LabelOf(AddButton(card,
                                     {.name = "Buy" + upgrade.title,
                                      .frame = theme::blueButton,
                                      .position = {0, -136},
                                      .size = {414, 126},
                                      .label = "0"},
                                     std::move(buy)));
}

void AddTitle(SceneObject& menu) {
    auto& entrance = AddPicture(menu, "logo", {0, 500}, {880, 309}).Add<SmartUIAnimation>();
    entrance.selectedAnimation = SmartUIAnimation::Options::AppearFromNothing;
    entrance.minimumScale = 0.7F;
    entrance.animationDuration = 0.25F;

    // It rocks about its boots.
    SceneObject& hero = menu.AddChild("Hero", {-20, -690});
    hero.Add<IdleMotion>(IdleMotion::Settings{.rock = 1.5F, .period = 3});
    // The middle of the drawing is 245 above the hero's origin and half its height is 266, so the
    // point it rocks about lies 21 above its lower edge. Moving or resizing the picture moves that
    // point.
    AddPicture(hero, "gnome_hero", {0, 245}, {432, 532});
}

// The entry and its dot both start hidden and are handed to FreeGift. The dot is a child of the
// entry, so it can be seen only when both are active.
void AddGiftEntry(SceneObject& menu, const Managers& managers) {
    SceneObject& entry =
        AddIconButton(menu, "OpenFreeGift", theme::orangeButton, "icon_gift", {-448, topRowY}, [managers] {
            managers.game.CloseNoGoldPannel();
            managers.freeGift.OpenGiftPanel();
        });
    entry.SetActive(false);
    SceneObject& dot = AddPicture(entry, "dot", {54, 50}, Vec2(60));
    dot.SetActive(false);
    auto& shake = dot.Add<SmartUIAnimation>();
    shake.selectedAnimation = SmartUIAnimation::Options::Shake;
    shake.shakeDistance = 1.5F;
    managers.freeGift.button_OpenFreeGift = entry;
    managers.freeGift.notificationDot = dot;
}

/// It covers the title alone, so the menu stays in use. The buttons that leave the menu close it.
SceneObject& AddNoGoldPanel(SceneObject& menu, game::GameManager& game) {
    // A child of the menu, so it hides with the menu.
    SceneObject& screen = AddScreen(menu, "notEnoughGoldPannel");
    // It reaches from 326 to 662, enough to cover the logo, which reaches from 345.5 to 654.5. The
    // upgrade cards end at 320, just 6 below it, so there is little room to make it taller.
    SceneObject& panel = AddFrame(screen, theme::panel, {0, 494}, {1000, 336});
    // Set on the panel and not on the screen, so that only the panel's own scale is changed.
    panel.Add<PopIn>();
    AddPicture(panel, "empty_purse", {-345, 10}, Vec2(220));
    AddLabel(panel, "Not enough coins", {35, 62}, theme::heading, 510);
    AddParagraph(panel, "Smash more things on your next flight!", {35, -42}, theme::body, 500);
    AddIconButton(panel, "CloseNoGold", theme::plainButton, "icon_close", {380, 8},
                  [&game] { game.CloseNoGoldPannel(); });
    return screen;
}

void AddTesterButtons(SceneObject& menu, game::CloudSaveSystem& save) {
    // This helper captures by reference and is called only before the function returns. The tools
    // live on in the buttons, so they capture nothing but the save component.
    const auto add = [&](const char* name, const char* label, float y, std::function<void()> tool) {
        AddButton(menu, {name, theme::plainButton, {390, y}, {260, 120}, "", label, theme::note},
                  std::move(tool));
    };
    // Steps of 130 for buttons 120 high leave 10 between them.
    add("QAReset", "Reset", -290, [&save] { save.QAReset(); });
    add("TestRapid", "Rapid buy", -420, [&save] { save.TestRapid(); });
    add("CheatAll", "Cheat", -550, [&save] { save.CheatAll(); });
}

}  // namespace

void AddMainMenu(SceneObject& canvas, const Managers& managers, bool tester) {
    // References to the components themselves, which the buttons may capture by reference;
    // managers is only a parameter, so the actions that need it take a copy.
    game::GameManager& game = managers.game;
    game::TextManager& texts = managers.texts;
    SceneObject& menu = AddGardenScreen(canvas, "mainMenuScreen");
    game.mainMenuScreen = menu;
    AddTitle(menu);

    texts.totalCurrency =
        AddLabel(AddFrame(menu, theme::pill, {0, topRowY}, {540, 110}), "", Vec2(0), theme::label, 480);
    AddGiftEntry(menu, managers);
    AddIconButton(menu, "Settings", theme::blueButton, "icon_settings", {448, topRowY}, [&game] {
        game.CloseNoGoldPannel();
        game.Settings();
    });

    // The card does not look at the price or the purse: a press goes straight to PointSystem. The
    // cards stand 516 apart and are 484 wide, which leaves 32 between them.
    AddUpgradeCard(menu,
                   {"Smash", "icon_smash", "One more smash a run", -258, texts.smashLevel, texts.smashCost},
                   [managers] { managers.points.BuySmashUpgrade(); });
    AddUpgradeCard(
        menu, {"Height", "icon_height", "Fly higher, find more", 258, texts.heightLevel, texts.heightCost},
        [managers] { managers.points.BuyHeightUpgrade(); });
    Beckon(AddButton(
        menu, {"Start", theme::redButton, {0, -815}, {640, 190}, "icon_play", "PLAY", theme::title}, [&game] {
            game.CloseNoGoldPannel();
            game.StartGameButtonPressed();
        }));

    // For other players the buttons are not built at all, rather than built and hidden.
    if (tester) AddTesterButtons(menu, managers.save);
    game.notEnoughGoldPannel = AddNoGoldPanel(menu, game);
}

}  // namespace scene
