#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace backend {

using Time = std::chrono::sys_seconds;

struct Player {
    std::string id;
    /// Counts the writes to the document; 0 while there is none.
    std::int64_t version = 0;
    /// A JSON object, "{}" while there is none.
    std::string document;
};

/// The next version of a player's document.
struct Revision {
    std::string playerId;
    std::int64_t baseVersion = 0;
    std::string document;
    /// The idempotency key; empty for none.
    std::string key;
    Time time;
};

struct Event {
    std::string playerId;
    std::string name;
    std::string body;
    Time time;
};

/// Everything the backend remembers. Each call is atomic, durable once it returns, and may come
/// from any thread. A call throws when the database fails; a later one tries afresh.
class Store {
public:
    virtual ~Store() = default;

    virtual void AddPlayer(const std::string& id, const std::string& tokenHash, Time time) = 0;
    virtual std::optional<Player> FindPlayer(const std::string& tokenHash) = 0;

    /// Stores the document as version `baseVersion + 1` together with its key. Returns false and changes
    /// nothing if the document has moved on from `baseVersion`, or the player has used the key before.
    virtual bool Commit(const Revision& revision) = 0;
    /// The version that the player's write under this key made, if there was one.
    virtual std::optional<std::int64_t> FindVersionByKey(const std::string& playerId,
                                                         const std::string& key) = 0;
    /// Forgets at most `limit` of the keys that were used before `time`.
    virtual void PruneKeys(Time time, int limit) = 0;

    virtual void AddEvent(const Event& event) = 0;
};

}  // namespace backend
