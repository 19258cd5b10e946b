#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>
#include <csignal>
#include <list>

#include "backend/SqliteConnection.h"
#include "backend/harness/Account.h"
#include "backend/harness/ScratchDatabase.h"
#include "backend/harness/ServerProcess.h"
#include "backend/harness/Together.h"
#include "backend/postgres/PostgresConnection.h"
#include "http/CurlTransport.h"
#include "http/harness/Certificate.h"
#include "http/harness/Fetch.h"
#include "http/harness/RawClient.h"

namespace harness {
namespace {

using http::CurlTransport;
using testing::HasSubstr;
using testing::Not;
using Kind = ScratchDatabase::Kind;

TEST(Server, ServesTheGamesContentOverHttpsToClientsThatTrustIt) {
    const ScratchDatabase database(Kind::Sqlite);
    const Certificate certificate;
    ServerProcess server({"--database", database.Location(), "--tls-cert", certificate.File(), "--tls-key",
                          certificate.KeyFile()});

    CurlTransport trusting(server.Url(), certificate.File());
    EXPECT_THAT(Account(trusting).Send({"GET", "/v1/documents/Data/All%20Data"}).body,
                HasSubstr("HeightLevel"));

    const std::string underAnotherName = "https://localhost" + server.Url().substr(server.Url().rfind(':'));
    EXPECT_THAT(Fetch(trusting, {.url = underAnotherName}).error, HasSubstr("host name"));
    CurlTransport wary(server.Url());
    EXPECT_THAT(Fetch(wary, {.url = "/"}).error, HasSubstr("certificate"));
    EXPECT_TRUE(Fetch(wary, {.url = "/"}).untrusted);
}

TEST(Server, OnSigtermFinishesTheRequestInHandAndFreesItsPort) {
    const ScratchDatabase database(Kind::Sqlite);
    ServerProcess server({"--database", database.Location()});
    CurlTransport transport(server.Url());
    const RawClient uploading(server.Url());
    uploading.BeginPost("/v1/users", 2);

    server.Signal(SIGTERM);
    while (Fetch(transport, {.url = "/"}).status == 200) continue;
    uploading.Write("{}");
    EXPECT_THAT(uploading.Read(), HasSubstr("201 Created"));
    EXPECT_EQ(server.Wait(), 0) << server.Log();

    ServerProcess again(
        {"--database", database.Location(), "--listen", server.Url().substr(sizeof "http:/")});
    EXPECT_EQ(again.Url(), server.Url());
    EXPECT_EQ(Fetch(transport, {.url = "/"}).status, 200);
}

TEST(Server, AStuckStoreHoldsUpNeitherTheProbeNorSigterm) {
    const ScratchDatabase database(Kind::Sqlite);
    ServerProcess server({"--database", database.Location()});
    CurlTransport transport(server.Url());
    backend::SqliteConnection holder(database.Location());
    holder.Execute("BEGIN IMMEDIATE");
    std::list<RawClient> moreThanTheWorkers;
    for (int count = 0; count < 100; ++count) {
        moreThanTheWorkers.emplace_back(server.Url()).BeginPost("/v1/users", 2);
        moreThanTheWorkers.back().Write("{}");
    }

    EXPECT_EQ(Fetch(transport, {"HEAD", "/"}).status, 200);
    EXPECT_EQ(Fetch(transport, {"GET", "/api/Time/current/zone?timeZone=UTC"}).status, 200);
    server.Signal(SIGTERM);
    EXPECT_EQ(server.Wait(), 0) << server.Log();
}

TEST(Server, ABadStartGetsOneClearLineWithoutThePassword) {
    const ScratchDatabase database(Kind::Sqlite);
    const std::string good = "--database=" + database.Location();
    ServerProcess running({good});
    const ScratchDatabase latin(Kind::Postgres, "LATIN1");
    const Certificate one;
    const Certificate another;
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{}, "--database is required"},
        {{good, "--colour"}, "--colour"},
        {{good, "--databse=postgresql://me:sesame@localhost/db"}, "no option --databse;"},
        {{good, "postgresql://me:sesame@localhost/db"}, "belongs to no option"},
        {{good, "--listen", "127.0.0.1:70000"}, "HOST:PORT"},
        {{good, "--listen", running.Url().substr(sizeof "http:/")}, "already in use"},
        {{good, "--content", "/absent.json"}, "cannot read /absent.json"},
        {{good, "--tls-cert", one.File()}, "--tls-key"},
        {{good, "--tls-cert", "", "--tls-key", one.KeyFile()}, "(QUORVEL_TLS_CERT) is empty"},
        {{good, "--tls-cert", one.File(), "--tls-key", ""}, "(QUORVEL_TLS_KEY) is empty"},
        {{good, "--tls-cert", one.File(), "--tls-key", another.KeyFile()}, "cannot start TLS"},
        {{good, "--tls-cert", "/dev/null", "--tls-key", "/dev/null"}, "cannot start TLS"},
        {{"--database", "/absent/a=b@c.db"}, "cannot use the database"},
        {{"--database", "postgresql://me:sesame@/db?host=/absent"}, "PostgreSQL: connection"},
        {{"--database", "postgresql://me:sesame%zz@localhost/db"}, "malformed"},
        {{"--database", "postgresql://me:open@sesame@localhost/db"}, "malformed"},
        {{"--database", "postgresql://me:sesame/x@localhost/db"}, "malformed"},
        {{"--database", "postgresql://me@localhost/db&password=sesame"}, "malformed"},
        {{"--database", "postgre://me:sesame@localhost/db"}, "postgresql://"},
        {{"--database", "me:sesame@localhost/db"}, "postgresql://"},
        {{"--database", "host=/absent password=sesame"}, "postgresql://"},
        {{"--database", latin.Location()}, "ENCODING 'UTF8'"},
    };
    for (const auto& [arguments, complaint] : cases) {
        ServerProcess server(arguments);
        EXPECT_GT(server.Wait(), 0) << complaint;
        EXPECT_THAT(server.Log(), testing::AllOf(HasSubstr(complaint), Not(HasSubstr("sesame"))));
        EXPECT_EQ(std::ranges::count(server.Log(), '\n'), 1) << server.Log();
    }
}

