#include "backend/SqliteConnection.h"

#include <sqlite3.h>

#include <chrono>
#include <thread>

namespace backend {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds busyTimeout = 5s;

/// When two processes switch a new file at once, SQLite fails one of them without waiting.
void SwitchToWriteAheadLog(SQLite::Database& database) {
    const auto deadline = std::chrono::steady_clock::now() + busyTimeout;
    while (true) {
        const int result = database.tryExec("PRAGMA journal_mode = WAL");
        if (result != SQLITE_BUSY || std::chrono::steady_clock::now() > deadline) {
            return database.check(result);
        }
        std::this_thread::sleep_for(2ms);
    }
}

}  // namespace

SqliteConnection::SqliteConnection(const std::filesystem::path& file)
    : database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, busyTimeout.count()) {
    SwitchToWriteAheadLog(database);
    database.exec("PRAGMA synchronous = FULL");
}

}  // namespace backend
