/*
 * Exercises anonymous sign-in, request retries and document writes against a backend that keeps
 * its database in a temporary directory. Requests pass from the web client through the simulated
 * network to that backend, and their results arrive only while the world advances, so the tests
 * wait through `Await`. The identity file is the state that successive `AnonymousAuth` objects
 * share: one object's sign-in writes it and the next object reads it. Document tests need a
 * signed-in or stored identity first, because the document client takes its authorisation from it.
 */
#include <gmock/gmock.h>

#include "backend/OpenTransport.h"
#include "engine/core/World.h"
#include "services/cloud/DocumentClient.h"
#include "services/files/LocalFile.h"
#include "support/SimulatedNetwork.h"
#include "support/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;
using services::AnonymousAuth;
using services::Fields;
using testing::HasSubstr;
using Fault = support::SimulatedNetwork::Fault;
using Status = services::WriteResult::Status;

class CloudClient : public testing::Test {
protected:
    // The order of these members matters: the backend opens its files in the directory, the
    // network refers to the transport, and the web client lives in the world and sends through the
    // network.
    support::TemporaryDirectory directory;
    const fs::path identityFile = directory.Path() / "identity.json";
    const std::unique_ptr<http::Transport> transport = OpenBackend();
    support::SimulatedNetwork network{*transport};
    engine::World world{1, nullptr};
    services::WebClient& web = world.Root().Add<services::WebClient>(network, "/");

    std::unique_ptr<http::Transport> OpenBackend() const {
        services::ReplaceFile(directory.Path() / "content.json", "{}");
        return backend::OpenTransport({.databaseFile = directory.Path() / "backend.db",
                                       .contentFile = directory.Path() / "content.json"});
    }

    /// As a new start of the game would.
    AnonymousAuth& NewAuth(const std::string& backendUrl = "") {
        return world.Root().Add<AnonymousAuth>(web, directory.Path(), backendUrl);
    }

    std::string SignIn(AnonymousAuth& auth) { return Await(auth.SignInAnonymously()).value.value().userId; }

    // Advances in steps of 0.01 s until the result arrives, for at most 600 unscaled seconds. A
    // result that is already there when the call returns fails the test, so callers are held to
    // asynchronous completion.
    template <class T>
    T Await(const engine::Async<T>& result) {
        EXPECT_FALSE(result.IsDone()) << "it completed inside the call";
        while (!result.IsDone() && world.clock.UnscaledTime() < 600) world.Advance(0.01F);
        return result.Value();
    }
};

