/*
 * Checks the exact bytes of the settings and gift files, and what loading does with files that are
 * missing, foreign, damaged or unreadable. The expected files are joined from hand-written
 * constants, so an error shared by the writer and the reader cannot hide. A damaged file is moved
 * aside and replaced by the defaults, while one that cannot be read at all is left in place. The
 * fixture keeps both files in the test's own directory.
 */
#include <sys/stat.h>

#include "game/gifts/SaveSystemGifts.h"
#include "game/save/LocalSaveSystem.h"
#include "services/files/LocalFile.h"
#include "support/GameTest.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using game::LocalSaveSystem;
using game::SaveSystemGifts;
using services::ReadFile;
using services::ReplaceFile;

// Spelt out by hand from the format's rules. Escapes are octal, so that letters can follow them.
const std::string header = "\0\1\0\0\0\377\377\377\377\1\0\0\0\0\0\0\0"s;
// The byte before each name is its length: octal 76 is 62, the number of characters up to the
// closing `null`. The `s` suffix is needed because the text contains zero bytes, at which a plain
// literal would be cut off.
const std::string library = "\14\2\0\0\0\76Quorvel, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"s;
const std::string settingsClass =
    "\5\1\0\0\0\15LocalSaveData\2\0\0\0\14showTutorial\26userSoundMutePrefrence\0\0\1\1\2\0\0\0"s;
const std::string giftsClass = "\5\1\0\0\0\15SaveDataGifts\1\0\0\0\14LastTimeGift\1\2\0\0\0"s;
const std::string stringObject = "\6\3\0\0\0"s;
const std::string messageEnd = "\13";

// The values stand in the order in which the class lists its members: showTutorial true, then
// userSoundMutePrefrence false. These strings use the constants above, so they have to stay below
// them.
const std::string defaultSettings = header + library + settingsClass + "\1\0"s + messageEnd;
const std::string changedSettings = header + library + settingsClass + "\0\1"s + messageEnd;

// Puts `value`, the complete encoded text member, between the class description and the end of the
// message.
std::string Gifts(const std::string& value) {
    return header + library + giftsClass + value + messageEnd;
}

class RecordFiles : public support::GameTest {
protected:
    const fs::path settingsFile = directory.Path() / "Quorvel";
    const fs::path giftsFile = directory.Path() / "QuorvelGifts.svd";
};

TEST_F(RecordFiles, TheSettingsAreTheseExactBytes) {
    // Loading without a file yields the defaults and also writes them, which the next line relies
    // on.
    EXPECT_TRUE(LocalSaveSystem::Load().showTutorial);
    EXPECT_EQ(ReadFile(settingsFile), defaultSettings);

    LocalSaveSystem::Save({.showTutorial = false, .userSoundMutePrefrence = true});
    EXPECT_EQ(ReadFile(settingsFile), changedSettings);
    EXPECT_FALSE(LocalSaveSystem::Load().showTutorial);
    EXPECT_TRUE(LocalSaveSystem::Load().userSoundMutePrefrence);
}

