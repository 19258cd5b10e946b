#include "backend/OpenTransport.h"

#include <gmock/gmock.h>

#include <fstream>

#include "backend/ReadFile.h"
#include "backend/harness/Account.h"
#include "http/harness/Fetch.h"
#include "http/listener/Listener.h"
#include "support/TemporaryDirectory.h"

namespace backend {
namespace {

class Opening : public testing::Test {
protected:
    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        std::ofstream(directory.Path() / name) << text;
        return directory.Path() / name;
    }

    support::TemporaryDirectory directory;
    std::filesystem::path database = directory.Path() / "backend.db";
    std::filesystem::path content = Write("content.json", "{}");
    Location embedded{.databaseFile = database, .contentFile = content};
};

TEST_F(Opening, TheEmbeddedBackendRemembersAcrossRestarts) {
    auto transport = OpenTransport(embedded);
    const harness::Account player(*transport);
    player.AddCoin("k");
    transport.reset();

    transport = OpenTransport(embedded);
    EXPECT_TRUE(player.Through(*transport).AddCoin("k"));
    EXPECT_EQ(player.Through(*transport).Coins(), 1);
}

TEST_F(Opening, TheEmbeddedBackendSendsAbsoluteUrlsToTheNetwork) {
    const http::Listener outside({.address = "127.0.0.1:0"}, [](const auto&) { return http::Response{418}; });
    const auto transport = OpenTransport(embedded);

    EXPECT_EQ(harness::Fetch(*transport, {.url = outside.Url() + "/"}).status, 418);
    EXPECT_EQ(harness::Fetch(*transport, {.url = "/"}).status, 200);
}

TEST_F(Opening, SaysWhatIsWrongWithALocation) {
    const auto foreign = Write("letter.txt", "Not a database, and not to be overwritten.");
    const std::pair<Location, const char*> cases[] = {
        {{.url = "http://example.org"}, "use https"},
        {{.url = "example.org"}, "not a web address"},
        {{.url = "https://example.org", .caFile = "absent.pem"}, "absent.pem"},
        {{.databaseFile = database, .contentFile = "absent.json"}, "absent.json: No such file"},
        {{.databaseFile = database, .contentFile = directory.Path()}, "Is a directory"},
        {{.databaseFile = database, .contentFile = Write("list.json", "[]")},
         "list.json is not a JSON object"},
        {{.databaseFile = foreign, .contentFile = content}, "letter.txt: file is not a database"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { OpenTransport(each.first); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(each.second)));
    }
    EXPECT_EQ(ReadFile(foreign), "Not a database, and not to be overwritten.");
}

}  // namespace
}  // namespace backend
