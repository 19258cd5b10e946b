#include "backend/postgres/PostgresStore.h"

#include <nlohmann/json.hpp>

namespace backend {
namespace {

using Outcome = GroupCommit::Outcome;

/// "IF NOT EXISTS" is not safe against a server that starts at the same moment, hence the lock.
/// JSON is kept as text because jsonb reorders fields and rewrites numbers.
constexpr const char* schema = R"(
    SELECT pg_advisory_xact_lock(hashtext('quorvel schema'));
    CREATE TABLE IF NOT EXISTS players (
        id         text COLLATE "C" PRIMARY KEY,
        token_hash text COLLATE "C" NOT NULL UNIQUE,
        created_at timestamptz NOT NULL,
        version    bigint NOT NULL DEFAULT 0,
        document   text NOT NULL DEFAULT '{}'
    );
    CREATE TABLE IF NOT EXISTS write_keys (
        player_id  text COLLATE "C" NOT NULL,
        key        text COLLATE "C" NOT NULL,
        version    bigint NOT NULL,
        created_at timestamptz NOT NULL,
        PRIMARY KEY (player_id, key)
    );
    CREATE INDEX IF NOT EXISTS write_keys_by_age ON write_keys (created_at);
    CREATE TABLE IF NOT EXISTS events (
        id         bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
        player_id  text NOT NULL,
        name       text NOT NULL,
        body       text NOT NULL,
        created_at timestamptz NOT NULL
    );
)";

/// A rival with the same key that this statement cannot see yet has also raised the version, and the update
/// checks that again on the row as it was locked. Of two revisions for one player it applies at most one.
/// Yields the places of the revisions whose rows it got, and of those that it applied.
std::string WriteStatement(const std::string& lock) {
    return R"(
        WITH wanted AS (
            SELECT revision.* FROM json_to_recordset($1)
                AS revision (place int, player text, base bigint, document text, key text, time bigint)
            JOIN players ON id = player )" +
           lock + R"(
        ), written AS (
            UPDATE players SET version = version + 1, document = wanted.document FROM wanted
            WHERE id = player AND version = base
              AND NOT EXISTS (SELECT FROM write_keys WHERE player_id = player AND key = wanted.key)
            RETURNING place, id, key, version, time
        ), remembered AS (
            INSERT INTO write_keys SELECT id, key, version, to_timestamp(time) FROM written WHERE key <> ''
        )
        SELECT to_json(ARRAY(SELECT place FROM wanted)), to_json(ARRAY(SELECT place FROM written)))";
}

/// A group never waits for a row, and a write that waits holds no other, so servers cannot deadlock.
const std::string writeUnlessLocked = WriteStatement("FOR NO KEY UPDATE OF players SKIP LOCKED");
const std::string writeOnceFree = WriteStatement("FOR NO KEY UPDATE OF players");

constexpr int poolSize = 6;

std::string Seconds(Time time) {
    return std::to_string(time.time_since_epoch().count());
}

std::vector<Outcome> Write(PostgresPool& pool, const std::string& sql,
                           const std::vector<Revision>& revisions) {
    nlohmann::json wanted;
    for (const Revision& revision : revisions) {
        wanted.push_back({{"place", wanted.size()},
                          {"player", revision.playerId},
                          {"base", revision.baseVersion},
                          {"document", revision.document},
                          {"key", revision.key},
                          {"time", revision.time.time_since_epoch().count()}});
    }
    const auto row = pool.Query(sql, {wanted.dump()});
    std::vector<Outcome> outcomes(revisions.size(), Outcome::Locked);
    for (const std::size_t place : nlohmann::json::parse(row[0])) outcomes[place] = Outcome::Declined;
    for (const std::size_t place : nlohmann::json::parse(row[1])) outcomes[place] = Outcome::Applied;
    return outcomes;
}

/// SQL_ASCII will do as well, since it keeps whatever bytes it is given.
void RequireUnicode(PostgresConnection& connection) {
    const std::string encoding = connection.Query("SHOW server_encoding")[0];
    if (encoding == "UTF8" || encoding == "SQL_ASCII") return;
    throw std::runtime_error("a database in " + encoding +
                             " cannot hold every document: create one with ENCODING 'UTF8'");
}

}  // namespace

PostgresStore::PostgresStore(const std::string& url)
    : pool(url, poolSize), committer(url, 1), waiter(url, 1) {
    PostgresConnection connection(url);
    RequireUnicode(connection);
    connection.RunScript(schema);
}

void PostgresStore::AddPlayer(const std::string& id, const std::string& tokenHash, Time time) {
    pool.Query("INSERT INTO players (id, token_hash, created_at) VALUES ($1, $2, to_timestamp($3))",
               {id, tokenHash, Seconds(time)});
}

std::optional<Player> PostgresStore::FindPlayer(const std::string& tokenHash) {
    const auto row =
        pool.Query("SELECT id, version, document FROM players WHERE token_hash = $1", {tokenHash});
    if (row.empty()) return std::nullopt;
    return Player{row[0], std::stoll(row[1]), row[2]};
}

bool PostgresStore::Commit(const Revision& revision) {
    Outcome outcome = commits.Commit(revision);
    if (outcome == Outcome::Locked) outcome = Write(waiter, writeOnceFree, {revision})[0];
    return outcome == Outcome::Applied;
}

std::vector<Outcome> PostgresStore::CommitAll(const std::vector<Revision>& revisions) {
    return Write(committer, writeUnlessLocked, revisions);
}

std::optional<std::int64_t> PostgresStore::FindVersionByKey(const std::string& playerId,
                                                            const std::string& key) {
    const auto row =
        pool.Query("SELECT version FROM write_keys WHERE player_id = $1 AND key = $2", {playerId, key});
    if (row.empty()) return std::nullopt;
    return std::stoll(row[0]);
}

void PostgresStore::PruneKeys(Time time, int limit) {
    constexpr const char* sql = R"(
        DELETE FROM write_keys WHERE ctid = ANY (ARRAY(
            SELECT ctid FROM write_keys WHERE created_at < to_timestamp($1)
            ORDER BY created_at LIMIT $2 FOR UPDATE SKIP LOCKED)))";
    pool.Query(sql, {Seconds(time), std::to_string(limit)});
}

void PostgresStore::AddEvent(const Event& event) {
    pool.Query("INSERT INTO events (player_id, name, body, created_at) VALUES ($1, $2, $3, to_timestamp($4))",
               {event.playerId, event.name, event.body, Seconds(event.time)});
}

}  // namespace backend
