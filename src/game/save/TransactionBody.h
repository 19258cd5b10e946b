#pragma once

#include <set>

#include "game/save/Modification.h"
#include "services/cloud/Snapshot.h"

namespace game {

/// Works out what one transaction writes, from the stored document alone. After a conflict it runs again on
/// the newer document, and remembers which milestone events it has already sent.
class TransactionBody {
public:
    explicit TransactionBody(Modifications newMods) : newMods(std::move(newMods)) {}

    /// Throws when the transaction must fail.
    services::Fields Run(const services::Snapshot& player);

private:
    void RequireDistinctKeys() const;
    const Modification* Find(const std::string& key) const;
    /// Sends the events that the new level reaches and sets their flags. True if there were any.
    bool FireMilestones(const services::Fields& stored, const std::vector<int>& thresholds,
                        std::vector<bool>& flags);

    Modifications newMods;
    /// Positions in `Event`.
    std::set<size_t> sentEvents;
};

}  // namespace game
