#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvandel {

// The high-score file holds ten 32-byte records, place 1 (the best score) first: a little-endian
// 32-bit score, the player's name as 25 Windows-1252 characters padded with spaces, and 3 filler
// bytes. It has no header.
inline constexpr int kHighScorePlaces = 10;
inline constexpr std::size_t kHighScoreRecordSize = 32;
inline constexpr std::size_t kHighScoreFileSize = kHighScoreRecordSize * kHighScorePlaces;
inline constexpr std::size_t kHighScoreNameLength = 25;
inline constexpr std::int32_t kDefaultHighScore = 1000;
inline constexpr std::string_view kDefaultPlayerName = "Anonymous";

// One place of the table. The name is UTF-8; read from a file it is the whole 25-character field,
// trailing spaces included.
struct HighScoreRecord {
    std::int32_t Score = 0;
    std::string PlayerName;

    bool operator==(const HighScoreRecord&) const = default;
};

// Places 1 to 10 at indices 0 to 9.
using HighScoreTable = std::array<HighScoreRecord, kHighScorePlaces>;

// 1000 "Anonymous".
HighScoreRecord defaultHighScoreRecord();
// Ten default records: a fresh table, and the table after Clear.
HighScoreTable defaultHighScoreTable();

// The offset of the record of a place (1 to 10) in the file.
constexpr std::size_t highScoreRecordOffset(int place) {
    return kHighScoreRecordSize * static_cast<std::size_t>(place - 1);
}

// The 32 bytes of one record: the name in Windows-1252 ("?" for what it cannot hold), cut to 25
// characters or padded with spaces, the filler zeroed.
std::array<std::uint8_t, kHighScoreRecordSize> encodeHighScoreRecord(const HighScoreRecord& record);
// The 320 bytes of a whole table.
std::vector<std::uint8_t> encodeHighScoreTable(const HighScoreTable& table);

// Reads the ten records from the bytes of a file. Any bytes are accepted: a record that lies
// wholly or partly beyond the end of the data reads as score 0 with an empty name; bytes past
// the ten records are ignored.
HighScoreTable decodeHighScoreTable(std::span<const std::uint8_t> bytes);

// The table as start-up leaves it: every record whose score is below 1000 (a missing record
// included) becomes the default record. `changed[i]` tells whether place i + 1 was replaced, so
// the caller can rewrite just those records.
struct PreparedHighScores {
    HighScoreTable table;
    std::array<bool, kHighScorePlaces> changed{};
    bool anyChanged() const;
};
PreparedHighScores prepareHighScoreTable(const HighScoreTable& table);

// Whether a final credit enters the table: it must beat the tenth score; equal is not enough.
bool entersHighScoreTable(const HighScoreTable& table, std::int32_t total);

// The place (1 to 10) of a new score: place 1 when it beats the best score, else the first place
// whose predecessor is at least as high and whose own score is lower, so a new score goes below
// equal ones. No place when the table, read in order, offers none.
std::optional<int> newScorePlace(const HighScoreTable& table, std::int32_t total);

// Inserts a new score at a place (1 to 10): the records from there on move down one place, the
// tenth drops out, and the new record has an empty name.
HighScoreTable insertNewScore(const HighScoreTable& table, int place, std::int32_t total);

// The name stored for the new score when the player saves: the text as typed, or "Anonymous" when
// the box is empty. No trimming; the file keeps the first 25 characters.
std::string playerNameToSave(std::string_view typed);

} // namespace orvandel
