#pragma once

#include <optional>

#include "game/SingleInstance.h"
#include "game/save/CloudSaveData.h"
#include "game/save/Modification.h"
#include "services/cloud/DocumentClient.h"

namespace game {

/// Owns the player's record and the two cloud documents: the read-only game content and the player's own.
/// After start-up, `SafeModify` is the only way to change the player's data.
class CloudSaveSystem : public SingleInstance<CloudSaveSystem> {
public:
    CloudSaveSystem(services::WebClient& web, services::DocumentClient& db) : web(web), db(db) {}

    /// The field whose rise sends milestone events, and the first part of their names.
    static constexpr const char* TargetEventVariable = "HeightLevel";
    static constexpr const char* bundleInitials = "bzk";

    /// Empty until start-up has read it; from then on it is replaced whole.
    static inline std::optional<CloudSaveData> cloudSaveData;
    static inline bool inTransaction = false;

    /// The record, for those who run only after start-up. Throws before then.
    static const CloudSaveData& Record() { return cloudSaveData.value(); }

    /// Starts the chain: game content, the player's document, the start-up write, `DataUpdateSuccess`.
    void InitializeDatabase(const std::string& authenticatedUserID);
    /// Reads and applies the game content and, while there is no record yet, goes on with the chain.
    void UpdateGameContentData();

    /// Applies the changes to the stored document, once, in turn with other transactions, behind the overlay.
    /// Once started it runs to its end whatever becomes of its caller, and then calls `onEnded`.
    Task SafeModify(Modifications newMods, std::function<void()> onEnded = nullptr);
    /// Whether quitting now could lose a change.
    bool IsSaving() const { return inTransaction || waitingTransactions > 0; }

    // Each cast writes its value as compact JSON and parses that text, and throws when it does not parse.
    static int CastToInt(const services::Value& obj);
    static bool CastToBool(const services::Value& obj);
    static float CastToFloat(const services::Value& obj);
    /// The JSON text itself, so a text comes back in double quotes.
    static std::string CastToString(const services::Value& obj);
    static std::vector<int> CastToIntArray(const services::Value& obj);
    static std::vector<bool> CastToBoolArray(const services::Value& obj);

    /// For testers: back to a new player's values, with two thousand million coins.
    void QAReset();
    /// For testers: hammers the height purchase from two tasks at once.
    void TestRapid();
    /// For testers: raises the balance in memory only.
    void CheatAll();

    void OnCreate() override;

private:
    static constexpr const char* gameContentPath = "Data/All Data";
    static inline std::string UserID;

    static std::string PlayerPath() { return "GameData/" + UserID; }

    Task ReadGameContent();
    Task InitializeUserGameData(services::Snapshot allDataSnapshot);
    Task InitialSaveToUserGameData(services::Snapshot allDataSnapshot, services::Snapshot playerSnapshot);

    Task RunTransaction(Modifications newMods, std::function<void()> onEnded);
    Task ProbeAndCommit(Modifications newMods);

    Task RunReset();
    Task WriteResetRecord(bool* written);
    Task RapidUpgrade();
    Task RapidUpgrade2();

    services::WebClient& web;
    services::DocumentClient& db;
    /// What the running transaction writes.
    services::Fields finalDict = services::Fields::object();
    int waitingTransactions = 0;
};

}  // namespace game
