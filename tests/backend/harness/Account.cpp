/*
 * Signs up a player over HTTP and then makes requests in that player's name. The constructor keeps
 * the id and token from the answer, Send adds the token, and Read, Write, AddCoin and Coins all go
 * through Send.
 */
#include "backend/harness/Account.h"

#include <nlohmann/json.hpp>

#include "http/harness/Fetch.h"

namespace harness {
namespace {

int CoinsIn(const http::Response& read) {
    return read.status == 404 ? 0 : nlohmann::json::parse(read.body).at("coins").get<int>();
}

}  // namespace

Account::Account(http::Transport& transport) : transport(&transport) {
    const http::Response response = Fetch(transport, {"POST", "/v1/users"});
    if (response.status != 201) throw std::runtime_error("cannot sign up: " + response.error + response.body);

    const auto identity = nlohmann::json::parse(response.body);
    id = identity.at("userId");
    token = identity.at("token");
}

// Copies the id and token, so no second sign-up takes place.
Account Account::Through(http::Transport& other) const {
    Account same = *this;
    same.transport = &other;
    return same;
}

http::Response Account::Send(http::Request request) const {
    // An Authorization header that the caller has already set is left as it is.
    request.headers.try_emplace("Authorization", "Bearer " + token);
    return Fetch(*transport, std::move(request));
}

http::Response Account::Read() const {
    return Send({"GET", DocumentUrl()});
}

http::Response Account::Write(std::string body, http::Headers headers) const {
    return Send({"PATCH", DocumentUrl(), std::move(headers), std::move(body)});
}

bool Account::AddCoin(const std::string& key) const {
    while (true) {
        http::Response read = Read();
        if (read.status != 200 && read.status != 404) return false;

        // The write succeeds only if the document is still as it was read: absent after a 404, or
        // at the same ETag. A 412 means that another write came first, so the loop reads and adds
        // again.
        http::Headers headers = read.status == 404 ? http::Headers{{"If-None-Match", "*"}}
                                                   : http::Headers{{"If-Match", read.headers["ETag"]}};
        headers["Idempotency-Key"] = key;
        const int status = Write(nlohmann::json{{"coins", CoinsIn(read) + 1}}.dump(), headers).status;
        if (status != 412) return status == 200;
    }
}

int Account::Coins() const {
    return CoinsIn(Read());
}

}  // namespace harness
