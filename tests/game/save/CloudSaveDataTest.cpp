/*
 * Checks how a player's record is built from a stored document, written to a dictionary and read
 * back, and how single values are cast. Document supplies a valid base that each case alters with
 * a small patch, so a failure can be traced to the patch alone. List elements are converted
 * leniently while plain fields and the Cast functions are strict, and the tests keep these two
 * sets of rules apart.
 */
#include "game/save/CloudSaveData.h"

#include "support/GameTest.h"

namespace {

using game::CloudSaveData;
using game::CloudSaveSystem;
using services::Fields;
using services::Value;
using testing::ElementsAre;
using PlayerRecord = support::GameTest;

/// A player's document with only the required fields, changed by a patch in which null removes a field.
services::Snapshot Document(const char* patch) {
    // Merging a patch replaces a list as a whole, and a null inside a list stays as an element;
    // only a null given for a field removes that field.
    services::Snapshot snapshot{.exists = true};
    snapshot.fields = Fields::parse(R"({"TotalCurrency": 1, "HeightLevel": 2, "SmashLevel": 3, "RvCount": 4,
                                        "Event": [5], "IsEventOnce": [true]})");
    snapshot.fields.merge_patch(Fields::parse(patch));
    return snapshot;
}

TEST_F(PlayerRecord, ConvertsListElementsThatWereEditedByHand) {
    const CloudSaveData record(Document(R"({"Event": [2.5, 3.5, -0.6, " +12 ", true, null],
                                            "IsEventOnce": [0, 0.5, "TRUE", "false", null]})"),
                               false);
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, while -0.6 gives -1. Spaces
    // and a plus sign around a number are accepted, true counts as 1 and null as 0.
    EXPECT_THAT(record.Event, ElementsAre(2, 4, -1, 12, 1, 0));
    EXPECT_THAT(record.IsEventOnce, ElementsAre(false, true, true, false, false));
}

TEST_F(PlayerRecord, RefusesADocumentOfTheWrongShape) {
    // The unpatched document must load, or the refusals below would prove nothing. Among them,
    // 2147483647.5 rounds to 2147483648, one more than an int holds, although fractions as such
    // are allowed in lists.
    ASSERT_NO_THROW(CloudSaveData(Document("{}"), false));
    for (const char* patch :
         {R"({"RvCount": null})", R"({"IsEventOnce": null})", R"({"TotalCurrency": "1"})",
          R"({"TotalCurrency": 1.5})", R"({"TotalCurrency": 2147483648})", R"({"ClickId": 7})",
          R"({"Event": 5})", R"({"Event": [2147483647.5]})", R"({"Event": ["+-1"]})", R"({"Event": [[1]]})",
          R"({"IsEventOnce": ["yes"]})", R"({"IsEventOnce": [{}]})"}) {
        EXPECT_ANY_THROW(CloudSaveData(Document(patch), false)) << patch;
    }
}

TEST_F(PlayerRecord, ItsDictionaryCarriesTheRunningVersionAndComesBackWithQuotedTexts) {
    engine::Application::Current().version = "12";
    // Passing true here makes the stored flag true come out as false in the dictionary below, and
    // the version becomes the running one instead of the stored 3.
    CloudSaveData record(Document(R"({"ClickId": "abc", "CurrentUserVersion": 3})"), true);
    EXPECT_EQ(record.CurrentUserVersion, 12);
    // ToDictionary writes the running version whatever the record holds, so this 5 must not appear
    // in the output.
    record.CurrentUserVersion = 5;
    Fields dictionary = record.ToDictionary();
    EXPECT_EQ(dictionary.dump(),
              R"({"TotalCurrency":1,"HeightLevel":2,"SmashLevel":3,"RvCount":4,"ClickId":"abc",)"
              R"("AdvertisementId":"","AdNetwork":"","Event":[5],"IsEventOnce":[false],)"
              R"("CurrentUserVersion":12,"LastGiftTime":""})");

    // Reading a dictionary takes each text as its JSON form, quotes included, so an empty text
    // comes back as two quote characters. A record that makes this trip does not equal the one it
    // came from.
    EXPECT_EQ(CloudSaveData(dictionary).ClickId, R"("abc")");
    EXPECT_EQ(CloudSaveData(dictionary).AdNetwork, R"("")");
    // A dictionary must hold this field, whereas the documents above load without it.
    dictionary.erase("LastGiftTime");
    EXPECT_ANY_THROW(CloudSaveData{dictionary});
}

TEST(Casts, GoByWayOfTheJsonText) {
    EXPECT_EQ(CloudSaveSystem::CastToInt(std::int64_t{-42}), -42);
    EXPECT_EQ(CloudSaveSystem::CastToFloat(7), 7);
    EXPECT_EQ(CloudSaveSystem::CastToFloat(-2.5e-7), -2.5e-7F);
    EXPECT_EQ(CloudSaveSystem::CastToString("a\"\n"), R"("a\"\n")");
    EXPECT_EQ(CloudSaveSystem::CastToString(Value::parse("[5.0, null]")), "[5.0,null]");
    EXPECT_THAT(CloudSaveSystem::CastToIntArray({10, -20}), ElementsAre(10, -20));
    EXPECT_THAT(CloudSaveSystem::CastToBoolArray({false, true}), ElementsAre(false, true));

    // The value's JSON text itself has to be a whole number in int range, so 42.0 and a quoted 42
    // fail although their value would fit.
    for (const char* json : {"42.0", R"("42")", "true", "null", "[1]", "2147483648"}) {
        EXPECT_ANY_THROW(CloudSaveSystem::CastToInt(Value::parse(json))) << json;
    }
    for (const char* json : {R"("true")", "1", "null"}) {
        EXPECT_ANY_THROW(CloudSaveSystem::CastToBool(Value::parse(json))) << json;
    }
    for (const char* json : {R"("1.5")", "false", "null", "[1]"}) {
        EXPECT_ANY_THROW(CloudSaveSystem::CastToFloat(Value::parse(json))) << json;
    }
    // Unlike the lists of a stored document, these elements are not rounded or converted, so even
    // 2.0 is refused.
    for (const char* json : {"[1, 2.0]", "[1, []]", R"([""])", "[[], 1]"}) {
        EXPECT_ANY_THROW(CloudSaveSystem::CastToIntArray(Value::parse(json))) << json;
    }
}

}  // namespace
