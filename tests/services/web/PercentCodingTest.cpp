/*
 * Checks percent-encoding of paths and parsing of queries.
 */
#include "services/web/PercentCoding.h"

#include <gmock/gmock.h>

namespace services {
namespace {

using testing::Pair;

TEST(PercentCodingTest, APathKeepsOnlyItsSlashesAndPlainCharacters) {
    EXPECT_EQ(PercentEncodePath("Data/All Data-1?é%"), "Data/All%20Data-1%3F%C3%A9%25");
}

TEST(PercentCodingTest, AQueryIsUnescapedAndItsBrokenPiecesDoNoHarm) {
    // `%3d` decodes after the split, giving `1 2=3`. Pieces without `=` are dropped, and broken
    // escapes stay as text.
    EXPECT_THAT(ParseQuery("a%20b=1+2%3d3&&bare&cut=%4&empty=&odd=%zz%-1=&"),
                testing::ElementsAre(Pair("a b", "1 2=3"), Pair("cut", "%4"), Pair("empty", ""),
                                     Pair("odd", "%zz%-1=")));
}

}  // namespace
}  // namespace services
