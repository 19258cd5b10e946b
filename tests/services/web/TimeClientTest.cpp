/*
 * Checks that time requests are spaced out by unscaled time and that answers reach their own
 * callers in any order. The transport only collects requests, so the test decides when and how
 * each is answered.
 */
#include "services/web/TimeClient.h"

#include <gmock/gmock.h>

#include "engine/core/World.h"

namespace services {
namespace {

/// Keeps every request unanswered until the test answers it.
struct SilentTransport : http::Transport {
    std::vector<std::pair<http::Request, Callback>> sent;

    void Send(http::Request request, Callback done) override {
        sent.emplace_back(std::move(request), std::move(done));
    }
};

TEST(TimeClientTest, ABurstGoesOutTwiceASecondEvenWhenPausedAndEachCallerGetsItsOwnAnswer) {
    SilentTransport transport;
    engine::World world;
    world.clock.timeScale = 0;
    engine::SceneObject& host = world.Root().AddChild("Services");
    auto& client = host.Add<TimeClient>(host.Add<WebClient>(transport, "/"), "https://time.example/");

    const std::array replies{client.RequestUtcNow(), client.RequestUtcNow(), client.RequestUtcNow()};
    for (const size_t expected : {1, 2, 3}) {
        // Nine frames make 0.45 s. The checks at 0.45, 0.9 and 1.35 s thus see one, two and three
        // requests when they leave 0.5 s apart.
        for (int frame = 0; frame < 9; ++frame) world.Advance(0.05F);
        ASSERT_EQ(transport.sent.size(), expected);
    }
    EXPECT_EQ(transport.sent[0].first.url, "https://time.example/api/Time/current/zone?timeZone=UTC");
    EXPECT_LT(transport.sent[0].first.timeout, std::chrono::seconds(5));

    // Answered in reverse, with the first left open, so a mix-up between callers would show.
    transport.sent[2].second({.status = 200, .body = "noon"});
    transport.sent[1].second({.error = "timed out"});
    for (int frame = 0; frame < 2; ++frame) world.Advance(0.05F);
    EXPECT_FALSE(replies[0].IsDone());
    EXPECT_EQ(replies[1].Value().error.detail, "timed out");
    EXPECT_EQ(replies[2].Value().value, "noon");
}

}  // namespace
}  // namespace services
