#pragma once

#include <libpq-fe.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace backend {

/// A connection that prepares each statement once and never waits long for the database. For one thread at
/// a time. Failures throw std::runtime_error with one line that holds no password; the connection is then
/// not to be used again.
class PostgresConnection {
public:
    using Row = std::vector<std::string>;
    using Parameters = std::initializer_list<std::string>;

    explicit PostgresConnection(const std::string& url);

    /// Runs one statement as its own transaction. Returns the first row, or an empty one if there is none.
    Row Query(const std::string& sql, Parameters parameters = {});
    /// Runs statements that take no parameters, all in one transaction.
    void RunScript(const std::string& sql);
    /// Whether the database has closed this connection while it lay idle, as it does when it restarts.
    bool WasClosed() const;

private:
    const std::string& Prepared(const std::string& sql);
    Row AwaitResult();
    bool AwaitInput(int milliseconds) const;
    void Check(bool succeeded) const;
    std::string LastError() const;

    std::unique_ptr<PGconn, decltype(&PQfinish)> connection;
    std::map<std::string, std::string> statementNames;
};

}  // namespace backend
