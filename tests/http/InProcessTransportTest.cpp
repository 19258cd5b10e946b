/*
 * Gives the transport a handler in place of a server, and checks the order of the answers and what
 * the destructor waits for. Latches fix how the threads interleave, so neither test depends on
 * timing.
 */
#include "http/InProcessTransport.h"

#include <gmock/gmock.h>

#include <latch>

#include "http/harness/Fetch.h"

namespace http {
namespace {

TEST(InProcessTransport, HandlesRequestsInOrderWithoutBlockingTheSender) {
    std::latch allSent(1);
    std::string seen;
    InProcessTransport transport([&](const Request& request) {
        // Holds the first request until all three are sent. Were the handler run inside Send, the
        // test would hang here.
        allSent.wait();
        return Response{.status = 200, .body = seen += request.url};
    });

    harness::StartFetch(transport, {.url = "/a"});
    harness::StartFetch(transport, {.url = "/b"});
    auto last = harness::StartFetch(transport, {.url = "/c"});
    allSent.count_down();

    EXPECT_EQ(last.get().body, "/a/b/c");
}

TEST(InProcessTransport, DestructionFinishesTheRequestInHand) {
    std::latch entered(1);
    std::latch leaving(1);
    int status = 0;
    {
        InProcessTransport transport([&](const Request&) {
            entered.count_down();
            leaving.wait();
            return Response{.status = 200};
        });
        transport.Send({}, [&](const Response& response) { status = response.status; });
        // The handler must have begun before the scope ends, or there would be no request in hand
        // to finish.
        entered.wait();
        leaving.count_down();
    }
    EXPECT_EQ(status, 200);
}

}  // namespace
}  // namespace http
