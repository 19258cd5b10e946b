/*
 * Holds the tags that tell overlapping objects apart and that find a level's objects when it is
 * erased.
 */
#pragma once

namespace game::tags {

inline constexpr const char* player = "Player";
inline constexpr const char* normalItem = "Item_Normal";
inline constexpr const char* rareItem = "Item_Rare";
inline constexpr const char* obstacle = "Item_Obstacle";
inline constexpr const char* cloud = "Cloud";
inline constexpr const char* effect = "Effect";

}  // namespace game::tags
