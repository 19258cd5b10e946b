/*
 * Checks that files are replaced as a whole and that preferences survive damage, foreign keys and
 * failed saves. Each test works on one path in a fresh temporary directory and lists that
 * directory afterwards, so a leftover draft or a lost file shows up.
 */
#include "services/files/LocalFile.h"

#include <gmock/gmock.h>

#include <fstream>

#include "services/files/Preferences.h"
#include "support/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;
using services::ReadFile;
using services::ReplaceFile;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class LocalFile : public testing::Test {
protected:
    support::TemporaryDirectory directory;
    const fs::path file = directory.Path() / "file";

    std::vector<std::string> Listing() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(directory.Path())) {
            names.push_back(entry.path().filename());
        }
        return names;
    }
};

TEST_F(LocalFile, IsReplacedWithoutEverTouchingTheOldContent) {
    EXPECT_EQ(ReadFile(file), std::nullopt);
    ReplaceFile(file, "the-old-content");
    // This stream stays attached to the old file. Reading the old text from it after the
    // replacement shows that a new file took over the name and the old one was not overwritten.
    // The text has no spaces because the iterator reads a single word.
    std::ifstream openedBefore(file);
    ReplaceFile(file, "new");

    EXPECT_EQ(ReadFile(file), "new");
    EXPECT_EQ(*std::istream_iterator<std::string>(openedBefore), "the-old-content");
    EXPECT_THAT(Listing(), ElementsAre("file"));
}

TEST_F(LocalFile, AFailedWriteNamesTheFileAndLeavesNoDraft) {
    // A directory under the target's name makes the replacement fail, and it is the one entry that
    // may remain.
    fs::create_directory(file);
    EXPECT_THAT([&] { ReplaceFile(file, "text"); },
                testing::ThrowsMessage<std::system_error>(testing::HasSubstr(file.string())));
    EXPECT_THAT(Listing(), ElementsAre("file"));
}

TEST_F(LocalFile, PreferencesKeepWhatWasSavedAndWhatOthersPutThere) {
    ReplaceFile(file, R"({"theirs": 7})");
    services::Preferences preferences(file);
    // A value that is not a string reads as empty, yet saving must keep it.
    EXPECT_EQ(preferences.GetString("theirs"), "");
    preferences.SetString("saved", "yes");
    EXPECT_TRUE(preferences.Save());
    preferences.SetString("unsaved", "no");

    EXPECT_EQ(services::Preferences(file).GetString("saved"), "yes");
    EXPECT_EQ(nlohmann::json::parse(*ReadFile(file)), R"({"saved": "yes", "theirs": 7})"_json);
    // The parent here is a regular file, so nothing can be written below it; `Save` reports this
    // by its result and does not throw.
    EXPECT_FALSE(services::Preferences(file / "nowhere").Save());
}

TEST_F(LocalFile, EachDamagedPreferencesFileIsSetAsideUnderANameOfItsOwn) {
    // Cut-off JSON, a root that is not an object, and a value of a kind that is not accepted.
    // Merely loading moves the file away, which frees the name for the next pass.
    for (const char* damaged : {R"({"key": "val)", "[]", R"({"key": {}})"}) {
        ReplaceFile(file, damaged);
        EXPECT_EQ(services::Preferences(file).GetString("key"), "");
    }
    EXPECT_THAT(Listing(), UnorderedElementsAre("file.damaged", "file.damaged2", "file.damaged3"));
    EXPECT_EQ(ReadFile(directory.Path() / "file.damaged2"), "[]");
}

}  // namespace
