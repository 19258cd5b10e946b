#include "backend/SqliteStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "backend/Rejection.h"
#include "backend/SqliteConnection.h"

namespace backend {
namespace {

using Outcome = GroupCommit::Outcome;

constexpr const char* schema = R"(
    CREATE TABLE IF NOT EXISTS players (
        id         TEXT PRIMARY KEY,
        token_hash TEXT NOT NULL UNIQUE,
        created_at TEXT NOT NULL,
        version    INTEGER NOT NULL DEFAULT 0,
        document   TEXT NOT NULL DEFAULT '{}'
    );
    CREATE TABLE IF NOT EXISTS write_keys (
        player_id  TEXT NOT NULL,
        key        TEXT NOT NULL,
        version    INTEGER NOT NULL,
        created_at TEXT NOT NULL,
        PRIMARY KEY (player_id, key)
    ) WITHOUT ROWID;
    CREATE INDEX IF NOT EXISTS write_keys_by_age ON write_keys (created_at);
    CREATE TABLE IF NOT EXISTS events (
        id         INTEGER PRIMARY KEY,
        player_id  TEXT NOT NULL,
        name       TEXT NOT NULL,
        body       TEXT NOT NULL,
        created_at TEXT NOT NULL
    );
)";

std::int64_t Seconds(Time time) {
    return time.time_since_epoch().count();
}

void CreateTables(SQLite::Database& database) {
    SQLite::Transaction transaction(database, SQLite::TransactionBehavior::IMMEDIATE);
    database.exec(schema);
    transaction.commit();
}

bool Apply(SqliteConnection& writer, const Revision& revision) {
    constexpr const char* update = R"(
        UPDATE players SET version = version + 1, document = ?3
        WHERE id = ?1 AND version = ?2
          AND NOT EXISTS (SELECT 1 FROM write_keys WHERE player_id = ?1 AND key = ?4))";
    if (writer.Execute(update, revision.playerId, revision.baseVersion, revision.document, revision.key) ==
        0) {
        return false;
    }

    if (!revision.key.empty()) {
        writer.Execute("INSERT INTO write_keys VALUES (?, ?, ?, datetime(?, 'unixepoch'))", revision.playerId,
                       revision.key, revision.baseVersion + 1, Seconds(revision.time));
    }
    return true;
}

}  // namespace

SqliteStore::SqliteStore(const std::filesystem::path& file) {
    try {
        // SQLite gives the names "" and ":memory:" a database that vanishes with the process.
        const std::filesystem::path path = std::filesystem::current_path() / file;
        writer = std::make_unique<SqliteConnection>(path);
        CreateTables(writer->Database());
        reader = std::make_unique<SqliteConnection>(path);
    } catch (const SQLite::Exception& error) {
        throw std::runtime_error(fmt::format(
            "cannot use the database {}: {}; check its path and the free disk space, or restore a backup",
            file.string(), error.what()));
    }
}

SqliteStore::~SqliteStore() = default;

void SqliteStore::AddPlayer(const std::string& id, const std::string& tokenHash, Time time) {
    const std::scoped_lock lock(writerMutex);
    writer->Execute(
        "INSERT INTO players (id, token_hash, created_at) VALUES (?, ?, datetime(?, 'unixepoch'))", id,
        tokenHash, Seconds(time));
}

std::optional<Player> SqliteStore::FindPlayer(const std::string& tokenHash) {
    const std::scoped_lock lock(readerMutex);
    const auto rows =
        reader->Query("SELECT id, version, document FROM players WHERE token_hash = ?", tokenHash);
    if (!rows->executeStep()) return std::nullopt;
    return Player{rows->getColumn(0).getString(), rows->getColumn(1).getInt64(),
                  rows->getColumn(2).getString()};
}

bool SqliteStore::Commit(const Revision& revision) {
    return commits.Commit(revision) == Outcome::Applied;
}

std::vector<Outcome> SqliteStore::CommitAll(const std::vector<Revision>& revisions) {
    const std::scoped_lock lock(writerMutex);
    SQLite::Transaction transaction(writer->Database(), SQLite::TransactionBehavior::IMMEDIATE);
    std::vector<Outcome> outcomes;
    try {
        for (const Revision& revision : revisions) {
            outcomes.push_back(Apply(*writer, revision) ? Outcome::Applied : Outcome::Declined);
        }
    } catch (const SQLite::Exception& error) {
        if (error.getErrorCode() == SQLITE_CONSTRAINT) throw Rejection(error.what());
        throw;
    }
    transaction.commit();
    return outcomes;
}

std::optional<std::int64_t> SqliteStore::FindVersionByKey(const std::string& playerId,
                                                          const std::string& key) {
    const std::scoped_lock lock(readerMutex);
    const auto rows =
        reader->Query("SELECT version FROM write_keys WHERE player_id = ? AND key = ?", playerId, key);
    if (!rows->executeStep()) return std::nullopt;
    return rows->getColumn(0).getInt64();
}

void SqliteStore::PruneKeys(Time time, int limit) {
    const std::scoped_lock lock(writerMutex);
    writer->Execute(R"(
        DELETE FROM write_keys WHERE (player_id, key) IN
            (SELECT player_id, key FROM write_keys WHERE created_at < datetime(?, 'unixepoch') LIMIT ?))",
                    Seconds(time), limit);
}

void SqliteStore::AddEvent(const Event& event) {
    const std::scoped_lock lock(writerMutex);
    writer->Execute(
        "INSERT INTO events (player_id, name, body, created_at) VALUES (?, ?, ?, datetime(?, 'unixepoch'))",
        event.playerId, event.name, event.body, Seconds(event.time));
}

}  // namespace backend
