/*
 * Carries a signed-in user from an ID to a loaded player record, as a chain of coroutines. The
 * game content is read first and its settings applied, then the player's document is read, then
 * the record built from one of the two is written back. A step starts the next as a new task once
 * it has succeeded; a failure goes to `DataUpdateFailure` and ends the chain there. The first step
 * also serves as a refresh, which applies the settings and stops once `cloudSaveData` holds a
 * record.
 */
#include "game/save/CloudSaveSystem.h"

#include <spdlog/spdlog.h>

#include "game/ads/AdsInitializer.h"
#include "game/gifts/FreeGift.h"
#include "game/gifts/PopupGift.h"
#include "game/save/ListFields.h"
#include "game/startup/SystemMaster.h"

namespace game {
namespace {

using Cause = services::Trouble::Cause;

// Logs the flaw and hands the same sentence to `DataUpdateFailure`. Any cause other than `Content`
// is worded as a flaw in the player's document.
void RefuseDocument(Cause cause, std::string_view flaw) {
    const std::string detail =
        fmt::format("{}: {}", cause == Cause::Content ? "the game content" : "the player's document", flaw);
    spdlog::error("CloudSaveSystem: Cannot use {}", detail);
    SystemMaster::DataUpdateFailure({cause, detail});
}

/// A missing or malformed key throws: the settings before it are applied, those after it stay as they were.
void ApplySettings(const services::Snapshot& content) {
    AdsInitializer::Banner = ReadTextList(content, "Banner");
    AdsInitializer::InterFreq = content.GetInt("InterFreq");
    AdsInitializer::Inter = ReadTextList(content, "Inter");
    AdsInitializer::Rewarded_Revive = ReadTextList(content, "Rewarded_Revive");
    AdsInitializer::Rewarded_Triple = ReadTextList(content, "Rewarded_Triple");
    AdsInitializer::Rewarded_FreeGift = ReadTextList(content, "Rewarded_FreeGift");
    AdsInitializer::Rewarded_PopupOne = ReadTextList(content, "Rewarded_PopupOne");
    AdsInitializer::Rewarded_PopupTwo = ReadTextList(content, "Rewarded_PopupTwo");
    AdsInitializer::Rewarded_PopupThree = ReadTextList(content, "Rewarded_PopupThree");
    AdsInitializer::Rewarded_WithoutEnemies = ReadTextList(content, "Rewarded_WithoutEnemies");
    SystemMaster::Instance()->Required_Minimal_Game_Version = content.GetInt("Required_Minimal_Game_Version");
    PopupGift::Instance()->PopupGiftMultipliers = ReadIntList(content, "PopupGiftMultipliers");
    FreeGift::Instance()->TimeBetweenFreeGifts = content.GetInt("TimeBetweenFreeGifts");
}

// The player's own document wins over the defaults in the game content. Building the record can
// throw on a malformed document; the caller catches that and works out which of the two was at
// fault.
CloudSaveData FirstRecord(const services::Snapshot& content, const services::Snapshot& player) {
    if (player.exists) {
        spdlog::info(
            "CloudSaveSystem: Existing User GameData Found. Copying to local cloudSaveData and Initializing "
            "Game Content..");
        return CloudSaveData(player, false);
    }
    spdlog::info("CloudSaveSystem: No existing GameData Found. Creating New with All Data Defaults..");
    return CloudSaveData(content, true);
}

}  // namespace

// The record, the flag and the ID are static and outlive the object, so a new instance has to
// clear them. A record left over here would make `ReadGameContent` stop before it reads the
// player's document.
void CloudSaveSystem::OnCreate() {
    SingleInstance::OnCreate();
    cloudSaveData.reset();
    inTransaction = false;
    UserID.clear();
    // A save must be able to finish behind an advertisement, and while the game quits.
    Object().KeepRunningWhileSuspended();
}

void CloudSaveSystem::InitializeDatabase(const std::string& authenticatedUserID) {
    spdlog::info("Authenticated ID : {}", authenticatedUserID);
    // Set before the chain starts, because `PlayerPath` builds the document's path from it: the ID
    // `abc` gives `GameData/abc`.
    UserID = authenticatedUserID;
    UpdateGameContentData();
}

void CloudSaveSystem::UpdateGameContentData() {
    StartTask(ReadGameContent());
}

Task CloudSaveSystem::ReadGameContent() {
    const auto read = db.Read(gameContentPath);
    const auto content = co_await read;
    // No value means that the read itself failed. A read that worked but found no document has a
    // value whose `exists` is false, and is handled separately below.
    if (!content.value) {
        spdlog::error("CloudSaveSystem: Error fetching default data - {0}", content.error.detail);
        SystemMaster::DataUpdateFailure(content.error);
        co_return;
    }
    if (!content.value->exists) {
        spdlog::error("CloudSaveSystem: Default data document not found.");
        SystemMaster::DataUpdateFailure(
            {Cause::Content, "the backend has no game content; check its address"});
        co_return;
    }
    try {
        ApplySettings(*content.value);
    } catch (const std::exception& flaw) {
        RefuseDocument(Cause::Content, flaw.what());
        co_return;
    }
    // After a transaction or a tester's reset the record is already there, so the refresh ends
    // here and neither rereads the player's document nor announces success again.
    if (!cloudSaveData) StartTask(InitializeUserGameData(*content.value));
}

// The snapshot is taken by value so that it lives in this coroutine's own frame: the caller's
// `content` is gone as soon as `ReadGameContent` returns, while this task is still waiting for its
// read.
Task CloudSaveSystem::InitializeUserGameData(services::Snapshot allDataSnapshot) {
    const auto read = db.Read(PlayerPath());
    const auto player = co_await read;
    if (!player.value) {
        spdlog::error("CloudSaveSystem: Error loading save data for user {0} - {1}", UserID,
                      player.error.detail);
        SystemMaster::DataUpdateFailure(player.error);
        co_return;
    }
    try {
        cloudSaveData = FirstRecord(allDataSnapshot, *player.value);
    } catch (const std::exception& flaw) {
        // Mirrors the choice in `FirstRecord`: an existing player document was the source of the
        // record, otherwise the game content was.
        RefuseDocument(player.value->exists ? Cause::PlayerDocument : Cause::Content, flaw.what());
        co_return;
    }
    // An existing player's record is written back too, not only a new one's.
    StartTask(InitialSaveToUserGameData(allDataSnapshot, *player.value));
}

Task CloudSaveSystem::InitialSaveToUserGameData(services::Snapshot allDataSnapshot,
                                                services::Snapshot playerSnapshot) {
    // The snapshot that was read serves as the condition: the merge goes through only while the
    // stored document is still the one the record was built from.
    const auto write = db.MergeIfUnchanged(playerSnapshot, Record().ToDictionary());
    const services::WriteResult result = co_await write;
    // A conflict goes back one step with the same game content, and the record is then built
    // afresh from the newer document.
    if (result.status == services::WriteResult::Status::Conflict) {
        // Somebody wrote since our read; writing over that could take their coins away.
        StartTask(InitializeUserGameData(allDataSnapshot));
        co_return;
    }
    if (!result.Succeeded()) {
        spdlog::error("CloudSaveSystem: Saving the data to the document database failed - {}",
                      result.error.detail);
        SystemMaster::DataUpdateFailure(result.error);
        co_return;
    }
    spdlog::info("CloudSaveSystem: New User GameData created. Initializing Game Content..");
    SystemMaster::Instance()->DataUpdateSuccess();
}

}  // namespace game
