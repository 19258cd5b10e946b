#pragma once

#include "game/SingleInstance.h"
#include "services/cloud/DocumentClient.h"

namespace game {

/// The entry of the game. It watches the network for ever, and at the first sign of it runs start-up once:
/// sign-in, the cloud documents, the version gate, then the other services. A step that fails is not retried.
/// It shares its object with `CloudSaveSystem` and `CMPManager`.
class SystemMaster : public SingleInstance<SystemMaster> {
public:
    enum class ConnectionState { Offline, Online };
    enum class DataUpdateState { outdated, updated };

    SystemMaster(services::WebClient& web, services::AnonymousAuth& auth, services::DocumentClient& documents)
        : web(web), auth(auth), documents(documents) {}

    static inline ConnectionState connectionState = ConnectionState::Offline;
    static inline DataUpdateState dataUpdateState = DataUpdateState::outdated;
    int Required_Minimal_Game_Version = 0;
    /// Leaves the log on, which creation otherwise switches off.
    bool verbose = false;

    static bool IsUpdatedAndConnected();
    /// The player's data is loaded: passes or refuses the app's version, and starts the rest of the game.
    void DataUpdateSuccess();
    /// A step of start-up has failed, and nothing will follow it. Does nothing once start-up is over.
    static void DataUpdateFailure(const services::Trouble& trouble);

    void OnCreate() override;
    void OnStart() override;

private:
    static constexpr float pingInterval = 3;
    static inline bool updateInProgress = false;

    Task PerformContinuousConnectionChecks();
    void UpdateData();
    Task AuthorizeUser();
    Task ConnectBackend();

    services::WebClient& web;
    services::AnonymousAuth& auth;
    services::DocumentClient& documents;
};

}  // namespace game
