/*
 * Creates a throwaway database and lets a test query it or cut it off. For PostgreSQL, the
 * constructor and SetReachable work through Administer, while Query connects to the scratch
 * database itself. For SQLite, the constructor only chooses a path in the temporary directory,
 * which Query opens.
 */
#include "backend/harness/ScratchDatabase.h"

#include <fmt/format.h>

#include <fstream>

#include "backend/Crypto.h"
#include "backend/SqliteConnection.h"
#include "backend/postgres/PostgresConnection.h"

namespace harness {
namespace {

/// The cluster asks for no password. This one is here so that tests can look for it in the log.
std::string UrlOf(const std::string& database) {
    // The first line of the note becomes the host; a missing or empty note yields no line and
    // throws.
    std::string cluster;
    if (!std::getline(std::ifstream(POSTGRES_NOTE), cluster)) {
        throw std::runtime_error("there is no cluster: run scripts/scratch-postgres start " POSTGRES_NOTE);
    }
    return fmt::format("postgresql://quorvel:sesame@/{}?host={}&port=5432", database, cluster);
}

// Connects to "postgres", because PostgreSQL refuses to forbid connections to the database in use.
void Administer(const std::string& sql) {
    backend::PostgresConnection(UrlOf("postgres")).RunScript(sql);
}

}  // namespace

// The location is made from the directory and the name, so both must be declared before it.
ScratchDatabase::ScratchDatabase(Kind kind, const std::string& encoding)
    : kind(kind),
      name("scratch_" + backend::RandomHex(8)),
      location(kind == Kind::Postgres ? UrlOf(name) : (directory.Path() / name).string()) {
    if (kind == Kind::Postgres) {
        Administer(fmt::format("CREATE DATABASE {} TEMPLATE template0 ENCODING '{}'", name, encoding));
    }
}

std::string ScratchDatabase::Query(const std::string& sql) const {
    if (kind == Kind::Postgres) {
        const auto row = backend::PostgresConnection(location).Query(sql);
        return row.empty() ? "" : row[0];
    }
    backend::SqliteConnection connection(location);
    SQLite::Statement statement(connection.Database(), sql);
    return statement.executeStep() ? statement.getColumn(0).getString() : "";
}

void ScratchDatabase::SetReachable(bool reachable) const {
    Administer(fmt::format("ALTER DATABASE {} ALLOW_CONNECTIONS {}", name, reachable));
    if (reachable) return;
    // New connections are forbidden first, so a client that is cut off here cannot reconnect. Each
    // termination is waited for, up to 3000 ms.
    Administer(fmt::format(
        "SELECT pg_terminate_backend(pid, 3000) FROM pg_stat_activity WHERE datname = '{}'", name));
}

std::string NameOf(ScratchDatabase::Kind kind) {
    return kind == ScratchDatabase::Kind::Postgres ? "PostgreSQL" : "SQLite";
}

}  // namespace harness
