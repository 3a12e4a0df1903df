#pragma once

#include "game/SavedGameRecord.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orvandel {

// A saved game is one 640-byte record: little-endian integers, fields packed, then six strings
// (a 16-bit byte count and the Windows-1252 bytes) and filler up to the end of the record.
inline constexpr std::size_t kSavedGameRecordSize = 640;
// Offset of the first string; everything before it has a fixed layout.
inline constexpr std::size_t kSavedGameStringsOffset = 348;

// The 640 bytes of the record, filler zeroed. The record is written as it is, without checks;
// throws std::length_error when the six strings do not fit into the record.
std::vector<std::uint8_t> encodeSavedGame(const SavedGameRecord& record);

// Either the record or, when the file cannot be a game this program can continue, an English
// sentence for the player that says why.
struct SavedGameDecodeResult {
    std::optional<SavedGameRecord> record;
    std::string error;
};

// Reads a saved game from the bytes of a file and checks all of it, so that a caller can change
// the game only after a success. Bytes past the record are ignored.
SavedGameDecodeResult decodeSavedGame(std::span<const std::uint8_t> bytes);

// The checks decodeSavedGame applies to the values of a record it could read: an empty string
// when the game can be continued from the record, else the reason for the player.
std::string savedGameProblem(const SavedGameRecord& record);

} // namespace orvandel
