/*
 * Computes the fields that one transaction writes from the stored document and the requested
 * changes. `Run` checks the request, sends any milestone events the new level has earned, and then
 * walks the stored keys to choose a value for each. It may run more than once for the same
 * transaction, so what it sends to the outside is remembered in `sentEvents`, while everything
 * else is worked out afresh.
 */
#include "game/save/TransactionBody.h"

#include <fmt/format.h>

#include "game/Saturating.h"
#include "game/consent/AttributionLiveOps.h"
#include "game/save/CloudSaveSystem.h"
#include "game/startup/AppVersion.h"

namespace game {
namespace {

using services::Fields;
using services::Value;

/// The value to write for a modification, or null for none.
Value Modified(const Value& stored, const Modification& modification) {
    if (const int* amount = std::get_if<int>(&modification.value)) {
        // Saturates instead of wrapping: 2147483647 plus 1 stays 2147483647.
        return SaturatingAdd(CloudSaveSystem::CastToInt(stored), *amount);
    }
    if (const float* amount = std::get_if<float>(&modification.value)) {
        // By way of its shortest text, or 0.1 would be stored as 0.10000000149011612.
        return Value::parse(fmt::format("{}", CloudSaveSystem::CastToFloat(stored) + *amount)).get<double>();
    }
    if (const bool* flag = std::get_if<bool>(&modification.value)) return *flag;
    if (const auto* text = std::get_if<std::string>(&modification.value)) {
        return CloudSaveSystem::CastToString(*text);
    }
    // Tells `Run` to leave the key out of what it writes.
    return nullptr;
}

// For a threshold of 50 the name is `bzk_Player_Reached_50_heightlevel`. The throw without
// attribution leaves `Run` and so fails the whole transaction.
void SendMilestoneEvent(int threshold) {
    services::AttributionService* attribution = AttributionLiveOps::Instance()->attributionInstance;
    if (!attribution) throw std::logic_error("a milestone event is due before attribution is connected");
    attribution->SendEvent(fmt::format("{0}_Player_Reached_{1}_{2}",
                                       LowerCase(CloudSaveSystem::bundleInitials), threshold,
                                       LowerCase(CloudSaveSystem::TargetEventVariable)));
}

}  // namespace

Fields TransactionBody::Run(const services::Snapshot& player) {
    if (!player.exists) throw std::runtime_error("GameData not available during SafeModify!");
    // Comes before the milestones, so a request with duplicate keys fails before any event goes
    // out.
    RequireDistinctKeys();
    const std::vector<int> thresholds = CloudSaveSystem::CastToIntArray(player.fields.at("Event"));
    std::vector<bool> flags = CloudSaveSystem::CastToBoolArray(player.fields.at("IsEventOnce"));
    const bool eventFired = FireMilestones(player.fields, thresholds, flags);

    Fields written = Fields::object();
    for (const auto& [key, stored] : player.fields.items()) {
        const Modification* modification = Find(key);
        // The order of the cases matters: the running app's version and freshly set flags take
        // precedence over a modification of the same key.
        if (key == "CurrentUserVersion") {
            written[key] = RunningAppVersion();
        } else if (key == "IsEventOnce" && eventFired) {
            written[key] = flags;
        } else if (!modification) {
            written[key] = stored;
        } else if (Value value = Modified(stored, *modification); !value.is_null()) {
            written[key] = std::move(value);
        }
    }
    return written;
}

void TransactionBody::RequireDistinctKeys() const {
    for (const Modification& modification : newMods) {
        // `Find` returns the first entry with a key, so a later duplicate gets an address other
        // than its own: with keys A, B, A the third entry finds the first and throws.
        if (Find(modification.key) != &modification) {
            throw std::invalid_argument(modification.key + " is listed twice");
        }
    }
}

const Modification* TransactionBody::Find(const std::string& key) const {
    const auto found = std::ranges::find(newMods, key, &Modification::key);
    return found == newMods.end() ? nullptr : &*found;
}

bool TransactionBody::FireMilestones(const Fields& stored, const std::vector<int>& thresholds,
                                     std::vector<bool>& flags) {
    const Modification* rise = Find(CloudSaveSystem::TargetEventVariable);
    if (!rise) return false;
    // The change to this field must be an int; any other type makes `std::get` throw.
    const int newLevel =
        SaturatingAdd(CloudSaveSystem::CastToInt(stored.at(rise->key)), std::get<int>(rise->value));

    // A threshold without a flag has not been sent.
    flags.resize(std::max(flags.size(), thresholds.size()));
    bool fired = false;
    for (size_t index = 0; index < thresholds.size(); ++index) {
        // One rise can pass several thresholds. With thresholds 5, 10 and 20, only the first flag
        // set, and a level going from 8 to 10, only 10 is sent.
        if (newLevel < thresholds[index] || flags[index]) continue;
        // On a rerun `insert` reports the position as known and nothing is sent twice, but the
        // flag still has to be set, because the flags were read anew from the newer document.
        if (sentEvents.insert(index).second) SendMilestoneEvent(thresholds[index]);
        flags[index] = true;
        fired = true;
    }
    return fired;
}

}  // namespace game
