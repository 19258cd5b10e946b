/*
 * Checks that asset folders are verified on opening and that a data directory is created on
 * demand. Failures must name the path concerned, which ThrowsNaming looks for in the message.
 */
#include <gmock/gmock.h>

#include "platform/AssetFolder.h"
#include "platform/system/Desktop.h"

namespace platform {
namespace {

auto ThrowsNaming(const std::filesystem::path& path) {
    return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(path.string()));
}

TEST(AssetsTest, TheBuildLeavesEverythingBesideTheProgram) {
    EXPECT_TRUE(exists(Assets::Find().Content()));
}

TEST(AssetsTest, AMissingOrEmptyFileIsNamedAtOnce) {
    const AssetFolder folder;
    const auto open = [&] { folder.Open(); };
    // The manifest lists what must be there. Opening stops at the missing drawing first, and once
    // that exists, at the sound file of zero length.
    folder.Write("manifest.txt", "art/a.svg\nsounds/b.wav\n");
    EXPECT_THAT(open, ThrowsNaming("art/a.svg"));

    folder.AddDrawing("a", "");
    folder.Write("sounds/b.wav", "");
    EXPECT_THAT(open, ThrowsNaming("sounds/b.wav"));

    remove(folder.Path() / "manifest.txt");
    EXPECT_THAT(open, ThrowsNaming("manifest.txt"));
}

TEST(DataDirectoryTest, IsCreatedOrElseNamed) {
    const AssetFolder folder;
    // The parent "new" does not exist either and has to be created too.
    PrepareDataDirectory(folder.Path() / "new/data");
    EXPECT_TRUE(is_directory(folder.Path() / "new/data"));

    // A plain file can be neither the directory nor the parent of one.
    for (const auto& blocked : {folder.Path() / "manifest.txt", folder.Path() / "manifest.txt/data"}) {
        EXPECT_THAT([&] { PrepareDataDirectory(blocked); }, ThrowsNaming(blocked));
    }
}

}  // namespace
}  // namespace platform
