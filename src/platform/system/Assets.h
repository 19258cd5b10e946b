#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

/// The folder of drawings, sounds and the typeface. The build lists its files in a manifest, so a broken
/// installation is found at launch and not in the middle of a run.
class Assets {
public:
    /// The `assets` folder beside the executable, whatever the working directory.
    static Assets Find();
    /// Throws, naming the file, when one in the folder's manifest is missing, empty or unreadable.
    explicit Assets(std::filesystem::path folder);

    std::filesystem::path Drawing(std::string_view name) const;
    std::filesystem::path Content() const { return directory / "content.json"; }
    std::filesystem::path Sounds() const { return directory / "sounds"; }
    std::filesystem::path Typeface() const { return directory / "Dosis-ExtraBold.otf"; }

private:
    std::filesystem::path directory;
};

}  // namespace platform
