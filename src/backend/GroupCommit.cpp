#include "backend/GroupCommit.h"

#include <future>

namespace backend {

struct GroupCommit::Group {
    std::vector<Revision> revisions;
    std::promise<std::vector<bool>> outcome;
    std::shared_future<std::vector<bool>> applied = outcome.get_future();
};

bool GroupCommit::Commit(const Revision& revision) {
    std::unique_lock lock(gatheringMutex);
    if (!gathering) gathering = std::make_shared<Group>();
    const std::shared_ptr<Group> group = gathering;
    const std::size_t place = group->revisions.size();
    group->revisions.push_back(revision);
    lock.unlock();

    // The first to join does the work for all.
    if (place == 0) CommitInTurn(*group);
    return group->applied.get()[place];
}

void GroupCommit::CommitInTurn(Group& group) {
    const std::scoped_lock ourTurn(turn);
    {
        const std::scoped_lock lock(gatheringMutex);
        gathering.reset();
    }
    try {
        group.outcome.set_value(commitAll(group.revisions));
    } catch (...) {
        group.outcome.set_exception(std::current_exception());
    }
}

}  // namespace backend
