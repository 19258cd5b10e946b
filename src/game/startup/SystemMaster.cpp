/*
 * Runs start-up from a loop that probes the network for as long as the game lives. The first good
 * probe leads through UpdateData and AuthorizeUser to CloudSaveSystem, and DataUpdateSuccess
 * finishes the job once the player's data is there. Two static values steer the loop:
 * updateInProgress keeps a second start-up from beginning, and dataUpdateState turns later probes
 * into plain online or offline notices for DataSyncBuffer.
 */
#include "game/startup/SystemMaster.h"

#include <spdlog/spdlog.h>

#include "engine/core/Clock.h"
#include "game/consent/AttributionLiveOps.h"
#include "game/consent/CMPManager.h"
#include "game/gifts/FreeGift.h"
#include "game/save/CloudSaveSystem.h"
#include "game/save/DataSyncBuffer.h"
#include "game/screens/GameManager.h"
#include "game/startup/AppVersion.h"
#include "game/startup/TroubleReport.h"

namespace game {
namespace {

constexpr std::chrono::seconds pingTimeout{3};

}  // namespace

// The states are static and outlive the object, so a new instance has to reset them before its
// loop starts.
void SystemMaster::OnCreate() {
    SingleInstance::OnCreate();
    connectionState = ConnectionState::Offline;
    dataUpdateState = DataUpdateState::outdated;
    updateInProgress = false;
    GetClock().timeScale = 1;
    if (!verbose) spdlog::set_level(spdlog::level::off);
}

void SystemMaster::OnStart() {
    // An advertisement suspends the game, and cannot be closed under an overlay that only this loop lowers.
    Object().KeepRunningWhileSuspended();
    StartTask(PerformContinuousConnectionChecks());
}

bool SystemMaster::IsUpdatedAndConnected() {
    return connectionState == ConnectionState::Online && dataUpdateState == DataUpdateState::updated;
}

Task SystemMaster::PerformContinuousConnectionChecks() {
    while (true) {
        const auto probe = web.Probe(pingTimeout);
        const auto trouble = co_await probe;
        // A good probe passes an empty trouble, which clears the Offline entry.
        TroubleReport::Instance()->Report(TroubleReport::Effect::Offline, trouble);
        const bool online = !trouble;
        connectionState = online ? ConnectionState::Online : ConnectionState::Offline;

        if (dataUpdateState == DataUpdateState::updated) {
            DataSyncBuffer::Instance()->SetSynchronizationState(!online);
        } else if (online && !updateInProgress) {
            UpdateData();
        }
        // Real time keeps the probes going while the game is paused. The wait follows the answer,
        // so after a probe that uses its full 3 seconds the next one starts about 6 seconds after
        // it did.
        co_await RealSeconds(pingInterval);
    }
}

void SystemMaster::UpdateData() {
    spdlog::info("Initializing Data Update..");
    // Stays set if a later step fails, which is why the loop does not begin again.
    updateInProgress = true;
    StartTask(AuthorizeUser());
}

Task SystemMaster::AuthorizeUser() {
    // A user who is already signed in goes straight on to the database.
    if (!auth.CurrentUser()) {
        const auto signIn = auth.SignInAnonymously();
        const auto user = co_await signIn;
        if (!user.value) {
            spdlog::error("Anonymous sign-in met an error: {}", user.error.detail);
            DataUpdateFailure(user.error);
            co_return;
        }
        spdlog::info("User signed in successfully: {0} ({1})", user.value->displayName, user.value->userId);
    }
    Object().Get<CloudSaveSystem>()->InitializeDatabase(auth.CurrentUser()->userId);
}

void SystemMaster::DataUpdateSuccess() {
    const int version = RunningAppVersion();
    spdlog::info("Current Version : {0}, Minimal Required : {1}", version, Required_Minimal_Game_Version);
    // The required version itself passes: with 12 required, 12 goes on and 11 is refused. A
    // refusal leaves dataUpdateState outdated and updateInProgress set, so the game stays at the
    // request to update.
    if (version < Required_Minimal_Game_Version) {
        return GameManager::Instance()->RequestUserToUpdateApplication();
    }

    spdlog::info("Data Updated Successfuly. initializing Game Content..");
    // Not awaited: the rest of start-up goes on whatever the check finds, and a bad status is only
    // logged.
    StartTask(ConnectBackend());
    AttributionLiveOps::Instance()->ConnectAttribution();
    // Both states change before the calls below, so that IsUpdatedAndConnected can already be true
    // for them.
    updateInProgress = false;
    dataUpdateState = DataUpdateState::updated;
    GameManager::Instance()->InitializeGameContent();
    Object().Get<CMPManager>()->InitializeCMP();
    FreeGift::Instance()->InitilizeFreeGift();
}

void SystemMaster::DataUpdateFailure(const services::Trouble& trouble) {
    if (updateInProgress) TroubleReport::Instance()->Report(TroubleReport::Effect::StartUpStopped, trouble);
}

Task SystemMaster::ConnectBackend() {
    const auto check = documents.CheckDependencies();
    const auto status = co_await check;
    if (status != services::DocumentClient::Dependencies::Available) {
        spdlog::error("Some of the backend's dependencies are unresolved: {}",
                      services::DocumentClient::NameOf(status));
    }
    documents.CheckDependencies();
}

}  // namespace game
