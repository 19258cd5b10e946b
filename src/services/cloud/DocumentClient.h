#pragma once

#include <functional>

#include "services/cloud/AnonymousAuth.h"
#include "services/cloud/Snapshot.h"

namespace services {

struct WriteResult {
    enum class Status { Written, Conflict, Failed };

    Status status;
    Trouble error;

    bool Succeeded() const { return status == Status::Written; }
};

/// The cloud's documents, by paths such as "Data/All Data". Every write carries an idempotency key, so a
/// resend after a lost answer changes nothing.
class DocumentClient : public engine::Component {
public:
    enum class Dependencies { Available, NoSecureRandom, NotSignedIn };

    /// Gives the fields to merge into the document that it is shown. Throwing fails the transaction.
    using TransactionBody = std::function<Fields(const Snapshot&)>;

    DocumentClient(WebClient& web, const AnonymousAuth& auth) : web(web), auth(auth) {}

    engine::Async<Dependencies> CheckDependencies();
    static const char* NameOf(Dependencies status);

    engine::Async<Outcome<Snapshot>> Read(const std::string& path);
    /// Sets the given fields, leaves the others, and creates the document if need be.
    engine::Async<WriteResult> Merge(const std::string& path, const Fields& fields);
    /// As `Merge`, but a conflict when the document has changed since `basis` was read.
    engine::Async<WriteResult> MergeIfUnchanged(const Snapshot& basis, const Fields& fields);
    /// Reads, runs `body`, and commits on the version read; on a conflict, all over again. It waits out any
    /// network trouble, so it fails only for a refusal or bad data, and never ends in a conflict.
    engine::Async<WriteResult> RunTransaction(const std::string& path, TransactionBody body);

private:
    Outcome<Snapshot> ToSnapshot(const std::string& path, const http::Response& response) const;
    WriteResult ToWriteResult(const http::Response& response) const;
    http::Request ReadRequest(const std::string& path) const;
    http::Request WriteRequest(const std::string& path, const Fields& fields, const std::string& key) const;
    http::Request ConditionalWriteRequest(const Snapshot& basis, const Fields& fields,
                                          const std::string& key) const;
    engine::Async<WriteResult> Write(http::Request request, int attempts = WebClient::aFewTimes);

    engine::Task Fetch(std::string path, engine::Promise<Outcome<Snapshot>> snapshot);
    engine::Task Commit(http::Request request, int attempts, engine::Promise<WriteResult> result);
    engine::Task Transact(std::string path, TransactionBody body, engine::Promise<WriteResult> result);

    WebClient& web;
    const AnonymousAuth& auth;
    /// How long to hold back the news of the next conflict, since whoever hears it tries again at once.
    float conflictBackOff = 0;
};

}  // namespace services
