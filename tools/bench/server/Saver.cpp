/*
 * Acts as one player who loads and saves, carrying the version from each save to the next.
 */
#include "Saver.h"

#include <fmt/format.h>

#include "backend/Crypto.h"

namespace bench {

std::string SaveFile(long coins) {
    return fmt::format(R"({{"TotalCurrency":{},"HeightLevel":50,"SmashLevel":5,"RvCount":0,)"
                       R"("Event":[false,false,false],"Source":"organic","Campaign":"none"}})",
                       coins);
}

Saver::Saver(const std::string& url, const std::string& caFile)
    : transport(url, caFile), account(transport), version(account.Write(SaveFile(0)).headers["ETag"]) {}

bool Saver::Load() {
    return account.Read().status == 200;
}

bool Saver::Save() {
    // The write depends on the version that the previous answer gave, so the saves of one Saver
    // must follow one another, never overlap.
    http::Response response = account.Write(
        SaveFile(++coins), {{"If-Match", version}, {"Idempotency-Key", backend::RandomHex(16)}});
    version = response.headers["ETag"];
    return response.status == 200;
}

}  // namespace bench
