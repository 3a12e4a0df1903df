#pragma once

#include "Cards.h"
#include "GameStats.h"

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

// The fields of the record as they lie in the file, in file order. Strings are held as UTF-8.
struct SavedGameRecord {
    std::int32_t Bet = 0;
    std::int32_t Total = 0;
    // The statistics counters in stored order: rows vary fastest (see GameStats).
    std::array<std::int16_t, GameStats::kRows * GameStats::kGames> Stats{};
    // The dealt flag of card number n is CardDealt[n - 1].
    std::array<std::int16_t, kDeckSize> CardDealt{};
    std::int16_t CardsLeft = 0;
    std::array<std::int16_t, kHandSize> Card{}; // Card1 to Card5
    std::int16_t WinningHand = 0;
    std::int16_t TipsOn = 0;
    std::string DealTag;                        // "" ready to deal, "dealt" awaiting the draw
    std::array<std::string, kHandSize> HoldTag; // "0" discard, "1" hold

    bool operator==(const SavedGameRecord&) const = default;
};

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
