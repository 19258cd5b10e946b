/*
 * Runs the client and the listener against each other over real loopback sockets, from plain
 * exchanges to time-outs, refusals and shutdown. A test adjusts the settings, calls Listen, and
 * then sends through the client, or through a RawClient where the bytes on the wire must be
 * malformed or incomplete. Two latches let a test hold one request inside the handler while it
 * looks at what happens to the others.
 */
#include <gmock/gmock.h>

#include <latch>
#include <list>

#include "http/CurlTransport.h"
#include "http/harness/Fetch.h"
#include "http/harness/RawClient.h"
#include "http/listener/Listener.h"
#include "http/listener/ListeningSocket.h"

namespace http {
namespace {

using namespace std::chrono_literals;
using harness::Fetch;
using harness::RawClient;
using harness::StartFetch;
using testing::HasSubstr;
using testing::StartsWith;

/// The libcurl transport and the listener, each as the other's counterpart. The handler echoes the
/// request, and holds "/slow" until it is released.
class Network : public testing::Test {
protected:
    // The listener gets its settings here, so a test has to change them before this call.
    void Listen() {
        listener.emplace(settings, [this](const Request& request) { return Echo(request); });
        url = listener->Url();
        client.emplace(url + "/");
    }

    Response Echo(Request request) {
        // A latch must not be counted below zero, so a test can ask for "/slow" only once.
        if (request.url == "/slow") {
            entered.count_down();
            released.wait();
        }
        return {.status = 201,
                .headers = {{"Line", request.method + " " + request.url}, {"Note", request.headers["note"]}},
                .body = request.body};
    }

    /// Returns once the listener is on its way out.
    std::jthread BeginStopping() {
        // Destroying the listener waits for the handler, so it happens on a thread of its own
        // while the caller polls for the first 503. The returned thread joins when it goes out of
        // scope: a test that holds "/slow" must release it before then.
        std::jthread stopper([this] { listener.reset(); });
        while (Fetch(*client, {.url = "/", .timeout = 200ms}).status != 503) continue;
        return stopper;
    }

