#pragma once

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string_view>

namespace backend {

/// A connection with durable commits that prepares each statement once. For one thread at a time.
class SqliteConnection {
public:
    struct Reset {
        void operator()(SQLite::Statement* statement) const { statement->tryReset(); }
    };
    /// Lets go of the statement's locks when it goes, also after a failure.
    using Rows = std::unique_ptr<SQLite::Statement, Reset>;

    explicit SqliteConnection(const std::filesystem::path& file);

    SQLite::Database& Database() { return database; }

    /// `sql` must be a literal.
    Rows Query(const char* sql, const auto&... parameters) {
        Rows rows(&prepared.try_emplace(sql, database, sql).first->second);
        SQLite::bind(*rows, parameters...);
        return rows;
    }

    /// Returns the number of rows changed.
    int Execute(const char* sql, const auto&... parameters) { return Query(sql, parameters...)->exec(); }

private:
    SQLite::Database database;
    std::map<std::string_view, SQLite::Statement> prepared;
};

}  // namespace backend
