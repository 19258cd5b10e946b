#pragma once

#include <ostream>
#include <string>

#include "support/TemporaryDirectory.h"

namespace harness {

/// An empty database of either kind. A PostgreSQL one lives in the cluster that scripts/scratch-postgres
/// has started, and goes with it.
class ScratchDatabase {
public:
    enum class Kind { Sqlite, Postgres };

    /// The encoding is for PostgreSQL only.
    explicit ScratchDatabase(Kind kind, const std::string& encoding = "UTF8");

    /// What to give as the server's --database.
    const std::string& Location() const { return location; }
    /// The first value that the statement yields, if any, read behind the store's back.
    std::string Query(const std::string& sql) const;
    /// PostgreSQL only. Becoming unreachable also ends every open connection.
    void SetReachable(bool reachable) const;

private:
    Kind kind;
    support::TemporaryDirectory directory;
    std::string name;
    std::string location;
};

std::string NameOf(ScratchDatabase::Kind kind);

/// Names the store in a test's title.
inline std::ostream& operator<<(std::ostream& stream, ScratchDatabase::Kind kind) {
    return stream << NameOf(kind);
}

}  // namespace harness