    // Port 0 lets the system pick a free port, which Url() then reports.
    Listener::Settings settings{.address = "127.0.0.1:0", .maxBodyBytes = 100'000, .workerCount = 2};
    std::latch entered{1};
    std::latch released{1};
    // Declared after the latches and therefore destroyed before them, as its handler uses them.
    std::optional<Listener> listener;
    std::optional<CurlTransport> client;
    std::string url;
};

TEST_F(Network, CarriesARequestAndItsAnswerUnchanged) {
    Listen();
    // Exactly as long as the limit allows. The 0xFF bytes and the null show that a body is treated
    // as bytes, not as text.
    std::string body(settings.maxBodyBytes, '\xff');
    body[7] = '\0';
    // Nothing listens there: loopback must not go through a proxy.
    setenv("http_proxy", "http://127.0.0.1:1", 1);

    // libcurl would by default resolve the "/../" before sending, so the path shows that the
    // target goes out as written.
    Response response = Fetch(*client, {"PATCH", "/a%2Fb/../c%00?d=%20", {{"NOTE", "\"7\""}}, body});
    EXPECT_EQ(response.status, 201);
    EXPECT_EQ(response.headers["line"], "PATCH /a%2Fb/../c%00?d=%20");
    EXPECT_EQ(response.headers["note"], "\"7\"");
    EXPECT_EQ(response.body, body);

    EXPECT_EQ(Fetch(*client, {"HEAD", url + "/absolute"}).headers["line"], "HEAD /absolute");
    EXPECT_EQ(Fetch(*client, {"POST", "/empty"}).headers["line"], "POST /empty");
}

TEST_F(Network, ARequestWithNoAnswerSaysWhyAndHoldsUpNoOther) {
    Listen();
    // One of the two workers is now held, and the next request needs the other.
    auto slow = StartFetch(*client, {.url = "/slow", .timeout = 60s});
    entered.wait();
    EXPECT_EQ(Fetch(*client, {.url = "/"}).status, 201);
    released.count_down();
    EXPECT_EQ(slow.get().status, 201);

    EXPECT_THAT(Fetch(*client, {.url = "http://example.org/"}).error, HasSubstr("use https"));
    listener.reset();
    const Response refused = Fetch(*client, {.url = "/"});
    EXPECT_EQ(refused.status, 0);
    EXPECT_THAT(refused.error, HasSubstr("connect"));
    EXPECT_THAT(refused.error, testing::Not(HasSubstr(" ms"))) << "it must read the same each time";
    EXPECT_FALSE(refused.untrusted);
}

TEST_F(Network, TheClientGivesUpAtItsTimeOutOrWhenDestroyed) {
    // The system completes connections to a listening socket even if no one accepts them, so the
    // client connects and then hears nothing.
    const ListeningSocket deaf = ListeningSocket::Open("127.0.0.1:0");
    client.emplace("http://" + deaf.address);
    bool answered = false;
    // With an hour to go, only the destruction of the client can end this request, and that must
    // not call back.
    client->Send({.url = "/", .timeout = 1h}, [&](const Response&) { answered = true; });

    EXPECT_THAT(Fetch(*client, {.url = "/", .timeout = 50ms}).error, HasSubstr("timed out"));
    client.reset();
    EXPECT_FALSE(answered);
    close(deaf.descriptor);
}

TEST_F(Network, RefusesABodyThatIsTooLargeHoweverItIsSent) {
    Listen();
    // The first round announces its length and the second does not, so the limit must also hold
    // while the body is being counted.
    for (const Headers& headers : {Headers{}, Headers{{"Transfer-Encoding", "chunked"}}}) {
        const Response response =
            Fetch(*client, {"POST", "/", headers, std::string(settings.maxBodyBytes + 1, 'x')});
        EXPECT_EQ(response.status, 413);
        EXPECT_THAT(response.body, StartsWith(R"({"error":)"));
    }

    // Only the headers are sent, so the refusal has to come from the announced length alone.
    const RawClient boaster(url);
    boaster.Write("POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 99999999999\r\n\r\n");
    EXPECT_THAT(boaster.Read(), StartsWith("HTTP/1.1 413"));

    const RawClient endless(url);
    endless.Write("POST / HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n");
    // Chunk sizes are hexadecimal: 100000 is 1,048,576 bytes. Seventeen such chunks follow with no
    // closing one, and the server hangs up without an answer.
    const std::string mebibyte = "100000\r\n" + std::string(0x100000, 'x') + "\r\n";
    for (int count = 0; count < 17; ++count) endless.Write(mebibyte);
    EXPECT_EQ(endless.Read(), "");
}

TEST_F(Network, RefusesABodyWhoseEndIsInDoubtAndHangsUp) {
    Listen();
    // The text after the headers is 32 bytes: an empty chunked body of 5 and a GET of 27. Read by
    // a length of 32 the GET is part of the body, but read as chunked or by a length of 5 it is a
    // second request.
    for (const std::string framing : {
             "Content-Length: 32\r\ntransfer-encoding: chunked",
             "Content-Length: 5\r\nContent-Length: 32",
             "Content-Length: 5\r\nTransfer-Encoding : chunked",
             "Content-Length: 5\r\nTransfer-Encoding:\r\n chunked",
             "Transfer-Encoding: gzip, chunked",
         }) {
        const RawClient smuggler(url);
        smuggler.Write("POST / HTTP/1.1\r\nHost: x\r\n" + framing +
                       "\r\n\r\n0\r\n\r\nGET / HTTP/1.1\r\nHost: x\r\n\r\n");
        std::string answers;
        // Reads until the server hangs up. If it kept the connection open, Read would throw after
        // its 30 seconds.
        for (std::string piece; !(piece = smuggler.Read()).empty();) answers += piece;
        EXPECT_THAT(answers, StartsWith("HTTP/1.1 400")) << framing;
        // The handler answers 201, so that status would reveal that the GET had been taken for a
        // request.
        EXPECT_THAT(answers, testing::Not(HasSubstr("201 Created"))) << framing;
    }
}

TEST_F(Network, StalledClientsTakeNoWorkerAndAreDisconnected) {
    settings.idleTimeout = 1s;
    Listen();
    // A RawClient can be neither copied nor moved, and a list never relocates its elements.
    std::list<RawClient> stalled;
    for (const char* start :
         {"", "GET /ha", "GET / HTTP/1.1\r\nHo", "POST / HTTP/1.1\r\nContent-Length: 9\r\n\r\n{"}) {
        // Forty connections stall at four different stages, against two workers.
        for (int count = 0; count < 10; ++count) stalled.emplace_back(url).Write(start);
    }

    EXPECT_EQ(Fetch(*client, {.url = "/"}).status, 201);
    for (const RawClient& each : stalled) EXPECT_EQ(each.Read(), "");
}

TEST_F(Network, StoppingFinishesTheRequestsInHandAndTurnsNewOnesAway) {
    settings.gracePeriod = 60s;
    Listen();
    auto working = StartFetch(*client, {.url = "/slow"});
    entered.wait();
    const RawClient uploading(url);
    // Returns after the 100 Continue, so this upload counts as in hand before the stopping begins.
    uploading.BeginPost("/", 2);

    const std::jthread stopper = BeginStopping();
    uploading.Write("{}");
    EXPECT_THAT(uploading.Read(), StartsWith("HTTP/1.1 201"));
    released.count_down();
    EXPECT_EQ(working.get().status, 201);
}

TEST_F(Network, StoppingDropsWhatStillWaitsAfterTheGracePeriod) {
    settings.workerCount = 1;
    settings.gracePeriod = 0s;
    Listen();
    // Dropping the future does not block, since it comes from a promise and not from std::async.
    StartFetch(*client, {.url = "/slow"});
    entered.wait();
    const RawClient stalled(url);
    stalled.BeginPost("/", 2);
    // The only worker is held by "/slow", so this request gets no answer before the client gives
    // up.
    EXPECT_THAT(Fetch(*client, {.url = "/queued", .timeout = 200ms}).error, HasSubstr("timed out"));

    const std::jthread stopper = BeginStopping();
    released.count_down();
    EXPECT_EQ(stalled.Read(), "");
}

}  // namespace
}  // namespace http
