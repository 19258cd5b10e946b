/*
 * Creates the services on one scene object and returns references to them. The order follows their
 * needs: the web client comes first, and attribution, which takes four of the others, last.
 */
#include "services/Services.h"

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "services/attribution/HouseAttribution.h"

namespace services {

Services StartServices(engine::World& world, http::Transport& transport, const ServiceSettings& settings) {
    const std::filesystem::path& directory = engine::Application::Current().dataDirectory;
    engine::SceneObject& host = world.Root().AddChild("Services");
    // HouseAds suspends the world while an advertisement covers the screen, yet must go on
    // counting its seconds in OnFrame.
    host.KeepRunningWhileSuspended();

    auto& web = host.Add<WebClient>(transport, settings.probeUrl);
    auto& auth = host.Add<AnonymousAuth>(web, directory, settings.backendUrl);
    auto& preferences = host.Add<Preferences>(directory / "preferences.json");
    auto& consent = host.Add<HouseConsent>(preferences);
    auto& ads = host.Add<HouseAds>();
    // Filled by position, so the order must match the members of `Services`.
    return {web,
            auth,
            host.Add<DocumentClient>(web, auth),
            host.Add<TimeClient>(web, settings.timeServiceUrl),
            preferences,
            consent,
            ads,
            host.Add<HouseAttribution>(web, auth, consent, ads, preferences, settings.installReferrer)};
}

}  // namespace services
