#include "backend/Api.h"

#include <gmock/gmock.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <fstream>

#include "backend/harness/Account.h"
#include "backend/harness/ScratchDatabase.h"
#include "backend/harness/Together.h"
#include "backend/postgres/OpenStore.h"
#include "http/InProcessTransport.h"
#include "http/harness/Fetch.h"

namespace backend {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using harness::Account;
using harness::Fetch;
using harness::ScratchDatabase;
using harness::Together;
using testing::HasSubstr;
using testing::Not;

const std::string contentUrl = "/v1/documents/Data/All%20Data";

MATCHER_P(IsError, status, "") {
    *result_listener << "got " << arg.status << " " << arg.body;
    return arg.status == status && arg.body.starts_with(R"({"error":")");
}

std::string Filled(const std::string& field, std::size_t length) {
    return fmt::format(R"({{"{}":"{}"}})", field, std::string(length, 'x'));
}

class ApiOn : public testing::TestWithParam<ScratchDatabase::Kind> {
protected:
    std::filesystem::path WriteContent(const std::string& text) const {
        std::ofstream(directory.Path() / "content.json") << text;
        return directory.Path() / "content.json";
    }

    support::TemporaryDirectory directory;
    ScratchDatabase database{GetParam()};
    std::chrono::system_clock::time_point now = std::chrono::sys_days{2026y / 1 / 2} + 3h + 4min + 5678ms;
    Api api{OpenStore(database.Location()), WriteContent(R"({"b": 1, "a": 2.0})"), [this] { return now; }};
    http::InProcessTransport transport{[this](const http::Request& request) { return api.Handle(request); },
                                       8};
    Account player{transport};
};

INSTANTIATE_TEST_SUITE_P(Each, ApiOn,
                         testing::Values(ScratchDatabase::Kind::Sqlite, ScratchDatabase::Kind::Postgres));

TEST_P(ApiOn, AnswersTheProbeAndTellsTheTimeWithoutAToken) {
    EXPECT_EQ(Fetch(transport, {"HEAD", "/"}).status, 200);
    EXPECT_EQ(Fetch(transport, {"GET", "/"}).status, 200);
    EXPECT_EQ(Fetch(transport, {"GET", "/api/Time/current/zone?timeZone=UTC"}).body,
              R"({"dateTime":"2026-01-02T03:04:05.678"})");
}

TEST_P(ApiOn, KeepsOnlyTheHashOfAToken) {
    EXPECT_THAT(player.token, testing::MatchesRegex("[0-9a-f]{64}"));
    EXPECT_THAT(database.Query("SELECT id || token_hash || document FROM players"),
                Not(HasSubstr(player.token)));

    player.token = database.Query("SELECT token_hash FROM players");
    EXPECT_THAT(player.Read(), IsError(401));
}

TEST_P(ApiOn, MergesTopLevelFieldsKeepingTheirOrderAndKinds) {
    EXPECT_THAT(player.Read(), IsError(404));
    player.Write(
        R"({"z": 5.0, "m": {"x": 1}, "a": 9007199254740993, "'); DROP TABLE players;--": "é\u0000"})");
    http::Response written = player.Write(R"({"new": null, "m": {"y": [true]}})");

    http::Response read = player.Read();
    EXPECT_EQ(
        read.body,
        R"({"z":5.0,"m":{"y":[true]},"a":9007199254740993,"'); DROP TABLE players;--":"é\u0000","new":null})");
    EXPECT_EQ(read.headers["ETag"], written.headers["ETag"]);
}

TEST_P(ApiOn, WritesOnlyWhileThePreconditionHolds) {
    EXPECT_THAT(player.Write("{}", {{"If-Match", "*"}}), IsError(412));
    const std::string first = player.Write(R"({"coins":1})", {{"If-None-Match", "*"}}).headers["ETag"];
    EXPECT_THAT(player.Write(R"({"coins":7})", {{"If-None-Match", "*"}}), IsError(412));
    EXPECT_EQ(player.Write(R"({"coins":2})", {{"If-Match", first}}).status, 200);
    EXPECT_THAT(player.Write(R"({"coins":8})", {{"If-Match", first}}), IsError(412));
    EXPECT_THAT(player.Write(R"({"coins":9})", {{"If-Match", "nonsense"}}), IsError(412));
    EXPECT_EQ(player.Coins(), 2);
}

TEST_P(ApiOn, AResendChangesNothingEvenAfterLaterWrites) {
    const std::string first = player.Write(R"({"coins":1})", {{"Idempotency-Key", "k"}}).headers["ETag"];
    const std::string latest = player.Write(R"({"coins":2})").headers["ETag"];

    const http::Headers conditions[] = {
        {}, {{"If-None-Match", "*"}}, {{"If-Match", first}}, {{"If-Match", latest}}};
    for (http::Headers headers : conditions) {
        headers["Idempotency-Key"] = "k";
        http::Response resent = player.Write(R"({"coins":1})", headers);
        EXPECT_EQ(resent.status, 200);
        EXPECT_EQ(resent.headers["ETag"], first);
    }
    EXPECT_EQ(player.Coins(), 2);
    EXPECT_EQ(player.Read().headers["ETag"], latest);
}

TEST_P(ApiOn, AKeyIsSpentOnlyByItsOwnPlayersAppliedWrite) {
    EXPECT_TRUE(Account(transport).AddCoin("k"));
    EXPECT_THAT(player.Write("{}", {{"If-Match", "\"5\""}, {"Idempotency-Key", "k"}}), IsError(412));
    EXPECT_TRUE(player.AddCoin("k"));
    EXPECT_EQ(player.Coins(), 1);
}

TEST_P(ApiOn, PrunesOldKeysAndKeepsRecentOnes) {
    player.AddCoin("old");
    now += std::chrono::days(29);
    player.AddCoin("recent");
    now += std::chrono::days(2);
    for (int count = 0; count < 256; ++count) player.Write("{}");

    EXPECT_EQ(database.Query("SELECT count(*) || ' ' || min(key) FROM write_keys"), "1 recent");
}

TEST_P(ApiOn, RivalWritesAreEachAppliedExactlyOnce) {
    // Two threads race with each key, while others merge fields of their own without a condition.
    player.Write(R"({"coins":0})");
    Together(8, [&](int thread) {
        for (int round = 0; round < 10; ++round) {
            if (thread < 6) {
                EXPECT_TRUE(player.AddCoin(fmt::format("{}-{}", thread / 2, round)));
            } else {
                const std::string field = Filled(fmt::format("{}-{}", thread, round), 1);
                while (player.Write(field).status == 503) continue;
            }
        }
    });

    EXPECT_EQ(player.Coins(), 30);
    EXPECT_EQ(std::ranges::count(player.Read().body, 'x'), 20);
}

TEST_P(ApiOn, AWriteThatIsAlwaysOvertakenGivesUp) {
    // The clock is read between reading the document and committing it.
    int rivalWrites = 100;
    Api overtaken(OpenStore(database.Location()), WriteContent("{}"), [&] {
        if (rivalWrites-- > 0) player.Write(R"({"coins":1})");
        return now;
    });
    const http::Headers headers{{"Authorization", "Bearer " + player.token}};
    EXPECT_THAT(overtaken.Handle({"PATCH", player.DocumentUrl(), headers, R"({"coins":9})"}), IsError(503));
    EXPECT_EQ(player.Coins(), 1);
}

TEST_P(ApiOn, AWriteThatTheDatabaseRejectsFailsAlone) {
    player.AddCoin("first");
    database.Query("CREATE UNIQUE INDEX one_key_each ON write_keys (player_id)");
    Together(8, [&](int thread) {
        const Account other(transport);
        for (int round = 0; round < 20; ++round) {
            if (thread < 2) {
                EXPECT_THAT(player.Write("{}", {{"Idempotency-Key", "second"}}), IsError(503));
            } else {
                EXPECT_EQ(other.Write("{}").status, 200);
            }
        }
    });
    EXPECT_EQ(database.Query("SELECT sum(version) FROM players"), "121");
}

TEST_P(ApiOn, AFailureHalfWayThroughAWriteLeavesNoneOfIt) {
    player.AddCoin("first");
    database.Query("CREATE UNIQUE INDEX one_key_each ON write_keys (player_id)");
    EXPECT_THAT(player.Write(R"({"coins":9})", {{"Idempotency-Key", "second"}}), IsError(503));

    database.Query("DROP INDEX one_key_each");
    EXPECT_TRUE(player.AddCoin("second"));
    EXPECT_EQ(player.Coins(), 2);
}

TEST_P(ApiOn, ADocumentMayFillItsLimitButNotOutgrowIt) {
    const std::string full = Filled("a", Api::maxBytes - Filled("a", 0).size());
    player.Write(R"({"a":1})", {{"Idempotency-Key", "k"}});
    EXPECT_EQ(player.Write(full).status, 200);

    EXPECT_THAT(player.Write(R"({"b":1})"), IsError(413));
    EXPECT_EQ(player.Write(R"({"b":1})", {{"Idempotency-Key", "k"}}).status, 200);
    EXPECT_EQ(player.Read().body, full);
}

TEST_P(ApiOn, KeepsEvents) {
    const std::string event = R"({"name":"it's 100 €°","value":[1]})";
    EXPECT_EQ(player.Send({"POST", "/v1/events", {}, event}).status, 202);
    EXPECT_EQ(database.Query("SELECT player_id || name || body FROM events"),
              player.id + "it's 100 €°" + event);
}

TEST_P(ApiOn, RefusesBadRequestsAndChangesNothing) {
    const Account other(transport);
    const std::string own = player.DocumentUrl();
    const std::pair<int, http::Request> cases[] = {
        {401, {"GET", contentUrl, {{"Authorization", ""}}}},
        {401, {"PATCH", own, {{"Authorization", "Bearer ' OR '1'='1"}}, "{}"}},
        {401, {"POST", "/v1/events", {{"Authorization", "Digest " + player.token}}, R"({"name":"x"})"}},
        {403, {"GET", other.DocumentUrl()}},
        {403, {"PATCH", other.DocumentUrl(), {}, "{}"}},
        {403, {"PATCH", contentUrl, {}, "{}"}},
        {403, {"PATCH", "/v1/documents/Data/" + player.id, {}, "{}"}},
        {403, {"GET", own + "'%20OR%201=1--"}},
        {400, {"GET", own + "/../" + other.id}},
        {400, {"GET", "/v1/documents/GameData/%2e%2E"}},
        {400, {"GET", "/v1/documents/GameData%2F" + player.id}},
        {400, {"PATCH", own + "%00", {}, "{}"}},
        {400, {"GET", own + "%4"}},
        {400, {"GET", "/api/Time/current/zone?timeZone=Mars"}},
        {400, {"PATCH", own, {{"Idempotency-Key", "\xff"}}, "{}"}},
        {400, {"PATCH", own, {{"Idempotency-Key", std::string(4000, 'k')}}, "{}"}},
        {400, {"POST", "/v1/users", {}, "[]"}},
        {400, {"POST", "/v1/events", {}, "{}"}},
        {400, {"POST", "/v1/events", {}, R"({"name":5})"}},
        {400, {"POST", "/v1/events", {}, R"({"name":"a\u0000"})"}},
        {400, {"POST", "/v1/events", {}, R"({"name":"a|1\nforged"})"}},
        {400, {"POST", "/v1/events", {}, R"({"name":"a\u007f"})"}},
        {400, {"POST", "/v1/events", {}, R"({"name":"a\u009b2J"})"}},
        {413, {"POST", "/v1/events", {}, Filled("name", Api::maxBytes)}},
        {404, {"GET", "/v1/documents/GameData"}},
        {405, {"DELETE", own}},
        {405, {"GET", "/v1/users"}},
    };
    for (const auto& [status, request] : cases) {
        EXPECT_THAT(player.Send(request), IsError(status)) << request.method << " " << request.url;
    }
    EXPECT_THAT(Fetch(transport, {"GET", own}), IsError(401));

    const std::string deep = R"({"\"":)" + std::string(30'000, '[') + std::string(30'000, ']') + "}";
    for (const std::string& body :
         {""s, "[1]"s, "{"s, "{}\0{"s, "{\"a\":\"\xff\"}"s, R"({"a":1e999})"s, deep}) {
        EXPECT_THAT(player.Write(body), IsError(400)) << body.substr(0, 20);
    }

    EXPECT_EQ(database.Query("SELECT count(*) || ' ' || sum(version) FROM players"), "2 0");
    EXPECT_EQ(database.Query("SELECT count(*) FROM events"), "0");
    EXPECT_EQ(player.Write(R"({"only a text":")" + std::string(500, '[') + "\"}").status, 200);
}

