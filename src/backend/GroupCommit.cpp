#include "backend/GroupCommit.h"

#include <future>

#include "backend/Rejection.h"

namespace backend {

struct GroupCommit::Group {
    std::vector<Revision> revisions;
    std::promise<std::vector<Outcome>> promise;
    std::shared_future<std::vector<Outcome>> outcomes = promise.get_future();
};

GroupCommit::Outcome GroupCommit::Commit(const Revision& revision) {
    std::unique_lock lock(gatheringMutex);
    if (!gathering) gathering = std::make_shared<Group>();
    const std::shared_ptr<Group> group = gathering;
    const std::size_t place = group->revisions.size();
    group->revisions.push_back(revision);
    lock.unlock();

    // The first to join does the work for all.
    if (place == 0) CommitInTurn(*group);
    try {
        return group->outcomes.get()[place];
    } catch (const Rejection&) {
        if (group->revisions.size() == 1) throw;
        return commitAll({revision})[0];
    }
}

void GroupCommit::CommitInTurn(Group& group) {
    const std::scoped_lock ourTurn(turn);
    {
        const std::scoped_lock lock(gatheringMutex);
        gathering.reset();
    }
    try {
        group.promise.set_value(commitAll(group.revisions));
    } catch (...) {
        group.promise.set_exception(std::current_exception());
    }
}

}  // namespace backend
