#include "backend/Api.h"

#include <date/date.h>
#include <spdlog/spdlog.h>
#include <strings.h>

#include <algorithm>

#include "backend/Crypto.h"
#include "backend/DocumentPatch.h"
#include "backend/JsonObject.h"
#include "backend/Refusal.h"
#include "http/JsonResponse.h"

namespace backend {
namespace {

constexpr std::size_t playerIdBytes = 16;
constexpr std::size_t tokenBytes = 32;

/// Long enough for a laptop that was shut in the middle of a save to come back from a holiday.
constexpr std::chrono::days keyLifetime{30};
/// A batch removes more keys than the writes between two batches add, yet is too small to stall a request.
constexpr unsigned writesBetweenPrunings = 256;
constexpr int keysPerPruning = 2 * writesBetweenPrunings;
/// A player who races against themselves could otherwise keep every worker merging.
constexpr int maxWriteRounds = 4;

bool IsRead(const http::Request& request) {
    return request.method == "GET" || request.method == "HEAD";
}

/// In UTF-8, the second block of control characters is C2 80 to C2 9F.
bool HasControlCharacter(const std::string& text) {
    unsigned char previous = 0;
    for (const unsigned char byte : text) {
        if (byte < ' ' || byte == 0x7f || (previous == 0xc2 && byte < 0xa0)) return true;
        previous = byte;
    }
    return false;
}

http::Response WrongMethod(const std::string& allowed) {
    http::Response response = http::ErrorResponse(405, "this address takes " + allowed);
    response.headers["Allow"] = allowed;
    return response;
}

http::Response Tagged(std::string json, std::string tag) {
    http::Response response = http::JsonResponse(200, std::move(json));
    response.headers["ETag"] = std::move(tag);
    return response;
}

}  // namespace

Api::Api(std::unique_ptr<Store> store, std::filesystem::path contentFile, Clock now)
    : store(std::move(store)), content(std::move(contentFile)), now(std::move(now)) {}

http::Response Api::Handle(const http::Request& request) {
    try {
        return Route(request);
    } catch (const Refusal& refusal) {
        http::Response response = http::ErrorResponse(refusal.status, refusal.what());
        if (refusal.status == 401) response.headers["WWW-Authenticate"] = "Bearer";
        return response;
    } catch (const std::exception& failure) {
        spdlog::error("The store failed: {}", failure.what());
        http::Response response = http::ErrorResponse(503, "the store is unreachable; try again shortly");
        response.error = failure.what();
        return response;
    }
}

bool Api::NeedsNoStore(const http::Request& request) {
    return request.url == "/" || request.url.starts_with("/?") || request.url.starts_with("/api/Time/");
}

http::Response Api::Route(const http::Request& request) {
    using Path = Target::Path;
    if (request.body.size() > maxBytes) throw Refusal(413, "the body is over 64 KiB");

    const Target target = Target::Parse(request.url);
    const Path& path = target.path;
    if (path.size() == 4 && path[0] == "v1" && path[1] == "documents") {
        return ServeDocument(request, path[2], path[3]);
    }
    if (path.empty()) return IsRead(request) ? http::JsonResponse(200, "{}") : WrongMethod("GET, HEAD");
    if (path == Path{"api", "Time", "current", "zone"}) {
        return IsRead(request) ? TellTime(target) : WrongMethod("GET, HEAD");
    }
    if (path == Path{"v1", "users"}) {
        return request.method == "POST" ? CreatePlayer(request) : WrongMethod("POST");
    }
    if (path == Path{"v1", "events"}) {
        return request.method == "POST" ? RecordEvent(request) : WrongMethod("POST");
    }
    throw Refusal(404, "there is nothing at this address");
}

http::Response Api::TellTime(const Target& target) const {
    if (std::ranges::count(target.query, "timeZone=UTC") == 0) throw Refusal(400, "ask with timeZone=UTC");

    const auto time = std::chrono::floor<std::chrono::milliseconds>(now());
    return http::JsonResponse(
        200, nlohmann::json{{"dateTime", date::format(std::locale::classic(), "%FT%T", time)}}.dump());
}

http::Response Api::CreatePlayer(const http::Request& request) {
    // The body carries nothing, but a malformed one is refused here as everywhere.
    if (!request.body.empty()) ParseObject(request.body);

    const std::string id = RandomHex(playerIdBytes);
    const std::string token = RandomHex(tokenBytes);
    store->AddPlayer(id, HashHex(token), Now());
    return http::JsonResponse(201, nlohmann::ordered_json{{"userId", id}, {"token", token}}.dump());
}

http::Response Api::RecordEvent(const http::Request& request) {
    const Player player = Authenticate(request);
    const JsonObject event = ParseObject(request.body);
    const auto field = event.find("name");
    const std::string name = field != event.end() && field->is_string() ? field->get<std::string>() : "";
    if (name.empty() || HasControlCharacter(name)) {
        throw Refusal(400, "an event needs a text without control characters as its \"name\"");
    }

    store->AddEvent({player.id, name, event.dump(), Now()});
    return http::JsonResponse(202, "{}");
}

http::Response Api::ServeDocument(const http::Request& request, const std::string& collection,
                                  const std::string& name) {
    Player player = Authenticate(request);
    if (collection == "Data" && name == "All Data") {
        if (!IsRead(request)) throw Refusal(403, "this document is read-only");
        const std::string json = content.Read();
        return Tagged(json, '"' + HashHex(json) + '"');
    }

    if (collection != "GameData" || name != player.id) throw Refusal(403, "this document is not yours");
    if (request.method == "PATCH") return WriteDocument(request, std::move(player));
    if (!IsRead(request)) return WrongMethod("GET, HEAD, PATCH");
    if (player.version == 0) throw Refusal(404, "there is no such document");
    return Tagged(std::move(player.document), VersionTag(player.version));
}

http::Response Api::WriteDocument(const http::Request& request, Player player) {
    const DocumentPatch patch(request);
    PruneKeysNowAndThen();

    // No lock is held while merging. A round is repeated only when another write has got in first.
    for (int round = 1;; ++round) {
        const Revision revision{player.id, player.version, patch.MergedInto(player.document), patch.Key(),
                                Now()};
        const bool applies = patch.AppliesTo(player.version);
        const bool fits = revision.document.size() <= maxBytes;
        if (applies && fits && store->Commit(revision)) return Tagged("{}", VersionTag(player.version + 1));

        // What stands in the way of a resend may be its own first copy, so the key overrules any refusal.
        if (const auto version = store->FindVersionByKey(player.id, patch.Key())) {
            return Tagged("{}", VersionTag(*version));
        }
        if (!applies) throw Refusal(412, "the document is not at the expected version; read it again");
        if (!fits) throw Refusal(413, "the document would be over 64 KiB");
        if (round == maxWriteRounds) throw Refusal(503, "the document is busy; try again shortly");
        player = Authenticate(request);
    }
}

Player Api::Authenticate(const http::Request& request) {
    constexpr std::string_view scheme = "Bearer ";
    const auto header = request.headers.find("Authorization");
    if (header == request.headers.end() ||
        strncasecmp(header->second.c_str(), scheme.data(), scheme.size()) != 0) {
        throw Refusal(401, "send a token as Authorization: Bearer TOKEN");
    }

    std::optional<Player> player = store->FindPlayer(HashHex(header->second.substr(scheme.size())));
    if (!player) throw Refusal(401, "the token is unknown");
    return std::move(*player);
}

void Api::PruneKeysNowAndThen() {
    if (writeCount++ % writesBetweenPrunings == 0) store->PruneKeys(Now() - keyLifetime, keysPerPruning);
}

Time Api::Now() const {
    return std::chrono::floor<std::chrono::seconds>(now());
}

}  // namespace backend