TEST(Server, Answers503WhileTheDatabaseIsDownAndRecoversByItself) {
    const ScratchDatabase database(Kind::Postgres);
    ServerProcess server({"--database", database.Location()});
    CurlTransport transport(server.Url());
    const Account player(transport);

    database.SetReachable(false);
    EXPECT_EQ(player.Write(R"({"coins":9})").status, 503);
    EXPECT_EQ(Fetch(transport, {"POST", "/v1/users"}).status, 503);
    database.SetReachable(true);
    EXPECT_TRUE(player.AddCoin("k"));

    // An outage that passes between two requests fails neither.
    database.SetReachable(false);
    database.SetReachable(true);
    EXPECT_EQ(player.Coins(), 1);

    server.Signal(SIGTERM);
    EXPECT_EQ(server.Wait(), 0);
    EXPECT_THAT(server.Log(), testing::AllOf(HasSubstr("The store failed"), Not(HasSubstr("sesame")),
                                             Not(HasSubstr(player.token))));
}

TEST(Server, AWriteWaitsAloneForItsLockedRow) {
    const ScratchDatabase database(Kind::Postgres);
    ServerProcess server({"--database", database.Location()});
    CurlTransport transport(server.Url());
    const Account held(transport);
    const Account other(transport);
    backend::PostgresConnection holder(database.Location());
    holder.RunScript("BEGIN");
    holder.Query(R"(UPDATE players SET document = '{"gift":1}', version = 1 WHERE id = $1)", {held.id});

    auto waiting = std::async(std::launch::async, [&] { return held.Write(R"({"coins":1})"); });
    const char* blocked = "SELECT 1 FROM pg_locks WHERE pg_backend_pid() = ANY (pg_blocking_pids(pid))";
    while (holder.Query(blocked).empty()) continue;
    EXPECT_TRUE(other.AddCoin("k"));

    holder.RunScript("COMMIT");
    EXPECT_EQ(waiting.get().status, 200);
    EXPECT_EQ(held.Read().body, R"({"gift":1,"coins":1})");
}

TEST(Server, TwoOnOneDatabaseLoseNoIncrement) {
    const ScratchDatabase database(Kind::Postgres);
    ServerProcess first({"--database", database.Location()});
    ServerProcess second({"--database", database.Location()});
    CurlTransport transports[] = {CurlTransport(first.Url()), CurlTransport(second.Url())};
    const Account player(transports[0]);

    Together(6, [&](int thread) {
        const Account same = player.Through(transports[thread % 2]);
        for (int round = 0; round < 20; ++round) {
            EXPECT_TRUE(same.AddCoin(fmt::format("{}-{}", thread, round)));
        }
    });
    EXPECT_EQ(player.Coins(), 120);
}

class ServerOn : public testing::TestWithParam<Kind> {};

INSTANTIATE_TEST_SUITE_P(Each, ServerOn, testing::Values(Kind::Sqlite, Kind::Postgres));

TEST_P(ServerOn, KeepsEveryAcknowledgedWriteWhenKilledUnderLoad) {
    constexpr int playerCount = 8;
    const ScratchDatabase database(GetParam());
    ServerProcess server({"--database", database.Location()});
    CurlTransport transport(server.Url());
    std::vector<Account> players;
    for (int count = 0; count < playerCount; ++count) players.emplace_back(transport);

    std::array<int, playerCount> acknowledged{};
    std::atomic<int> total = 0;
    Together(playerCount, [&](int index) {
        while (players[index].AddCoin(std::to_string(acknowledged[index]))) {
            ++acknowledged[index];
            if (++total == 200) server.Signal(SIGKILL);
        }
    });
    ASSERT_GE(total, 200);

    ServerProcess restarted({"--database", database.Location()});
    CurlTransport again(restarted.Url());
    for (int index = 0; index < playerCount; ++index) {
        // The write that got no answer may or may not have landed; resending it settles that.
        const Account player = players[index].Through(again);
        EXPECT_TRUE(player.AddCoin(std::to_string(acknowledged[index])));
        EXPECT_EQ(player.Coins(), acknowledged[index] + 1);
    }
}

}  // namespace
}  // namespace harness
