/*
 * Compares how many conditional writes a second the database takes directly and through the
 * server. Both sides are reduced to Writer functions, so WritesPerSecond can drive either with one
 * thread for each writer. The writers live through all turns, since they hold their connection and
 * the version they expect next.
 */
#include "WriteRate.h"

#include <functional>

#include "Saver.h"
#include "backend/SqliteConnection.h"
#include "backend/harness/ServerProcess.h"
#include "backend/harness/Together.h"
#include "backend/postgres/PostgresConnection.h"

namespace bench {
namespace {

using harness::ScratchDatabase;
using Clock = std::chrono::steady_clock;
/// Makes one write, and returns whether it was applied.
using Writer = std::function<bool()>;

constexpr int turnCount = 4;
constexpr std::chrono::seconds turnLength{1};
/// Enough that the server never waits for a client.
constexpr int clientCount = 128;
constexpr int barePostgresWriters = 16;

// Matches no row when the version has moved on, which is how a writer learns that its write was
// not applied.
constexpr const char* update =
    "UPDATE bare SET document = $1, version = version + 1 WHERE id = $2 AND version = $3";

Writer SqliteWriter(const std::string& file, int id) {
    // The connection is shared because std::function needs a callable that can be copied. A copied
    // writer would count versions on its own while using the same row, so pass writers by
    // reference.
    return [connection = std::make_shared<backend::SqliteConnection>(file), id, version = 0]() mutable {
        const std::string document = SaveFile(version);
        return connection->Execute(update, document, id, version++) == 1;
    };
}

Writer PostgresWriter(const std::string& url, int id) {
    return [connection = std::make_shared<backend::PostgresConnection>(url), id, version = 0]() mutable {
        static const std::string sql = std::string(update) + " RETURNING id";
        // The elements of a braced list are evaluated from left to right, so the document is made
        // from the old version before the last element increments it. The update returns a row
        // only if it matched one.
        return !connection->Query(sql, {SaveFile(version), std::to_string(id), std::to_string(version++)})
                    .empty();
    };
}

/// SQLite is at its fastest with one writer. PostgreSQL needs several, to share its waits for the disk.
std::vector<Writer> BareWriters(ScratchDatabase::Kind kind, const ScratchDatabase& database) {
    const bool sqlite = kind == ScratchDatabase::Kind::Sqlite;
    database.Query("CREATE TABLE bare (id INTEGER PRIMARY KEY, version BIGINT, document TEXT)");
    std::vector<Writer> writers;
    for (int id = 0; id < (sqlite ? 1 : barePostgresWriters); ++id) {
        // A row for each writer, starting at the version 0 that the writer expects, so that no two
        // writers contend for one row.
        database.Query("INSERT INTO bare VALUES (" + std::to_string(id) + ", 0, '{}')");
        writers.push_back((sqlite ? SqliteWriter : PostgresWriter)(database.Location(), id));
    }
    return writers;
}

double WritesPerSecond(const std::vector<Writer>& writers) {
    std::atomic<int> total = 0;
    const auto start = Clock::now();
    harness::Together(static_cast<int>(writers.size()), [&](int index) {
        // A write is counted once it has succeeded, and one begun before the deadline is finished.
        for (; Clock::now() < start + turnLength; ++total) {
            if (!writers[index]()) throw std::runtime_error("a write was refused");
        }
    });
    // Divides by the time really taken, as the last writes may overrun: 1,280 writes in 1.25 s
    // make 1,024 a second.
    return total / std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

WriteRate MeasureWriteRate(ScratchDatabase::Kind kind) {
    const ScratchDatabase database(kind);
    const std::vector<Writer> bare = BareWriters(kind, database);

    harness::ServerProcess server({"--database", database.Location()});
    std::vector<Writer> clients;
    for (int count = 0; count < clientCount; ++count) {
        clients.emplace_back([saver = std::make_shared<Saver>(server.Url())] { return saver->Save(); });
    }

    WriteRate rate;
    for (int turn = 0; turn < turnCount; ++turn) {
        // Adds a quarter of each turn's rate, so the sum is the mean: 900, 1,000, 1,100 and 1,000
        // give 1,000.
        rate.bare += WritesPerSecond(bare) / turnCount;
        rate.served += WritesPerSecond(clients) / turnCount;
    }
    return rate;
}

}  // namespace bench
