#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <stdexcept>

namespace autoplay {

/// The coins that the screens promised and charged. Nothing in it comes from the game's own fields.
struct Ledger {
    std::int64_t startBalance = 0;
    std::int64_t earned = 0;
    std::int64_t spent = 0;

    std::int64_t Balance() const { return startBalance + earned - spent; }

    /// Throws unless `balance`, which `source` holds, is the ledger's.
    void Verify(std::int64_t balance, std::string_view source) const {
        if (balance == Balance()) return;
        throw std::runtime_error(
            fmt::format("{} has {} coins, but {} at the start + {} earned - {} spent is {}", source, balance,
                        startBalance, earned, spent, Balance()));
    }
};

}  // namespace autoplay