TEST_F(RecordFiles, TheGiftTimeIsTheseExactBytesAtEveryWidthOfItsLength) {
    EXPECT_EQ(SaveSystemGifts::Load().LastTimeGift, "");
    EXPECT_EQ(ReadFile(giftsFile), Gifts(stringObject + '\0'));

    // A length is stored in groups of seven bits, lowest first, and a set high bit says that
    // another byte follows. So 127 fits one byte, 128 is 0 + 1 * 128 in two, and 16,384 is 1 * 128
    // * 128 in three, which makes these the edges between widths.
    for (const auto& [length, prefix] : {std::pair(127, "\177"), {128, "\200\1"}, {16'384, "\200\200\1"}}) {
        const std::string text(length, 'x');
        SaveSystemGifts::Save({text});
        EXPECT_EQ(ReadFile(giftsFile), Gifts(stringObject + prefix + text)) << length;
        EXPECT_EQ(SaveSystemGifts::Load().LastTimeGift, text) << length;
    }
}

TEST_F(RecordFiles, OtherSerialisersFilesAreRead) {
    // The length 200 takes two bytes, octal 310 for 72 plus the continuation bit, then 1 * 128.
    const std::string longLibrary = "\14\2\0\0\0\310\1"s + std::string(200, 'L');
    const std::string swappedMembers =
        "\5\1\0\0\0\15LocalSaveData\2\0\0\0\26userSoundMutePrefrence\14showTutorial\0\0\1\1\2\0\0\0"s;
    // The same two value bytes now mean mute on and tutorial off, so the reader must match members
    // by name and not by position.
    ReplaceFile(settingsFile, header + longLibrary + swappedMembers + "\1\0"s + messageEnd);
    EXPECT_TRUE(LocalSaveSystem::Load().userSoundMutePrefrence);
    EXPECT_FALSE(LocalSaveSystem::Load().showTutorial);

    const std::string nullString = Gifts("\12");
    ReplaceFile(giftsFile, nullString);
    EXPECT_EQ(SaveSystemGifts::Load().LastTimeGift, "");
    // Reading a null text as empty must not rewrite the file in this program's own form.
    EXPECT_EQ(ReadFile(giftsFile), nullString);
}

TEST_F(RecordFiles, ATruncatedForeignOrHostileFileIsSetAsideForTheDefaults) {
    // Ends right after the class name, so that each case below can supply its own member count,
    // names and values.
    const std::string start = header + library + "\5\1\0\0\0\15LocalSaveData"s;
    std::vector<std::string> files{
        "not a record stream at all",
        Gifts(stringObject + '\0'),
        start + "\377\377\377\177"s,                                // Two thousand million members.
        start + "\1\0\0\0\377\377\377\377\177"s,                    // A name far longer than the file.
        start + "\1\0\0\0"s + std::string(20, '\200'),              // A length without an end.
        start + "\1\0\0\0\14showTutorial\0\1\2\0\0\0\0\13"s,        // A member is missing.
        start + "\1\0\0\0\14showTutorial\0\10\2\0\0\0\0\0\0\0\13"s  // An integer member.
    };
    // Adds each proper prefix of a valid file, the empty one included. The changed settings serve
    // here because their tutorial flag is false: a prefix that was wrongly accepted could not pass
    // for the defaults.
    for (size_t size = 0; size < changedSettings.size(); ++size) {
        files.push_back(changedSettings.substr(0, size));
    }

    const fs::path aside = directory.Path() / "Quorvel.damaged";
    for (const std::string& bytes : files) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before Load reads them.
        std::ofstream(settingsFile, std::ios::binary) << bytes;
        EXPECT_TRUE(LocalSaveSystem::Load().showTutorial);
        EXPECT_EQ(ReadFile(aside), bytes);
        EXPECT_EQ(ReadFile(settingsFile), defaultSettings);
        // Removed so that the next round cannot pass on the copy left by this one.
        fs::remove(aside);
    }
}

TEST_F(RecordFiles, WhatCannotBeReadIsNeitherMovedNorWrittenOver) {
    // Four things that are no readable file: a directory, a link to a directory, a link to
    // nothing, and a file of 2 MiB.
    const std::function<void(const fs::path&)> makers[] = {
        [](const fs::path& path) { fs::create_directory(path); },
        [](const fs::path& path) { fs::create_directory_symlink(".", path); },
        [](const fs::path& path) { fs::create_symlink("unmounted", path); },
        [](const fs::path& path) { std::ofstream(path) << std::string(2 << 20, 'x'); }};
    const auto inode = [](const fs::path& path) {
        struct stat status {};
        // lstat looks at a link itself, where stat would follow it and fail on the one that leads
        // nowhere.
        lstat(path.c_str(), &status);
        return status.st_ino;
    };
    const fs::path preferencesFile = directory.Path() / "preferences.json";
    for (const auto& make : makers) {
        for (const fs::path& file : {settingsFile, preferencesFile}) {
            SCOPED_TRACE(testing::PrintToString(std::pair(&make - makers, file)));
            fs::remove(file);
            make(file);
            const ino_t before = inode(file);
            LocalSaveSystem::Save(LocalSaveSystem::Load());
            services::Preferences(preferencesFile).Save();
            // Moving the entry away or putting a new file in its place would change the inode
            // number.
            EXPECT_EQ(inode(file), before);
        }
    }
}

TEST_F(RecordFiles, SettingsThatCannotBeWrittenDoNotStopARun) {
    StartAtMenu();
    // The directory does not exist, so writes into it fail from here on. Reaching the fall shows
    // that the run continued, and the log shows that a save was tried.
    engine::Application::Current().dataDirectory /= "missing";
    StartFalling();
    EXPECT_THAT(Log(), testing::HasSubstr("LocalSaveData was not saved: cannot write"));
}

}  // namespace
