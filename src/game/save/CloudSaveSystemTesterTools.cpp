/*
 * Tools for testers that work on the live record. The reset does by hand what a normal transaction
 * does: it marks one as running, raises the overlay, writes, and then releases both in the order
 * the overlay demands. The rapid test puts load on the height purchase, and the cheat touches only
 * the record in memory.
 */
#include <spdlog/spdlog.h>

#include "game/Saturating.h"
#include "game/play/PointSystem.h"
#include "game/save/CloudSaveSystem.h"
#include "game/save/DataSyncBuffer.h"
#include "game/screens/TextManager.h"

namespace game {
namespace {

constexpr int resetBalance = 2'000'000'000;
constexpr int cheatedCoins = 999'999;
constexpr int rapidPasses = 1000;

// Each pass buys twice with no pause in between, so one task makes 2000 calls. The two tasks pause
// for 0.01 and 0.03 seconds, which keeps shifting how their purchases interleave.
Task BuyRapidly(float pause) {
    for (int pass = 0; pass < rapidPasses; ++pass) {
        PointSystem::Instance()->BuyHeightUpgrade();
        PointSystem::Instance()->BuyHeightUpgrade();
        co_await RealSeconds(pause);
    }
}

}  // namespace

void CloudSaveSystem::QAReset() {
    spdlog::info("Performing QA Reset...");
    if (DataSyncBuffer::synchronizing) return;  // A transaction runs, or the network is lost.
    StartTask(RunReset());
}

Task CloudSaveSystem::RunReset() {
    // Marked before the overlay goes up, so that `SafeModify` calls wait their turn and nobody can
    // lower the overlay during the reset.
    inTransaction = true;
    DataSyncBuffer::Instance()->SetSynchronizationState(true);
    // A task of its own, so that malformed content ends it alone and the steps below still run.
    bool written = false;
    // The task writes through a pointer to a local of this coroutine, which stays valid because
    // the next line waits for the task to end.
    const TaskHandle write = StartTask(WriteResetRecord(&written));
    co_await write;
    inTransaction = false;
    DataSyncBuffer::Instance()->SetSynchronizationState(false);
    // Stays false when the read or the write fails, the content is missing, or building the record
    // throws.
    if (!written) co_return;
    UpdateGameContentData();
    TextManager::Instance()->RefreshMenu();
}

Task CloudSaveSystem::WriteResetRecord(bool* written) {
    const auto read = db.Read(gameContentPath);
    const auto content = co_await read;
    if (!content.value) {
        spdlog::error("QAReset: Error fetching default data - {0}", content.error.detail);
        co_return;
    }
    if (!content.value->exists) {
        spdlog::error("QAReset: Default data document not found.");
        co_return;
    }

    cloudSaveData = CloudSaveData(*content.value, true);
    cloudSaveData->TotalCurrency = resetBalance;
    // Unlike the start-up write, this merge does not depend on an earlier read of the player's
    // document.
    const auto write = db.Merge(PlayerPath(), Record().ToDictionary());
    const services::WriteResult result = co_await write;
    if (!result.Succeeded()) {
        spdlog::error("QAReset: Saving the reset data to the database failed - {}", result.error.detail);
        co_return;
    }
    spdlog::info("QAReset: Reset complete. GameData and local data are now at default state.");
    *written = true;
}

void CloudSaveSystem::TestRapid() {
    StartTask(RapidUpgrade());
    StartTask(RapidUpgrade2());
}

Task CloudSaveSystem::RapidUpgrade() {
    return BuyRapidly(0.01F);
}

Task CloudSaveSystem::RapidUpgrade2() {
    return BuyRapidly(0.03F);
}

void CloudSaveSystem::CheatAll() {
    // Throws when there is no record yet. The next successful transaction rebuilds the record from
    // the stored document, which drops these coins.
    cloudSaveData.value().TotalCurrency = SaturatingAdd(Record().TotalCurrency, cheatedCoins);
}

}  // namespace game
