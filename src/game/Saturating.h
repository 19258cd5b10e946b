#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

// Coins and levels are 32-bit integers that stop at their bounds instead of wrapping round.
namespace game {

inline constexpr int mostCoins = std::numeric_limits<int>::max();

/// Drops the fraction. Not-a-number gives 0.
inline int SaturatingCast(double number) {
    if (std::isnan(number)) return 0;
    return static_cast<int>(std::clamp<double>(number, std::numeric_limits<int>::min(), mostCoins));
}

/// To the nearest integer, a half going to the even one.
inline int SaturatingRound(double number) {
    return SaturatingCast(std::nearbyint(number));
}

inline int SaturatingAdd(int left, int right) {
    return SaturatingCast(static_cast<double>(left) + right);
}

inline int SaturatingMultiply(int left, int right) {
    return SaturatingCast(static_cast<double>(left) * right);
}

}  // namespace game
