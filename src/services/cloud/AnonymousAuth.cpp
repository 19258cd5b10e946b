/*
 * Keeps one player identity for each backend in a file of its own. The constructor loads it if it
 * is there; otherwise SignInAnonymously asks the backend for a new one, and Keep checks it, writes
 * it and reads it back. Load alone sets `user` and `token`, so both always come from the disk.
 * Authorised then puts the token into each request.
 */
#include "services/cloud/AnonymousAuth.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "services/Tokens.h"
#include "services/files/LocalFile.h"

namespace services {
namespace {

std::string FileName(const std::string& backendUrl) {
    if (backendUrl.empty()) return "identity.json";
    // The slash is dropped first, so that a backend's address with and without it leads to the
    // same identity.
    return "identity-" + Fingerprint(WebClient::WithoutTrailingSlash(backendUrl)) + ".json";
}

/// Both values end up in requests, so they must be plain printable words.
bool HasWord(const nlohmann::json& identity, const char* key) {
    // The type is checked first, since get would throw on a number or a null.
    if (!identity.contains(key) || !identity[key].is_string()) return false;
    const auto word = identity[key].get<std::string>();
    return !word.empty() &&
           std::ranges::all_of(word, [](char letter) { return letter > ' ' && letter <= '~'; });
}

/// Null unless the text holds an identity. It never throws, since a parser's message could quote the token.
nlohmann::json ParseIdentity(const std::string& text) {
    // With exceptions off, malformed text gives a discarded value, in which HasWord finds no key.
    nlohmann::json identity = nlohmann::json::parse(text, nullptr, false);
    return HasWord(identity, "userId") && HasWord(identity, "token") ? identity : nullptr;
}

}  // namespace

AnonymousAuth::AnonymousAuth(WebClient& web, const std::filesystem::path& directory,
                             const std::string& backendUrl)
    : web(web), file(directory / FileName(backendUrl)) {
    Load();
}

void AnonymousAuth::Load() {
    const std::optional<std::string> text = ReadFile(file);
    // Without a file `user` stays empty, which marks a player who has yet to sign in.
    if (!text) return;
    const nlohmann::json identity = ParseIdentity(*text);
    if (identity.is_null()) {
        throw std::runtime_error(
            fmt::format("{} is damaged: restore it from a backup, or move it away to start as a new player",
                        file.string()));
    }
    user = User{identity["userId"]};
    token = identity["token"];
}

engine::Async<Outcome<User>> AnonymousAuth::SignInAnonymously() {
    const engine::Promise<Outcome<User>> signedIn(GetWorld().mailbox);
    StartTask(SignIn(signedIn));
    return signedIn.GetAsync();
}

engine::Task AnonymousAuth::SignIn(engine::Promise<Outcome<User>> signedIn) {
    const http::Request request{.method = "POST", .url = "/v1/users"};
    const auto sent = web.Send(request, WebClient::aFewTimes);
    const http::Response response = co_await sent;
    signedIn.Complete(Keep(response));
}

Outcome<User> AnonymousAuth::Keep(const http::Response& response) {
    if (!response.Succeeded()) return Outcome<User>::Failure(WebClient::Diagnose(response));
    // Checked before writing: the file is never replaced, so a bad answer stored here would make
    // the constructor throw at every later start.
    if (ParseIdentity(response.body).is_null()) {
        return Outcome<User>::Failure({Trouble::Cause::Server, "the backend's answer holds no identity"});
    }
    try {
        // Another copy of the game may have signed in meanwhile; then both play as that player.
        CreateFileIfAbsent(file, response.body);
        // If another copy wrote its file first, this reads that identity, and the one just
        // received is dropped.
        Load();
        return {user};
    } catch (const std::exception& error) {
        // Covers a failed write as well as a damaged file found by Load, so that the promise is
        // still completed.
        return Outcome<User>::Failure({Trouble::Cause::Storage, error.what()});
    }
}

http::Request AnonymousAuth::Authorised(std::string method, std::string url) const {
    // Before a sign-in the token is empty, so callers need a current user first.
    return {.method = std::move(method),
            .url = std::move(url),
            .headers = {{"Authorization", "Bearer " + token}, {"Content-Type", "application/json"}}};
}

Trouble AnonymousAuth::Diagnose(const http::Response& response) const {
    // Only 401 speaks of the identity itself. The file is left alone, since it works again once
    // the backend's database is restored.
    if (response.status != 401) return WebClient::Diagnose(response);
    return {
        Trouble::Cause::UnknownPlayer,
        fmt::format("the backend does not know the player in {} (HTTP 401): restore its database, or move "
                    "that file away to start as a new player",
                    file.string())};
}

}  // namespace services
