#pragma once

#include <atomic>
#include <filesystem>
#include <optional>

#include "backend/OpenTransport.h"
#include "engine/core/World.h"
#include "scene/GameScene.h"
#include "support/SimulatedNetwork.h"

namespace support {

/// The real scene on a real backend, without a window, on a clock that only `Step` moves. Input goes through
/// the pointer and real hit-testing, so a covered or unbound button fails. Whatever does not come about
/// throws. The game keeps static state, so only one harness may have a game running at a time.
class GameHarness {
public:
    struct Options {
        std::filesystem::path dataDirectory;
        /// For the embedded backend, whose time service follows the simulated clock.
        std::filesystem::path contentFile;
        std::filesystem::path caFile;
        std::uint32_t seed = 1;
        services::ServiceSettings services;
        scene::SceneSettings scene;
        engine::AudioOutput* audio = nullptr;
    };

    static constexpr float frameSeconds = 1.0F / 60;

    /// Opens the backend; the game waits for `Launch`.
    explicit GameHarness(Options harnessOptions);

    /// Starts the game or, as after a crash, starts it again on the same files.
    void Launch();
    engine::World& World() { return world.value(); }
    const services::Services& Services() const { return services.value(); }
    SimulatedNetwork& Network() { return network; }
    /// Runs after every frame.
    std::function<void()> afterFrame;

    void Step();
    void RunFor(float seconds);
    /// `what` names the condition for the watchdog's message.
    void RunUntil(const std::string& what, const std::function<bool()>& condition, float limitSeconds = 60);
    /// Moves the time service ahead without playing the frames between.
    void SkipServiceTime(std::chrono::seconds skipped) {
        serviceSeconds += static_cast<double>(skipped.count());
    }

    /// The active object of that name, or null.
    engine::SceneObject* Find(std::string_view name);
    bool IsShown(std::string_view name) { return Find(name) != nullptr; }
    /// The texts on and below the active object of that name, in drawing order.
    std::vector<std::string> TextsOn(std::string_view name);
    /// The names of the buttons that a tap on their middle would click.
    std::vector<std::string> PressableButtons();
    bool CanPress(std::string_view buttonName) { return FindPressable(buttonName) != nullptr; }
    /// Waits until the button can be pressed, then taps it, which takes one frame.
    void Press(const std::string& buttonName);
    /// Positions are logical screen pixels. The event counts from the next frame.
    void Point(engine::Pointer::Action action, engine::Vec2 position) {
        World().pointer.Feed(action, position);
    }
    /// Drags the gnome down and lets go.
    void PullSlingshot();

    /// The player's document as the backend holds it, and a write to it as from another device.
    services::Fields StoredDocument();
    void WriteStoredDocument(const services::Fields& fields);

private:
    engine::SceneObject* FindPressable(std::string_view buttonName);
    bool IsPressable(engine::SceneObject& object);
    http::Response SendToPlayerDocument(const std::string& method, std::string body);
    backend::Location BackendLocation();

    const Options options;
    std::atomic<double> serviceSeconds = 0;
    const std::unique_ptr<http::Transport> transport;
    SimulatedNetwork network{*transport};
    std::optional<engine::World> world;
    std::optional<services::Services> services;
};

}  // namespace support
