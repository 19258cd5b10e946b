/*
 * Builds the player's record from a document snapshot or from committed values, and turns it back
 * into fields for writing. The three lists of keys must agree, since a key that is written under
 * one name and read under another is not found. The two sources differ in strictness about the
 * text fields.
 */
#include "game/save/CloudSaveData.h"

#include "game/save/CloudSaveSystem.h"
#include "game/save/ListFields.h"
#include "game/startup/AppVersion.h"

namespace game {
namespace {

// A missing text field becomes an empty string, so a document without it still loads.
std::string OptionalText(const services::Snapshot& snapshot, const std::string& field) {
    return snapshot.Has(field) ? snapshot.GetText(field) : std::string();
}

}  // namespace

// Members are initialised in the order the struct declares them, so Event must stay declared
// before IsEventOnce, which takes its size. Three events give a new player three false entries.
// The version is that of the running app, not one read from the snapshot.
CloudSaveData::CloudSaveData(const services::Snapshot& snapshot, bool initializeIsEventOnce)
    : TotalCurrency(snapshot.GetInt("TotalCurrency")),
      HeightLevel(snapshot.GetInt("HeightLevel")),
      SmashLevel(snapshot.GetInt("SmashLevel")),
      RvCount(snapshot.GetInt("RvCount")),
      ClickId(OptionalText(snapshot, "ClickId")),
      AdvertisementId(OptionalText(snapshot, "AdvertisementId")),
      AdNetwork(OptionalText(snapshot, "AdNetwork")),
      Event(ReadIntList(snapshot, "Event")),
      IsEventOnce(initializeIsEventOnce ? std::vector<bool>(Event.size())
                                        : ReadBoolList(snapshot, "IsEventOnce")),
      CurrentUserVersion(RunningAppVersion()),
      LastGiftTime(OptionalText(snapshot, "LastGiftTime")) {}

// Here every key must be present, the text fields too, because at throws for a missing one.
CloudSaveData::CloudSaveData(const services::Fields& data)
    : TotalCurrency(CloudSaveSystem::CastToInt(data.at("TotalCurrency"))),
      HeightLevel(CloudSaveSystem::CastToInt(data.at("HeightLevel"))),
      SmashLevel(CloudSaveSystem::CastToInt(data.at("SmashLevel"))),
      RvCount(CloudSaveSystem::CastToInt(data.at("RvCount"))),
      ClickId(CloudSaveSystem::CastToString(data.at("ClickId"))),
      AdvertisementId(CloudSaveSystem::CastToString(data.at("AdvertisementId"))),
      AdNetwork(CloudSaveSystem::CastToString(data.at("AdNetwork"))),
      Event(CloudSaveSystem::CastToIntArray(data.at("Event"))),
      IsEventOnce(CloudSaveSystem::CastToBoolArray(data.at("IsEventOnce"))),
      CurrentUserVersion(CloudSaveSystem::CastToInt(data.at("CurrentUserVersion"))),
      LastGiftTime(CloudSaveSystem::CastToString(data.at("LastGiftTime"))) {}

// The version is asked for afresh and not copied from CurrentUserVersion, so each write carries
// that of the running app.
services::Fields CloudSaveData::ToDictionary() const {
    return {{"TotalCurrency", TotalCurrency},
            {"HeightLevel", HeightLevel},
            {"SmashLevel", SmashLevel},
            {"RvCount", RvCount},
            {"ClickId", ClickId},
            {"AdvertisementId", AdvertisementId},
            {"AdNetwork", AdNetwork},
            {"Event", Event},
            {"IsEventOnce", IsEventOnce},
            {"CurrentUserVersion", RunningAppVersion()},
            {"LastGiftTime", LastGiftTime}};
}

}  // namespace game