TEST_P(ApiOn, TakesUpContentEditsAndOutlivesBrokenOnes) {
    const auto log = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(10);
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("", log));
    http::Response before = player.Send({"GET", contentUrl});
    EXPECT_EQ(before.body, R"({"b":1,"a":2.0})");

    const auto modified = last_write_time(directory.Path() / "content.json");
    last_write_time(WriteContent(R"({"b": 3, "a": 2.0})"), modified);
    http::Response after = player.Send({"GET", contentUrl});
    EXPECT_EQ(after.body, R"({"b":3,"a":2.0})");
    EXPECT_NE(after.headers["ETag"], before.headers["ETag"]);

    const auto file = WriteContent(R"({"b": 4,)");
    EXPECT_EQ(player.Send({"GET", contentUrl}).body, after.body);
    EXPECT_EQ(player.Send({"GET", contentUrl}).body, after.body);
    EXPECT_THAT(log->last_formatted(), testing::ElementsAre(HasSubstr("content.json is not valid JSON")));
    remove(file);
    EXPECT_EQ(player.Send({"GET", contentUrl}).body, after.body);

    WriteContent("{}");
    EXPECT_EQ(player.Send({"GET", contentUrl}).body, "{}");
}

TEST_P(ApiOn, ManyMayOpenANewDatabaseAtOnceAndShareIt) {
    const ScratchDatabase shared(GetParam());
    Together(8, [&](int index) {
        const auto store = OpenStore(shared.Location());
        const std::string name = std::to_string(index);
        store->AddPlayer(name, name, {});
        for (int version = 0; version < 5; ++version) EXPECT_TRUE(store->Commit({name, version, "{}"}));
    });
    EXPECT_EQ(shared.Query("SELECT sum(version) FROM players"), "40");
}

}  // namespace
}  // namespace backend
