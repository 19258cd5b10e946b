/*
 * Builds the game's object tree and wires its parts together. The host's services come first, then
 * the managers, the play field, the canvases with their screens, and last the input and the sync
 * overlay. The managers travel as one bundle of references, which hands the screens the components
 * they work with. Later steps use what earlier ones return, so the order of the calls matters.
 */
#include "scene/GameScene.h"

#include "engine/core/World.h"
#include "engine/drawing/Canvas.h"
#include "engine/input/InputModule.h"
#include "game/ads/ADS.h"
#include "game/ads/AdsInitializer.h"
#include "game/ads/Interstitial.h"
#include "game/consent/AttributionLiveOps.h"
#include "game/save/DataSyncBuffer.h"
#include "game/screens/ActionTimer.h"
#include "game/startup/AnonymousLogin.h"
#include "game/startup/SystemMaster.h"
#include "scene/screens/Screens.h"
#include "scene/world/PlayField.h"

namespace scene {
namespace {

using engine::SceneObject;

/// These components find each other by sharing one object.
SceneObject& AddHost(SceneObject& root, const services::Services& services, const SceneSettings& settings) {
    SceneObject& host = root.AddChild("Host");
    // The services are passed to the constructors, while plain settings such as this one are
    // assigned to the new component afterwards.
    host.Add<game::SystemMaster>(services.web, services.auth, services.documents).verbose = settings.verbose;
    host.Add<game::AnonymousLogin>();
    host.Add<game::CloudSaveSystem>(services.web, services.documents);
    host.Add<game::CMPManager>(services.consent, services.preferences);
    host.Add<game::AdsInitializer>(services.ads);
    host.Add<game::ADS>(services.ads);
    host.Add<game::Interstitial>(services.ads);
    host.Add<game::Rewarded>(services.ads);
    return host;
}

game::AudioManager& AddAudio(SceneObject& root) {
    SceneObject& object = root.AddChild("Audio");
    auto& audio = object.Add<game::AudioManager>();
    // Every sound gets an AudioSource of its own, all on the one object, so the fields never share
    // a source.
    for (auto* source :
         {&audio.background, &audio.smash, &audio.collect, &audio.happyGnome, &audio.slingSound}) {
        *source = object.Add<engine::AudioSource>();
    }
    // Only the music has its clip set on the source, looping from the start. The names of the
    // effects are stored in the manager instead.
    audio.background->clip = "music";
    audio.background->loop = audio.background->playOnStart = true;
    audio.smashClip = "smash";
    audio.collectClip = "coins";
    audio.happyGnomeClip = "happy_gnome";
    audio.slingSoundClip = "sling";
    audio.upgradeClip = "upgrade";
    return audio;
}

/// Deactivating an object stops its tasks, so no manager sits on a screen.
Managers AddManagers(SceneObject& root, const services::Services& services, const SceneSettings& settings) {
    // The host must exist first, since three of the managers below are looked up on it.
    const SceneObject& host = AddHost(root, services, settings);
    SceneObject& object = root.AddChild("Managers");
    object.Add<game::AttributionLiveOps>(services.attribution, services.consent);
    object.Add<game::ActionTimer>();
    // A braced list is evaluated from left to right, so the components are added in the order
    // written here.
    const Managers managers{.game = object.Add<game::GameManager>(),
                            .texts = object.Add<game::TextManager>(),
                            .points = object.Add<game::PointSystem>(),
                            .audio = AddAudio(root),
                            .save = *host.Get<game::CloudSaveSystem>(),
                            .consent = *host.Get<game::CMPManager>(),
                            .rewarded = *host.Get<game::Rewarded>(),
                            .freeGift = object.Add<game::FreeGift>(services.time),
                            .popupGift = object.Add<game::PopupGift>(),
                            .trouble = object.Add<game::TroubleReport>(services.web)};
    // The bundle is const but holds references, so the components behind it can still be changed.
    managers.game.storeUrl = settings.storeUrl;
    return managers;
}

SceneObject& AddCanvas(SceneObject& root, std::string name) {
    SceneObject& canvas = root.AddChild(std::move(name));
    canvas.Add<engine::Canvas>();
    return canvas;
}

/// Back to front.
void AddGameScreens(SceneObject& canvas, const Managers& managers, bool tester) {
    AddStartUpScreens(canvas, managers);
    // Of these screens, only the main menu is told whether the player is a tester.
    AddMainMenu(canvas, managers, tester);
    AddFreeGiftScreen(canvas, managers);
    AddPopupGiftScreen(canvas, managers);
    AddWithoutEnemiesScreen(canvas, managers);
    AddGamePlayUI(canvas, managers);
    AddReviveScreen(canvas, managers);
    AddGameOverScreen(canvas, managers);
    AddSettingsScreens(canvas, managers);
    AddManualScreens(canvas, managers);
}

void BuildScene(SceneObject& root, const services::Services& services, const SceneSettings& settings) {
    // Comes before the screens, which are given these managers when they are built.
    const Managers managers = AddManagers(root, services, settings);
    managers.game.gameplayBackground = AddPlayField(root);

    SceneObject& interface = AddCanvas(root, "Interface");
    // The group sits on the Interface object. The consent, notice, advertisement and overlay
    // canvases are its siblings under the root, not its children, so they stay outside the group.
    auto& interfaceGroup = interface.Add<engine::CanvasGroup>();
    AddGameScreens(interface, managers, settings.tester);
    AddConsentScreens(AddCanvas(root, "Consent"), services.consent);
    AddNotSavedNotice(AddCanvas(root, "Notices"), managers.trouble);
    AddAdScreens(AddCanvas(root, "Advertisements"), services.ads);

    // Made before the overlay is wired, which needs this object's event system.
    SceneObject& input = root.AddChild("Input");
    input.Add<engine::InputModule>();
    game::DataSyncBuffer& overlay = AddSyncOverlay(AddCanvas(root, "Overlay"), managers);
    // The overlay is handed the interface's group and the event system here, because
    // AddSyncOverlay receives neither of them.
    overlay.uiCanvasGroup = interfaceGroup;
    overlay.eventSystem = input.Add<engine::EventSystem>();
}

}  // namespace

void LoadGame(engine::World& world, const services::Services& services, const SceneSettings& settings) {
    // The builder captures its arguments by reference, so it may run only while the services and
    // settings are alive.
    world.Load([&](SceneObject& root) { BuildScene(root, services, settings); });
}

}  // namespace scene