TEST_F(CloudClient, AnIdentityIsKeptPerBackendForItsOwnerAlone) {
    const std::string embedded = SignIn(NewAuth());
    EXPECT_EQ(fs::status(identityFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // The URL given here only tells identities apart. The web client still sends to the one
    // backend of the fixture, so nothing goes to that host.
    AnonymousAuth& remote = NewAuth("https://one.example");
    EXPECT_FALSE(remote.CurrentUser());
    const std::string onServer = SignIn(remote);

    EXPECT_EQ(NewAuth().CurrentUser().value().userId, embedded);
    // A trailing slash does not make it a different backend, so the identity stored without one is
    // found.
    EXPECT_EQ(NewAuth("https://one.example/").CurrentUser().value().userId, onServer);
    EXPECT_FALSE(NewAuth("https://two.example").CurrentUser());
}

TEST_F(CloudClient, TwoCopiesThatSignInAtOnceBecomeOnePlayer) {
    AnonymousAuth& first = NewAuth();
    // Created before the first sign-in, so it starts without a stored identity and must discover
    // the first one's during its own sign-in.
    AnonymousAuth& second = NewAuth();
    const std::string player = SignIn(first);
    EXPECT_EQ(SignIn(second), player);
    EXPECT_EQ(NewAuth().CurrentUser().value().userId, player);
}

TEST_F(CloudClient, ADamagedIdentityIsReportedWithoutItsTokenAndLeftAsItIs) {
    // The cases include JSON that is cut off, an object without a `userId`, and an array. The raw
    // string keeps `\r\n` as JSON escapes, so that token turns into a line break, which could
    // split a header, only once it is parsed.
    for (const char* damaged : {"", R"({"userId": "a", "token": "secret)", R"({"token": "secret"})",
                                R"({"userId": "a", "token": "secret\r\nX: y"})", R"(["secret"])"}) {
        services::ReplaceFile(identityFile, damaged);
        EXPECT_THAT([&] { NewAuth(); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::AllOf(HasSubstr(identityFile.string()), testing::Not(HasSubstr("secret")))));
        EXPECT_EQ(services::ReadFile(identityFile), damaged);
    }
}

TEST_F(CloudClient, AnIdentityThatTheBackendRefusesIsKept) {
    // Well-formed but never issued by this backend, so loading succeeds and the 401 comes only
    // with the first request.
    const std::string unknown = R"({"userId": "a", "token": "b"})";
    services::ReplaceFile(identityFile, unknown);
    auto& documents = world.Root().Add<services::DocumentClient>(web, NewAuth());
    EXPECT_THAT(Await(documents.Read("GameData/a")).error.detail, HasSubstr("401"));
    EXPECT_EQ(services::ReadFile(identityFile), unknown);
}

TEST_F(CloudClient, ASignInFailsUnlessItsIdentityReachesTheDisk) {
    auto& auth = world.Root().Add<AnonymousAuth>(web, directory.Path() / "missing", "");
    EXPECT_THAT(Await(auth.SignInAnonymously()).error.detail, HasSubstr("cannot write"));
    EXPECT_FALSE(auth.CurrentUser());
}

TEST_F(CloudClient, TroubleIsResentWithBackOffButARefusalIsNot) {
    std::vector<double> sentAt;
    for (const auto& [fault, attempts] :
         {std::pair(Fault::Refuse, 1), {Fault::LoseRequest, 8}, {Fault::Unavailable, 8}}) {
        sentAt.clear();
        // The fate is copied because the handler stays installed after this pass of the loop has
        // ended.
        network.faultFor = [&, fate = fault](const http::Request&) {
            sentAt.push_back(world.clock.UnscaledTime());
            return fate;
        };
        EXPECT_FALSE(Await(web.Send({.url = "/"}, services::WebClient::aFewTimes)).Succeeded());
        ASSERT_EQ(std::ssize(sentAt), attempts);
    }
    // The times are those of the last case, with 8 attempts. The wait doubles from 0.1 s, so the
    // third is 0.4 s; the seventh would be 6.4 s but is capped at 2 s. The tolerance leaves room
    // for the 0.01 s steps of the clock.
    EXPECT_NEAR(sentAt[1] - sentAt[0], 0.1, 0.04);
    EXPECT_NEAR(sentAt[3] - sentAt[2], 0.4, 0.04);
    EXPECT_NEAR(sentAt[7] - sentAt[6], 2, 0.04);
}

TEST_F(CloudClient, AConditionalWriteNoticesThatTheDocumentWasCreatedOrChanged) {
    AnonymousAuth& auth = NewAuth();
    const std::string path = "GameData/" + SignIn(auth);
    auto& documents = world.Root().Add<services::DocumentClient>(web, auth);

    for (const bool existed : {false, true}) {
        // Both writes use the same basis. In the first pass the document is absent, so the first
        // write creates it and the second conflicts; in the second pass the first write changes it
        // and the second conflicts again.
        const services::Snapshot basis = Await(documents.Read(path)).value.value();
        EXPECT_EQ(basis.exists, existed);
        EXPECT_EQ(Await(documents.MergeIfUnchanged(basis, {{"first", existed}})).status, Status::Written);
        EXPECT_EQ(Await(documents.MergeIfUnchanged(basis, {{"second", 1}})).status, Status::Conflict);
    }
    EXPECT_TRUE(Await(documents.Merge(path, {{"third", 3}})).Succeeded());
    // No `second` field means that neither conflicting write left a trace, and `first` survives
    // because a merge keeps the fields it does not name.
    EXPECT_EQ(Await(documents.Read(path)).value.value().fields, (Fields{{"first", true}, {"third", 3}}));
}

}  // namespace
