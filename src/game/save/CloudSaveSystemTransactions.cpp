/*
 * Applies changes to the player's document one transaction at a time. A call waits for its turn,
 * raises the overlay, probes the network until it answers, and then runs a `TransactionBody` on
 * the stored document. Only after a successful write is the record in memory replaced.
 */
#include <spdlog/spdlog.h>

#include "game/save/CloudSaveSystem.h"
#include "game/save/DataSyncBuffer.h"
#include "game/save/TransactionBody.h"
#include "game/screens/TextManager.h"
#include "game/startup/TroubleReport.h"

namespace game {
namespace {

using Effect = TroubleReport::Effect;

constexpr std::chrono::seconds probeTimeout{1};
constexpr float secondsBetweenProbes = 1;

}  // namespace

Task CloudSaveSystem::SafeModify(Modifications newMods, std::function<void()> onEnded) {
    // Our own task, not the caller's, which stops when its object is deactivated.
    const TaskHandle transaction = StartTask(RunTransaction(std::move(newMods), std::move(onEnded)));
    co_await transaction;
}

Task CloudSaveSystem::RunTransaction(Modifications newMods, std::function<void()> onEnded) {
    // Counts the wait as saving. Nothing suspends between the decrement and setting
    // `inTransaction`, so `IsSaving` shows no gap between the two.
    ++waitingTransactions;
    const auto turn = Until([] { return !inTransaction; });
    co_await turn;
    --waitingTransactions;

    inTransaction = true;
    spdlog::info("Transaction Marked");
    // A task of its own, so that whatever it throws ends it alone and the steps below still run.
    const TaskHandle commit = StartTask(ProbeAndCommit(std::move(newMods)));
    co_await commit;

    inTransaction = false;  // First, since the overlay refuses to close during a transaction.
    spdlog::info("Transaction ended");
    DataSyncBuffer::Instance()->SetSynchronizationState(false);
    // Runs after a failed transaction as well, so it is no sign of success.
    if (onEnded) onEnded();
}

Task CloudSaveSystem::ProbeAndCommit(Modifications newMods) {
    DataSyncBuffer::Instance()->SetSynchronizationState(true);
    // Repeats for as long as the network is down: each probe gets up to one second, followed by a
    // pause of one second in real time, since the overlay has stopped the game's clock.
    while (true) {
        const auto probe = web.Probe(probeTimeout);
        const auto trouble = co_await probe;
        TroubleReport::Instance()->Report(Effect::SaveWaits, trouble);
        if (!trouble) break;
        co_await RealSeconds(secondsBetweenProbes);
    }

    // The lambda owns the body, so a rerun after a conflict still knows which events were sent.
    // Each run overwrites `finalDict`, which therefore ends up holding what the last run produced.
    const auto transaction = db.RunTransaction(
        PlayerPath(), [this, body = TransactionBody(std::move(newMods))](
                          const services::Snapshot& player) mutable { return finalDict = body.Run(player); });
    const services::WriteResult result = co_await transaction;
    TroubleReport::Instance()->Report(Effect::SaveWaits, std::nullopt);
    if (!result.Succeeded()) {
        spdlog::error("Transaction Failed.");
        // The changes are given up here, and the record in memory stays as it was.
        TroubleReport::Instance()->Report(Effect::SaveLost, result.error);
        co_return;
    }

    spdlog::info("Transaction Completed Successfully.");
    cloudSaveData = CloudSaveData(finalDict);
    UpdateGameContentData();
    TextManager::Instance()->RefreshMenu();
}

}  // namespace game
