/*
 * Turns reads, merges and transactions on cloud documents into HTTP requests, and the answers into
 * snapshots or write results. Reads and writes each make a promise, start a coroutine that
 * completes it, and return the async side without waiting. Every write passes through `Write` and
 * `Commit`, which keep one back-off for the whole client. A transaction repeats read, body and
 * conditional write until the outcome is no longer a conflict.
 */
#include "services/cloud/DocumentClient.h"

#include "engine/core/World.h"
#include "engine/tasks/Waits.h"
#include "services/Tokens.h"
#include "services/web/PercentCoding.h"

namespace services {
namespace {

std::string UrlOf(const std::string& path) {
    return "/v1/documents/" + PercentEncodePath(path);
}

}  // namespace

engine::Async<DocumentClient::Dependencies> DocumentClient::CheckDependencies() {
    const engine::Promise<Dependencies> status(GetWorld().mailbox);
    if (!HasSecureRandom()) {
        status.Complete(Dependencies::NoSecureRandom);
    } else {
        status.Complete(auth.CurrentUser() ? Dependencies::Available : Dependencies::NotSignedIn);
    }
    return status.GetAsync();
}

const char* DocumentClient::NameOf(Dependencies status) {
    // The status is the index, so the order must follow the enumerators: `NotSignedIn` is 2 and
    // picks the third name. `at` throws for a value past the end.
    constexpr std::array names{"Available", "NoSecureRandom", "NotSignedIn"};
    return names.at(static_cast<size_t>(status));
}

engine::Async<Outcome<Snapshot>> DocumentClient::Read(const std::string& path) {
    const engine::Promise<Outcome<Snapshot>> snapshot(GetWorld().mailbox);
    StartTask(Fetch(path, snapshot));
    return snapshot.GetAsync();
}

engine::Async<WriteResult> DocumentClient::Merge(const std::string& path, const Fields& fields) {
    return Write(WriteRequest(path, fields, RandomUuid()));
}

engine::Async<WriteResult> DocumentClient::MergeIfUnchanged(const Snapshot& basis, const Fields& fields) {
    return Write(ConditionalWriteRequest(basis, fields, RandomUuid()));
}

engine::Async<WriteResult> DocumentClient::RunTransaction(const std::string& path, TransactionBody body) {
    const engine::Promise<WriteResult> result(GetWorld().mailbox);
    StartTask(Transact(path, std::move(body), result));
    return result.GetAsync();
}

Outcome<Snapshot> DocumentClient::ToSnapshot(const std::string& path, const http::Response& response) const {
    // A missing document is a successful read with `exists` false and no version, which lets a
    // transaction go on to create it.
    if (response.status == 404) return {Snapshot{.path = path}};
    if (response.status != 200) return Outcome<Snapshot>::Failure(auth.Diagnose(response));

    // With exceptions switched off, malformed JSON gives a discarded value, which is no object and
    // so fails the check below.
    Fields fields = Fields::parse(response.body, nullptr, false);
    const auto version = response.headers.find("ETag");
    if (!fields.is_object() || version == response.headers.end()) {
        return Outcome<Snapshot>::Failure({Trouble::Cause::Server, "the answer is not a document"});
    }
    Snapshot snapshot{.path = path, .exists = true, .version = version->second};
    snapshot.fields = std::move(fields);
    return {std::move(snapshot)};
}

WriteResult DocumentClient::ToWriteResult(const http::Response& response) const {
    if (response.status == 200) return {WriteResult::Status::Written};
    // 412 means that the `If-Match` or `If-None-Match` condition did not hold, which makes a
    // transaction read again; any other status but 200 ends it.
    return {response.status == 412 ? WriteResult::Status::Conflict : WriteResult::Status::Failed,
            auth.Diagnose(response)};
}

http::Request DocumentClient::ReadRequest(const std::string& path) const {
    return auth.Authorised("GET", UrlOf(path));
}

http::Request DocumentClient::WriteRequest(const std::string& path, const Fields& fields,
                                           const std::string& key) const {
    http::Request request = auth.Authorised("PATCH", UrlOf(path));
    request.headers["Idempotency-Key"] = key;
    request.body = fields.dump();
    return request;
}

http::Request DocumentClient::ConditionalWriteRequest(const Snapshot& basis, const Fields& fields,
                                                      const std::string& key) const {
    http::Request request = WriteRequest(basis.path, fields, key);
    // With an existing basis, the write holds only for that very version. Otherwise `*` stands for
    // any existing document, so the write goes through only if nobody has created one meanwhile.
    if (basis.exists) {
        request.headers["If-Match"] = basis.version;
    } else {
        request.headers["If-None-Match"] = "*";
    }
    return request;
}

engine::Async<WriteResult> DocumentClient::Write(http::Request request, int attempts) {
    const engine::Promise<WriteResult> result(GetWorld().mailbox);
    StartTask(Commit(std::move(request), attempts, result));
    return result.GetAsync();
}

// The path is taken by value because the coroutine can outlive the call to `Read`, and with it the
// string that the caller passed.
engine::Task DocumentClient::Fetch(std::string path, engine::Promise<Outcome<Snapshot>> snapshot) {
    const auto read = web.Send(ReadRequest(path), WebClient::aFewTimes);
    const http::Response response = co_await read;
    snapshot.Complete(ToSnapshot(path, response));
}

engine::Task DocumentClient::Commit(http::Request request, int attempts,
                                    engine::Promise<WriteResult> result) {
    const auto write = web.Send(request, attempts);
    const http::Response response = co_await write;
    const WriteResult outcome = ToWriteResult(response);
    const bool isConflict = outcome.status == WriteResult::Status::Conflict;
    // The first conflict in a row is reported without a wait, since the back-off is still 0; the
    // next one waits. The wait comes before `Complete`, so that the caller cannot try again
    // sooner.
    if (isConflict && conflictBackOff > 0) {
        web.delayed.Emit(outcome.error);
        co_await engine::RealSeconds(conflictBackOff);
    }
    // Any outcome but a conflict, a failure included, sets the back-off to 0 for the writes that
    // follow.
    conflictBackOff = isConflict ? WebClient::NextBackOff(conflictBackOff) : 0;
    result.Complete(outcome);
}

engine::Task DocumentClient::Transact(std::string path, TransactionBody body,
                                      engine::Promise<WriteResult> result) {
    WriteResult outcome{WriteResult::Status::Conflict};
    try {
        const std::string key = RandomUuid();
        while (outcome.status == WriteResult::Status::Conflict) {
            const auto read = web.Send(ReadRequest(path), WebClient::untilAnswered);
            const http::Response document = co_await read;
            const auto basis = ToSnapshot(path, document);
            if (!basis.value) {
                outcome = {WriteResult::Status::Failed, basis.error};
                break;
            }

            // The body and the condition use the same snapshot, so fields worked out from old data
            // cannot overwrite a newer version. The body runs anew in each round, so it must not
            // count on being called once.
            const auto write = Write(ConditionalWriteRequest(*basis.value, body(*basis.value), key),
                                     WebClient::untilAnswered);
            outcome = co_await write;
        }
    } catch (const std::exception& error) {
        // An exception from the body, such as a `Snapshot` getter's for a missing field, becomes a
        // failed result here, so the promise below is still completed.
        outcome = {WriteResult::Status::Failed,
                   {Trouble::Cause::PlayerDocument, "the player's document: " + std::string(error.what())}};
    }
    result.Complete(outcome);
}

}  // namespace services
