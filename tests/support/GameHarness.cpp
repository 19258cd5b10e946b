/*
 * Runs the game frame by frame and drives it as a player would. `Launch` builds the world, the
 * services and the scene; `Step` then moves the service clock and the world together, and the
 * waiting and input functions are built on it. Input is fed to the pointer and takes effect in a
 * later step. The backend and its clock belong to the harness and carry on through a relaunch,
 * while the world and services are replaced.
 */
#include "support/GameHarness.h"

#include "engine/core/Application.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Screen.h"
#include "engine/drawing/Text.h"
#include "engine/input/EventSystem.h"
#include "game/play/PlayerEngine.h"

namespace support {
namespace {

using engine::SceneObject;
using engine::Vec2;
using Action = engine::Pointer::Action;

// Converts from canvas units to the screen pixels that the pointer and the hit test use.
Vec2 MiddleOf(const SceneObject& control) {
    return engine::screen::FromCanvas(Vec2(control.Position()));
}

}  // namespace

// `BackendLocation` reads `options`, so that member has to be declared, and thus built, before
// `transport`.
GameHarness::GameHarness(Options harnessOptions)
    : options(std::move(harnessOptions)), transport(backend::OpenTransport(BackendLocation())) {}

backend::Location GameHarness::BackendLocation() {
    using std::chrono::system_clock;
    return {.url = options.services.backendUrl,
            .caFile = options.caFile,
            .databaseFile = options.dataDirectory / backend::embeddedDatabaseName,
            .contentFile = options.contentFile,
            .now = [this, opened = system_clock::now()] {
                // The time is the moment of opening plus the simulated seconds, so 90 steps move
                // it by 1.5 s however long they really take. The function holds `this`, so it must
                // not be called after the harness is gone.
                return opened + std::chrono::round<system_clock::duration>(
                                    std::chrono::duration<double>(serviceSeconds));
            }};
}

void GameHarness::Launch() {
    engine::Application::Current().dataDirectory = options.dataDirectory;
    // The old services were started on the old world, so they go before `emplace` destroys it.
    services.reset();
    world.emplace(options.seed, options.audio);
    services.emplace(services::StartServices(*world, network, options.services));
    scene::LoadGame(*world, *services, options.scene);
}

void GameHarness::Step() {
    // Moved first, so that requests sent during this frame already see its time.
    serviceSeconds += frameSeconds;
    World().Advance(frameSeconds);
    if (afterFrame) afterFrame();
}

void GameHarness::RunFor(float seconds) {
    // Rounds to whole frames, since the division may come out just under: 7 s gives 420 frames.
    // Less than half a frame runs none.
    for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames) Step();
}

void GameHarness::RunUntil(const std::string& what, const std::function<bool()>& condition,
                           float limitSeconds) {
    // Unscaled time keeps running while the game is paused, so a wait cannot hang there. The
    // condition is tested before the first step, so one that already holds costs no frame.
    const double deadline = World().clock.UnscaledTime() + limitSeconds;
    while (!condition()) {
        if (World().clock.UnscaledTime() > deadline) throw std::runtime_error("waited in vain for " + what);
        Step();
    }
}

SceneObject* GameHarness::Find(std::string_view name) {
    SceneObject* found = nullptr;
    World().Root().VisitActive([&](SceneObject& object) {
        // When several active objects share the name, the last one visited wins.
        if (object.name == name) found = &object;
    });
    return found;
}

std::vector<std::string> GameHarness::TextsOn(std::string_view name) {
    SceneObject* object = Find(name);
    if (!object) throw std::runtime_error(std::string(name) + " is not shown");
    std::vector<std::string> texts;
    for (const engine::Text* text : object->GetAllBelow<engine::Text>()) texts.push_back(text->GetText());
    return texts;
}

bool GameHarness::IsPressable(SceneObject& object) {
    const engine::Button* button = object.Get<engine::Button>().Get();
    // The hit test must return this very button, so another one lying over its middle makes it
    // unpressable.
    return button && World().eventSystem->ButtonAt(MiddleOf(object)) == button;
}

std::vector<std::string> GameHarness::PressableButtons() {
    std::vector<std::string> names;
    World().Root().VisitActive([&](SceneObject& object) {
        if (IsPressable(object)) names.push_back(object.name);
    });
    return names;
}

SceneObject* GameHarness::FindPressable(std::string_view buttonName) {
    SceneObject* button = Find(buttonName);
    return button && IsPressable(*button) ? button : nullptr;
}

void GameHarness::Press(const std::string& buttonName) {
    RunUntil("a button named " + buttonName, [&] { return CanPress(buttonName); });
    // The lookup cannot give null here, because no frame has run since the wait found the button
    // pressable.
    const Vec2 middle = MiddleOf(*FindPressable(buttonName));
    Point(Action::Press, middle);
    Point(Action::Release, middle);
    Step();
}

void GameHarness::PullSlingshot() {
    const auto& gnome = game::PlayerEngine::Instance();
    RunUntil("a gnome on the slingshot, and the game running", [&] {
        return gnome && gnome->currentState == game::PlayerEngine::PlayerState::OnSlingshot &&
               World().clock.timeScale > 0;
    });
    const Vec2 pulled = World().camera->WorldToScreen({0, -4.8F});
    Point(Action::Press, World().camera->WorldToScreen({0, -2}));
    Point(Action::Move, pulled);
    // The gnome needs frames to follow the pointer. Release waits until it is below -4.5, close to
    // the pointer's -4.8.
    RunUntil("the gnome to follow the pull", [&] { return gnome->Object().Position().y < -4.5F; });
    Point(Action::Release, pulled);
    Step();
}

services::Fields GameHarness::StoredDocument() {
    return services::Fields::parse(SendToPlayerDocument("GET", "").body);
}

void GameHarness::WriteStoredDocument(const services::Fields& fields) {
    SendToPlayerDocument("PATCH", fields.dump());
}

http::Response GameHarness::SendToPlayerDocument(const std::string& method, std::string body) {
    const services::AnonymousAuth& auth = Services().auth;
    // Needs a launched game with a signed-in player, whose own authorisation is used.
    http::Request request =
        auth.Authorised(method, "/v1/documents/GameData/" + auth.CurrentUser().value().userId);
    request.body = std::move(body);
    // Goes past the simulated faults, so a test can inspect or change the document during an
    // outage.
    http::Response response = network.SendDirectly(std::move(request));
    if (!response.Succeeded()) {
        throw std::runtime_error("the player's document: " + services::WebClient::Describe(response));
    }
    return response;
}

}  // namespace support
