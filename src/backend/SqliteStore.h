#pragma once

#include <filesystem>
#include <memory>
#include <mutex>

#include "backend/GroupCommit.h"
#include "backend/Store.h"

namespace backend {

class SqliteConnection;

/// The store in a single file, which several processes on one computer may share.
class SqliteStore final : public Store {
public:
    /// Creates the file and its tables if need be. Throws std::runtime_error if it cannot be used.
    explicit SqliteStore(const std::filesystem::path& file);
    ~SqliteStore() override;

    void AddPlayer(const std::string& id, const std::string& tokenHash, Time time) override;
    std::optional<Player> FindPlayer(const std::string& tokenHash) override;
    bool Commit(const Revision& revision) override;
    std::optional<std::int64_t> FindVersionByKey(const std::string& playerId,
                                                 const std::string& key) override;
    void PruneKeys(Time time, int limit) override;
    void AddEvent(const Event& event) override;

private:
    std::vector<GroupCommit::Outcome> CommitAll(const std::vector<Revision>& revisions);

    std::mutex writerMutex;
    std::unique_ptr<SqliteConnection> writer;
    /// A second connection, so that reads do not queue behind a write that waits for the disk.
    std::mutex readerMutex;
    std::unique_ptr<SqliteConnection> reader;
    GroupCommit commits{std::bind_front(&SqliteStore::CommitAll, this)};
};

}  // namespace backend
