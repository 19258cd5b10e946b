#include "backend/postgres/PostgresConnection.h"

#include <poll.h>

#include <cstring>
#include <stdexcept>

#include "backend/Rejection.h"

namespace backend {
namespace {

/// The database gives up a little before we do, so that no abandoned statement lingers there. The version
/// check relies on a blocked update seeing the row afresh, which is what "read committed" does.
/// Every statement finds a few rows by key, and keeps its plan: one made for a table that was still small
/// must not scan it.
constexpr const char* sessionSettings = R"(
    SET statement_timeout = '4s';
    SET client_min_messages = error;
    SET default_transaction_isolation = 'read committed';
    SET plan_cache_mode = force_generic_plan;
    SET enable_seqscan = off;
    SET enable_hashjoin = off;
    SET enable_mergejoin = off;
    SET enable_material = off;
)";
constexpr int answerTimeoutMilliseconds = 5'000;
constexpr const char* connectTimeoutSeconds = "5";

/// libpq's own complaints quote the url, and an unescaped @ or / makes it take part of a password for a
/// host, port or database name, which it quotes too. So does a "password=" that is not behind the ?.
bool IsWellFormed(const std::string& url) {
    const std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> options(
        PQconninfoParse(url.c_str(), nullptr), PQconninfoFree);
    if (!options) return false;

    for (const PQconninfoOption* option = options.get(); option->keyword; ++option) {
        const std::string_view name = option->keyword;
        const bool isPlace = name == "host" || name == "port" || name == "dbname";
        if (isPlace && option->val && std::strpbrk(option->val, "@=")) return false;
    }
    return true;
}

PGconn* Connect(const std::string& url) {
    if (!IsWellFormed(url)) {
        throw std::runtime_error(
            "the database url is malformed: write postgresql://USER:PASSWORD@HOST:PORT/NAME, and "
            "percent-encode any @, / or % in the password");
    }
    // The url overrides what comes before it, but not what comes after.
    const char* names[] = {"connect_timeout", "dbname", "client_encoding", nullptr};
    const char* values[] = {connectTimeoutSeconds, url.c_str(), "UTF8", nullptr};
    return PQconnectdbParams(names, values, /*expand_dbname=*/1);
}

/// Whether a value, a constraint or a trigger has failed the statement, by the class of its error code.
bool BlamesTheData(const PGresult* result) {
    const char* field = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    const std::string_view code = field ? field : "";
    return code.starts_with("22") || code.starts_with("23") || code.starts_with("P0");
}

}  // namespace

PostgresConnection::PostgresConnection(const std::string& url) : connection(Connect(url), PQfinish) {
    Check(PQstatus(connection.get()) == CONNECTION_OK);
    RunScript(sessionSettings);
}

PostgresConnection::Row PostgresConnection::Query(const std::string& sql, Parameters parameters) {
    std::vector<const char*> values;
    for (const std::string& parameter : parameters) values.push_back(parameter.c_str());
    Check(PQsendQueryPrepared(connection.get(), Prepared(sql).c_str(), static_cast<int>(values.size()),
                              values.data(), nullptr, nullptr, 0));
    return AwaitResult();
}

void PostgresConnection::RunScript(const std::string& sql) {
    Check(PQsendQuery(connection.get(), sql.c_str()));
    AwaitResult();
}

// All that the database says unasked is goodbye.
bool PostgresConnection::WasClosed() const {
    return AwaitInput(0);
}

const std::string& PostgresConnection::Prepared(const std::string& sql) {
    std::string& name = statementNames[sql];
    if (!name.empty()) return name;

    name = std::to_string(statementNames.size());
    Check(PQsendPrepare(connection.get(), name.c_str(), sql.c_str(), 0, nullptr));
    AwaitResult();
    return name;
}

PostgresConnection::Row PostgresConnection::AwaitResult() {
    Row row;
    while (true) {
        while (PQisBusy(connection.get())) {
            if (!AwaitInput(answerTimeoutMilliseconds)) {
                throw std::runtime_error("PostgreSQL does not answer");
            }
            Check(PQconsumeInput(connection.get()));
        }
        const std::unique_ptr<PGresult, decltype(&PQclear)> result(PQgetResult(connection.get()), PQclear);
        if (!result) return row;

        if (BlamesTheData(result.get())) throw Rejection(LastError());
        const ExecStatusType status = PQresultStatus(result.get());
        Check(status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK);
        if (PQntuples(result.get()) == 0) continue;
        for (int column = 0; column < PQnfields(result.get()); ++column) {
            row.emplace_back(PQgetvalue(result.get(), 0, column));
        }
    }
}

bool PostgresConnection::AwaitInput(int milliseconds) const {
    pollfd socket{.fd = PQsocket(connection.get()), .events = POLLIN};
    return poll(&socket, 1, milliseconds) != 0;
}

void PostgresConnection::Check(bool succeeded) const {
    if (!succeeded) throw std::runtime_error(LastError());
}

std::string PostgresConnection::LastError() const {
    // The later lines are hints and details, which may quote a row.
    const std::string message = PQerrorMessage(connection.get());
    return "PostgreSQL: " + message.substr(0, message.find('\n'));
}

}  // namespace backend
