#pragma once

#include "backend/GroupCommit.h"
#include "backend/Store.h"
#include "backend/postgres/PostgresPool.h"

namespace backend {

/// The store in a PostgreSQL database, which any number of servers may share.
class PostgresStore final : public Store {
public:
    /// Creates the tables if need be. Throws std::runtime_error if the database cannot be used.
    explicit PostgresStore(const std::string& url);

    void AddPlayer(const std::string& id, const std::string& tokenHash, Time time) override;
    std::optional<Player> FindPlayer(const std::string& tokenHash) override;
    bool Commit(const Revision& revision) override;
    std::optional<std::int64_t> FindVersionByKey(const std::string& playerId,
                                                 const std::string& key) override;
    void PruneKeys(Time time, int limit) override;
    void AddEvent(const Event& event) override;

private:
    std::vector<GroupCommit::Outcome> CommitAll(const std::vector<Revision>& revisions);

    PostgresPool pool;
    /// One group commits at a time, and must not queue behind reads.
    PostgresPool committer;
    /// Writes wait here for a row that is locked, where they hold up neither reads nor groups.
    PostgresPool waiter;
    GroupCommit commits{std::bind_front(&PostgresStore::CommitAll, this)};
};

}  // namespace backend
