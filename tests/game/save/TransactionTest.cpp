/*
 * Checks the transaction behind each save: probe the network, read the player, send milestones,
 * write, then read the game content. Changes are applied to what is stored at that moment, so the
 * tests can put faults, other writers and crashes between the steps and still predict the sum. In
 * each case the transaction has to end, lower the overlay and release its turn for the next one.
 * Most tests use Modify, which waits for the end; those concerned with the time in between use
 * BeginModify.
 */
#include "game/gifts/FreeGift.h"
#include "game/play/PointSystem.h"
#include "game/save/SaveTest.h"
#include "game/screens/TextManager.h"

namespace {

using game::Modifications;
using services::Fields;
using services::Value;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Transaction = support::SaveTest;

TEST_F(Transaction, EachKindOfValueChangesTheStoredFieldInItsOwnWay) {
    Start();
    Game().WriteStoredDocument({{"Speed", 1}, {"Flag", "any"}, {"Theirs", {{"deep", 1}}}, {"RvCount", 7}});
    Fields expected = Game().StoredDocument();
    engine::Application::Current().version = "12";

    // Numbers are added, so 100 - 150 gives -50 with no stop at zero; flags and texts replace what
    // was there, whatever its type. The empty value leaves the object in `Theirs` alone, `Absent`
    // is not created because the document lacks it, and the version given is ignored in favour of
    // the running one.
    Modify({{"TotalCurrency", -150},
            {"RvCount", 1},
            {"Speed", 0.1F},
            {"Flag", true},
            {"ClickId", "abc"},
            {"Theirs", {}},
            {"Absent", 5},
            {"CurrentUserVersion", 99}});

    expected.update({{"TotalCurrency", -50},
                     {"RvCount", 8},
                     {"Speed", 1.1},
                     {"Flag", true},
                     {"ClickId", R"("abc")"},
                     {"CurrentUserVersion", 12}});
    EXPECT_EQ(Game().StoredDocument(), expected);
    // The text was stored with its quotes, and reading it quotes it once more.
    EXPECT_EQ(Record().ClickId, R"("\"abc\"")");
    EXPECT_TRUE(MenuShowsCoins(-50));
    ExpectOverlayDown();
}

TEST_F(Transaction, ACommitIsFollowedByTheGameContentAndNothingElse) {
    Start();
    content["TimeBetweenFreeGifts"] = 77;
    content["Required_Minimal_Game_Version"] = 9;
    PublishContent();
    // A save without changes still goes through all its steps, which makes it a plain way to see
    // their order.
    Modify({});
    Game().RunFor(1);

    EXPECT_THAT(requests,
                ElementsAre(Request::Probe, Request::ReadPlayer, Request::Write, Request::ReadContent));
    EXPECT_EQ(game::FreeGift::Instance()->TimeBetweenFreeGifts, 77);
    ExpectOverlayDown();
}

TEST_F(Transaction, SumsStopAtThe32BitBounds) {
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    Start();
    Game().WriteStoredDocument({{"RvCount", -5}});
    // 100 + most and -5 + least both leave the int range and have to stop at its ends. The huge
    // height also passes all the thresholds at once, hence three milestones.
    Modify({{"TotalCurrency", most}, {"HeightLevel", most}, {"RvCount", least}});
    EXPECT_EQ(Stored("TotalCurrency"), most);
    EXPECT_EQ(Stored("RvCount"), least);
    EXPECT_EQ(milestones.size(), 3);
}

// Runs 4 requests with 6 faults, each once and twelve times, so 48 transactions of 7 coins follow
// each other on one document. A change applied twice or lost shows in the sum at once. The case to
// watch is LoseAnswer on Write, where the change is stored although the game hears nothing and
// tries again.
TEST_F(Transaction, IsAppliedExactlyOnceWhicheverRequestFailsAndHowever) {
    Start();
    int coins = 100;
    for (const Request request :
         {Request::Probe, Request::ReadPlayer, Request::Write, Request::ReadContent}) {
        for (const Fault fault : {Fault::LoseRequest, Fault::LoseAnswer, Fault::Unavailable, Fault::TooMany,
                                  Fault::BadGateway, Fault::GatewayTimeout}) {
            // Twelve is more than any single request outside a transaction is tried.
            for (const int times : {1, 12}) {
                SCOPED_TRACE(testing::PrintToString(std::tuple(request, fault, times)));
                int failures = 0;
                Spoil(request, fault, times, [&] {
                    ++failures;
                    // The content is read after the commit, so only for that request may the
                    // overlay be down already.
                    EXPECT_TRUE(request == Request::ReadContent || Game().IsShown("bufferCanvas"));
                });
                Modify({{"TotalCurrency", 7}});
                coins += 7;

                // The other steps must be repeated until the faults are used up, whereas the
                // content read may give up earlier.
                EXPECT_GE(failures, request == Request::ReadContent ? 1 : times);
                EXPECT_EQ(Stored("TotalCurrency"), coins);
                EXPECT_EQ(Record().TotalCurrency, coins);
                ExpectOverlayDown();
            }
        }
    }
}

TEST_F(Transaction, AnotherWritersCoinsSurviveAndTheMilestoneIsSentOnce) {
    content["Event"] = {60};
    Start();
    // Another writer gets in just before each of the first two writes, so both are out of date and
    // the third succeeds. The balance is 100 + 2 * 1000 - 100 = 2000, and the milestone must not
    // be repeated with the retries.
    Spoil(Request::Write, Fault::None, 2, [&] {
        Game().WriteStoredDocument({{"TotalCurrency", Stored("TotalCurrency") + 1000}});
    });
    Game().Press("BuyHeight");
    FinishSaving();

    EXPECT_EQ(Stored("TotalCurrency"), 2000);
    EXPECT_EQ(Record().TotalCurrency, 2000);
    EXPECT_EQ(Stored("HeightLevel"), 60);
    EXPECT_THAT(Record().IsEventOnce, ElementsAre(true));
    EXPECT_THAT(milestones, ElementsAre("bzk_Player_Reached_60_heightlevel"));
}

TEST_F(Transaction, OneConflictIsRetriedAtOnceAndMoreWithBackOffAlsoAtStartUp) {
    const auto expectBackOff = [&](const std::function<void()>& write) {
        std::vector<double> sentAt;
        // Only the eight spoilt writes are noted; the ninth goes through without an entry.
        Spoil(Request::Write, Fault::Conflict, 8, [&] { sentAt.push_back(Now()); });
        write();
        ASSERT_EQ(sentAt.size(), 8);
        // The first retry follows almost at once, and by the eighth write the wait has grown to
        // about two seconds.
        EXPECT_LT(sentAt[1] - sentAt[0], 0.15);
        EXPECT_NEAR(sentAt[7] - sentAt[6], 2, 0.2);
    };
    // Start leaves `faultFor` as it is, so the conflicts meet the write made at start-up.
    expectBackOff([&] { Start(); });
    expectBackOff([&] { Modify({{"TotalCurrency", 7}}); });
    EXPECT_EQ(Stored("TotalCurrency"), 107);
}

TEST_F(Transaction, ALostAnswerIsNotMistakenForAConflictWhenAnotherWriterFollows) {
    Start();
    int writes = 0;
    faultFor = [&](Request kind) {
        if (kind != Request::Write) return Fault::None;
        // The first write is stored, but the game does not learn of it. When it writes again, the
        // other writer's 1000 have changed the document, and the game must still recognise its own
        // 7 as stored: 1107, not 1114.
        if (++writes == 1) return Fault::LoseAnswer;
        Game().WriteStoredDocument({{"TotalCurrency", Stored("TotalCurrency") + 1000}});
        return Fault::None;
    };
    Modify({{"TotalCurrency", 7}});
    EXPECT_EQ(Stored("TotalCurrency"), 1107);
}

TEST_F(Transaction, BadDataOrARefusalWritesNothingAndStillEnds) {
    struct Case {
        Fields stored;
        Modifications changes;
        // A transaction does not sign in, so by default nothing is refused and the bad data alone
        // must cause the failure.
        Request refused = Request::SignIn;
    };
    const Modifications pay{{"TotalCurrency", 1}};
    // In order: one field changed twice, a text for a number, three kinds of damaged stored
    // fields, a refused read and a refused write.
    const std::vector<Case> cases{{{}, {{"TotalCurrency", 1}, {"TotalCurrency", 2}}},
                                  {{}, {{"HeightLevel", "tall"}}},
                                  {{{"TotalCurrency", "100"}}, pay},
                                  {{{"Event", {1.5}}}, pay},
                                  {{{"IsEventOnce", nullptr}}, pay},
                                  {{}, pay, Request::ReadPlayer},
                                  {{}, pay, Request::Write}};
    Start();
    const Fields sound = Game().StoredDocument();
    for (const Case& bad : cases) {
        SCOPED_TRACE(&bad - cases.data());
        // Each case starts from the sound document, so that damage from one does not cause the
        // failure of the next.
        Fields before = sound;
        if (!bad.stored.is_null()) before.update(bad.stored);
        Game().WriteStoredDocument(before);
        // Only what is logged from here on counts, or the message of an earlier case would satisfy
        // the check.
        const size_t logged = Log().size();
        Spoil(bad.refused, Fault::Refuse);
        Modify(bad.changes);

        EXPECT_THAT(Log().substr(logged), HasSubstr("Transaction Failed."));
        EXPECT_TRUE(Game().IsShown("notSavedNotice"));
        EXPECT_EQ(Game().StoredDocument(), before);
        EXPECT_EQ(Record().TotalCurrency, 100);
        ExpectOverlayDown();
    }
    // A failed transaction ends before the step that follows a commit.
    EXPECT_THAT(requests, testing::Not(testing::Contains(Request::ReadContent)));
}

TEST_F(Transaction, ARefusalIsToldToThePlayerForAWhileThatNoAdvertisementUsesUp) {
    Start();
    ChangeDatabase("DELETE FROM players");
    Modify({{"TotalCurrency", 120}});
    EXPECT_THAT(reported, ElementsAre(testing::AllOf(HasSubstr("not saved"), HasSubstr("identity.json"))));

    Game().Press("Banner");
    // The notice outlasts 20 seconds of advertisement and 5 more, but is gone after another 5, so
    // the time under the advertisement does not count.
    Game().RunFor(20);
    Game().Press("CloseAd");
    Game().RunFor(5);
    EXPECT_EQ(Words("notSavedNotice"), "That was not saved!\nYour saved game is missing.");
    Game().RunFor(5);
    EXPECT_FALSE(Game().IsShown("notSavedNotice"));
}

TEST_F(Transaction, OneThatWaitsOnAFullDiskSaysSoOnceAndEndsWhenThereIsRoom) {
    Start();
    for (const int balance : {107, 114}) {
        FillDisk();
        BeginModify({{"TotalCurrency", 7}});
        Game().RunFor(10);
        EXPECT_THAT(Words("connectionLost"), HasSubstr("The disk may be full"));
        // Ten seconds bring many failed attempts but only one report. Emptying the list lets the
        // second round show that a new transaction reports again.
        EXPECT_THAT(std::exchange(reported, {}), ElementsAre(HasSubstr("disk is full")));

        ChangeDatabase("DROP TRIGGER full");
        FinishSaving();
        EXPECT_EQ(Stored("TotalCurrency"), balance);
        EXPECT_FALSE(Game().IsShown("notSavedNotice"));
    }
}

TEST_F(Transaction, MilestonesAreSentInOrderBeforeTheCommitAndNeverAgainOnceStored) {
    content["HeightLevel"] = 45;
    content["Event"] = {40, 55, 70};
    Start();
    // Height 45 is already past 40, but a save that leaves the height alone sends no milestone.
    Modify({{"TotalCurrency", 1}});
    EXPECT_THAT(milestones, IsEmpty());

    // Only the first write is refused. Its flags are not stored, so the second attempt sends both
    // milestones again; once that one commits, going from 55 to 65 sends nothing.
    Spoil(Request::Write, Fault::Refuse);
    for (int attempt = 0; attempt < 2; ++attempt) {
        Modify({{"HeightLevel", 10}});
        EXPECT_THAT(std::exchange(milestones, {}),
                    ElementsAre("bzk_Player_Reached_40_heightlevel", "bzk_Player_Reached_55_heightlevel"));
    }
    Modify({{"HeightLevel", 10}});
    EXPECT_THAT(milestones, IsEmpty());
    EXPECT_EQ(Stored("HeightLevel"), 65);
    EXPECT_EQ(Game().StoredDocument()["IsEventOnce"], Value({true, true, false}));
}

TEST_F(Transaction, CopesWithNoThresholdsAndWithThresholdsThatHaveNoFlag) {
    content["Event"] = Value::array();
    Start();
    Modify({{"HeightLevel", 10}});
    EXPECT_EQ(Record().HeightLevel, 60);

    // Only the first threshold has a flag, and it is set. Going from 60 to 70 has to add the
    // missing flag for 70, or the step to 80 would send that milestone twice.
    Game().WriteStoredDocument({{"Event", {10, 70, 500}}, {"IsEventOnce", {true}}});
    Modify({{"HeightLevel", 10}});
    Modify({{"HeightLevel", 10}});
    EXPECT_EQ(Record().HeightLevel, 80);
    EXPECT_THAT(milestones, ElementsAre("bzk_Player_Reached_70_heightlevel"));
}

TEST_F(Transaction, SeveralTakeTurnsAndEndThoughTheirCallerIsGone) {
    Start();
    engine::SceneObject& caller = Game().World().Root().AddChild("Caller");
    auto& component = caller.Add<engine::Component>();
    // The sum 100 + 1 + 20 + 300 = 421 needs all three, and three writes show that they were
    // neither merged nor repeated.
    for (const int coins : {1, 20, 300}) component.StartTask(Save().SafeModify({{"TotalCurrency", coins}}));
    caller.SetActive(false);
    caller.Destroy();
    FinishSaving();

    EXPECT_EQ(Record().TotalCurrency, 421);
    EXPECT_EQ(std::ranges::count(requests, Request::Write), 3);
    ExpectOverlayDown();
}

TEST_F(Transaction, EndsThoughAStepAfterTheCommitThrows) {
    expectsErrors = true;
    Start();
    // The write succeeds, but the empty value spoils a field that the record requires, so the step
    // after it throws.
    Modify({{"TotalCurrency", 5}, {"RvCount", {}}});
    EXPECT_EQ(Stored("TotalCurrency"), 105);
    EXPECT_EQ(Record().TotalCurrency, 100) << "no record can be built without RvCount";
    ExpectOverlayDown();

    // Without this text the menu cannot be updated after the commit. The purchase must still clear
    // its mark and end, with 105 - 100 = 5 coins left.
    game::TextManager::Instance()->totalCurrency = {};
    Game().Press("BuySmash");
    FinishSaving();
    EXPECT_EQ(Record().TotalCurrency, 5);
    EXPECT_FALSE(game::PointSystem::Instance()->upgradeInProgress);
    ExpectOverlayDown();
}

TEST_F(Transaction, ProbesEverySecondBehindAnOverlayThatTheWatchdogCannotLower) {
    Start();
    Spoil(Request::Probe, Fault::LoseRequest, 5);
    BeginModify({{"TotalCurrency", 1}});
    // Checked on each frame: the watchdog's own requests get through all the while, yet must not
    // lower the overlay before the save has ended.
    Game().afterFrame = [&] { EXPECT_EQ(Game().IsShown("bufferCanvas"), Save().IsSaving()); };
    const double began = Now();
    FinishSaving();
    // Five lost probes, one a second, take a little over five seconds.
    EXPECT_NEAR(Now() - began, 5.25, 0.25);
}

TEST_F(Transaction, ThoseUnderWayOrWaitingFinishWhileTheGameQuits) {
    Start();
    Spoil(Request::Write, Fault::LoseAnswer, 2);
    Game().Press("BuySmash");
    // This one waits behind the purchase, which itself has to repeat a write whose answer is lost.
    BeginModify({{"TotalCurrency", 30}});

    Game().World().Suspend();
    Game().RunUntil(
        "the saves", [] { return !Save().IsSaving(); }, 2);
    // Starting again reads what was really stored: 100 - 100 + 30 coins and smash level 6.
    StartAtMenu();
    EXPECT_EQ(Record().SmashLevel, 6);
    EXPECT_EQ(Record().TotalCurrency, 30);
}

TEST_F(Transaction, ACommitThatOutlivesACrashCannotUndoWhatCameAfter) {
    Start();
    Spoil(Request::Write, Fault::Hold);
    BeginModify({{"TotalCurrency", 1}});
    Game().RunFor(1);

    StartAtMenu();
    Modify({{"TotalCurrency", 50}});
    // The held write was made for the document as it was before the restart, so it must be turned
    // down when it arrives late. Otherwise the balance would fall back or gain a coin.
    Game().Network().ReleaseHeld();
    EXPECT_EQ(Stored("TotalCurrency"), 150);
}

}  // namespace
