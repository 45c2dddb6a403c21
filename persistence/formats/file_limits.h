// The largest file of each kind the game reads from the save folder and from "data/".
// Each format is a fixed part and text lines without a length of their own; the game's own
// texts (names, map stems, scripts, item texts) are short, so every file it writes stays
// far below these bounds, and a file above one was not written by the game: it is refused
// before a byte of it is read.
#pragma once

#include <cstdint>

namespace qv {

// Four lines and 1,680 bytes of numbers.
inline constexpr std::int64_t GAME_STATE_FILE_MAX = 64 * 1024;
// About 700 bytes of numbers, 27 lines and 93 item records of 102 bytes and their texts:
// about 11 KB for a premade character.
inline constexpr std::int64_t CHARACTER_FILE_MAX = 2 * 1024 * 1024;
// The header, the 140,000 bytes of cells and the object records with their container
// slots: about 150 KB for a shipped map.
inline constexpr std::int64_t MAP_FILE_MAX = 16 * 1024 * 1024;
// 17 bytes and a script line a creature.
inline constexpr std::int64_t MAP_ENTITY_FILE_MAX = 4 * 1024 * 1024;
// A 200 x 200 picture as PNG: at most 160,200 bytes of rows stored without compression,
// and its chunks.
inline constexpr std::int64_t AUTOMAP_FILE_MAX = 1024 * 1024;
// A merchant's stock: 12 bytes and at most 69 item records.
inline constexpr std::int64_t MERCHANT_FILE_MAX = 4 * 1024 * 1024;
// Any other file a slot may hold.
inline constexpr std::int64_t OTHER_SAVED_FILE_MAX = MAP_FILE_MAX;

} // namespace qv
