#pragma once

#include <filesystem>

#include "services/Outcome.h"
#include "services/web/WebClient.h"

namespace services {

struct User {
    std::string userId;
    std::string displayName = "Anonymous";
};

/// The player's identity on one backend. It is the only key to their coins, so its file is written once,
/// for its owner's eyes alone, and no error ever replaces it.
class AnonymousAuth : public engine::Component {
public:
    /// Throws, saying what to do, when there is an identity file that cannot be read.
    AnonymousAuth(WebClient& web, const std::filesystem::path& directory, const std::string& backendUrl);

    const std::optional<User>& CurrentUser() const { return user; }
    /// Succeeds only once the new identity is safely on disk.
    engine::Async<Outcome<User>> SignInAnonymously();
    /// A request to the backend in the current user's name.
    http::Request Authorised(std::string method, std::string url) const;
    /// Why such a request failed.
    Trouble Diagnose(const http::Response& response) const;

private:
    engine::Task SignIn(engine::Promise<Outcome<User>> signedIn);
    Outcome<User> Keep(const http::Response& response);
    void Load();

    WebClient& web;
    const std::filesystem::path file;
    std::optional<User> user;
    std::string token;
};

}  // namespace services
