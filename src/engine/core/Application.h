#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

/// What the platform knows about the running app. Whoever starts the game fills in `Current()` first.
struct Application {
    std::string productName = "Quorvel";
    std::string identifier = "com.quorvel.game";
    std::string version = "1";
    std::filesystem::path dataDirectory;
    std::function<void(const std::string& url)> openWebPage;
    /// Takes a line that must be seen although the log is off.
    std::function<void(const std::string& line)> reportTrouble = [](const std::string&) {};

    static Application& Current() {
        static Application application;
        return application;
    }
};

}  // namespace engine
