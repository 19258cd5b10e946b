#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "backend/Store.h"

namespace backend {

/// Gathers the revisions that arrive while a commit is under way, and commits them together next, so that
/// under load many writes share one wait for the disk. A revision that arrives alone goes at once.
class GroupCommit {
public:
    /// `Locked`: left out, because another transaction holds the player's row.
    enum class Outcome { Applied, Declined, Locked };
    /// Commits the revisions in one transaction, and tells what became of each. Called from any thread.
    using CommitAll = std::function<std::vector<Outcome>(const std::vector<Revision>&)>;

    explicit GroupCommit(CommitAll commitAll) : commitAll(std::move(commitAll)) {}

    /// Returns when the revision's group is committed. After a `Rejection`, which may be one revision's
    /// fault, each is tried alone. Any other failure throws for everyone in the group.
    Outcome Commit(const Revision& revision);

private:
    struct Group;

    void CommitInTurn(Group& group);

    CommitAll commitAll;
    std::mutex turn;
    std::mutex gatheringMutex;
    std::shared_ptr<Group> gathering;
};

}  // namespace backend
