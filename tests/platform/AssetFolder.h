#pragma once

#include <fmt/format.h>

#include <fstream>

#include "platform/system/Assets.h"
#include "support/TemporaryDirectory.h"

namespace platform {

/// A throw-away folder of assets, with the real typeface and whatever a test adds.
class AssetFolder {
public:
    AssetFolder() {
        Write("manifest.txt", "manifest.txt\n");
        std::filesystem::create_symlink(QUORVEL_FONT, Open().Typeface());
    }

    Assets Open() const { return Assets(Path()); }
    const std::filesystem::path& Path() const { return directory.Path(); }

    void Write(const std::string& file, std::string_view content) const {
        std::filesystem::create_directories((Path() / file).parent_path());
        std::ofstream(Path() / file, std::ios::binary) << content;
    }

    /// A drawing of 40 by 40.
    void AddDrawing(const std::string& name, std::string_view shapes) const {
        Write("art/" + name + ".svg", fmt::format(R"(<svg width="40" height="40">{}</svg>)", shapes));
    }

private:
    support::TemporaryDirectory directory;
};

}  // namespace platform
