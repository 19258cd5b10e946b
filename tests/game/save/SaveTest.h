/*
 * Provides the fixture for save tests. It hooks into the simulated network, sorts each request
 * into a kind by its method, timeout, address or body, records the relevant ones and asks
 * `faultFor` what should go wrong. Tests usually call Start, choose a fault with Spoil, change the
 * player with Modify and then compare the stored document, the record in memory and the overlay.
 * ChangeDatabase and FillDisk reach past the network to the database file itself.
 */
#pragma once

#include <SQLiteCpp/Database.h>

#include "support/GameTest.h"

namespace support {

/// A game whose requests are told apart, recorded, and spoilt by their kind.
class SaveTest : public GameTest {
protected:
    enum class Request { Watch, Probe, SignIn, ReadContent, ReadPlayer, Write, Milestone, Other };

    // Asked about each request once Listen has run, including the kinds that are not recorded;
    // while empty, nothing fails.
    std::function<Fault(Request)> faultFor;
    /// All but the watchdog's probes and what has nothing to do with saving.
    std::vector<Request> requests;
    // Names in the order sent, even if the fault then stops the request. Start does not clear
    // them.
    std::vector<std::string> milestones;

    /// To the menu, with 100 coins unless `content` has others, and the requests so far forgotten.
    void Start() {
        // A balance of 0 is replaced even if a test chose it.
        if (content["TotalCurrency"] == 0) content["TotalCurrency"] = 100;
        // Listening has to begin before the game starts, so that a fault set earlier also meets
        // the requests made at start-up.
        Listen();
        StartAtMenu();
        requests.clear();
    }

    void Listen() {
        Game().Network().faultFor = [this](const http::Request& request) {
            const Request kind = KindOf(request);
            if (kind != Request::Watch && kind != Request::Other) requests.push_back(kind);
            if (kind == Request::Milestone) {
                milestones.push_back(services::Value::parse(request.body)["name"]);
            }
            return faultFor ? faultFor(kind) : Fault::None;
        };
    }

    /// The next `times` requests of that kind meet the fault, each after `meanwhile` has run.
    void Spoil(
        Request spoilt, Fault fault, int times = 1, const std::function<void()>& meanwhile = [] {}) {
        // The copy of `times` inside the lambda counts down, which is why it is mutable.
        // `meanwhile` is copied too, as a default argument would not outlive the call. Each call
        // replaces the previous fault, and Fault::None with a `meanwhile` merely runs code just
        // before a request goes on.
        faultFor = [=](Request kind) mutable {
            if (kind != spoilt || times-- <= 0) return Fault::None;
            meanwhile();
            return fault;
        };
    }

    // Only starts the save; the game has to run on before anything is stored.
    void BeginModify(game::Modifications changes) { Save().StartTask(Save().SafeModify(std::move(changes))); }

    void Modify(game::Modifications changes) {
        BeginModify(std::move(changes));
        FinishSaving();
    }

    void ExpectOverlayDown() {
        EXPECT_FALSE(game::CloudSaveSystem::inTransaction);
        EXPECT_FALSE(game::DataSyncBuffer::synchronizing);
        EXPECT_FALSE(Game().IsShown("bufferCanvas"));
        EXPECT_EQ(Game().World().clock.timeScale, 1);
        EXPECT_TRUE(Game().CanPress("Start"));
    }

    bool MenuShowsCoins(int coins) {
        const std::string text = "<sprite name=\"Coin\"> " + std::to_string(coins);
        // Compares the whole text, so 5 coins are not found in a text that shows 50.
        return std::ranges::count(Game().TextsOn("mainMenuScreen"), text) > 0;
    }

    std::string Words(const char* shown) { return fmt::to_string(fmt::join(Game().TextsOn(shown), "\n")); }

    /// As from outside, behind the backend's back.
    void ChangeDatabase(const char* sql) {
        // The connection lasts for this one statement. Without the create flag, a missing database
        // is an error and not a new empty file.
        SQLite::Database(directory.Path() / backend::embeddedDatabaseName, SQLite::OPEN_READWRITE).exec(sql);
    }

    void FillDisk() {
        // Each update of a player now fails until a test drops the trigger named `full`.
        ChangeDatabase(
            "CREATE TRIGGER full BEFORE UPDATE ON players BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
    }

    // Unscaled, because the overlay sets the time scale to 0 and scaled time would stand still.
    double Now() { return Game().World().clock.UnscaledTime(); }
    static game::CloudSaveSystem& Save() { return *game::CloudSaveSystem::Instance(); }
    static const game::CloudSaveData& Record() { return game::CloudSaveSystem::Record(); }

private:
    static Request KindOf(const http::Request& request) {
        using std::chrono::seconds;
        // Only the timeout tells the watchdog's HEAD requests from a transaction's probes, so a
        // change to either timeout in the game must be repeated here.
        if (request.method == "HEAD" && request.timeout == seconds(3)) return Request::Watch;
        if (request.method == "HEAD" && request.timeout == seconds(1)) return Request::Probe;
        if (request.method == "PATCH") return Request::Write;
        if (request.url == "/v1/users") return Request::SignIn;
        if (request.url == "/v1/documents/Data/All%20Data") return Request::ReadContent;
        if (request.url.starts_with("/v1/documents/GameData/")) return Request::ReadPlayer;
        return request.body.find("_Reached_") != std::string::npos ? Request::Milestone : Request::Other;
    }
};

}  // namespace support
