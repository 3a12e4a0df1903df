/*
 * Converts the high-score table to and from its fixed 32-byte records and applies the table's
 * rules: defaults for low scores, where a new score goes, and how it is inserted. These functions
 * work only on values and leave reading and writing the file to the caller.
 */
#include "records/HighScoreFile.h"

#include "records/LittleEndian.h"
#include "records/Windows1252.h"

#include <algorithm>

namespace orvandel {

namespace {

// The name field starts right after the 4-byte score, and the last three bytes keep the zeros of
// the value-initialised array.
constexpr std::size_t kNameOffset = 4;

std::size_t index(int place) {
    return static_cast<std::size_t>(place - 1);
}

} // namespace

HighScoreRecord defaultHighScoreRecord() {
    return {kDefaultHighScore, std::string(kDefaultPlayerName)};
}

HighScoreTable defaultHighScoreTable() {
    HighScoreTable table;
    table.fill(defaultHighScoreRecord());
    return table;
}

std::array<std::uint8_t, kHighScoreRecordSize>
encodeHighScoreRecord(const HighScoreRecord& record) {
    std::array<std::uint8_t, kHighScoreRecordSize> bytes{};
    le::put32(bytes, 0, record.Score);
    // One byte per character in Windows-1252, so cutting the bytes cuts the characters.
    std::string name = utf8ToWindows1252(record.PlayerName);
    // Cuts or pads to 25 characters, so "Ann" is followed by 22 spaces.
    name.resize(kHighScoreNameLength, ' ');
    std::copy(name.begin(), name.end(), bytes.begin() + kNameOffset);
    return bytes;
}

std::vector<std::uint8_t> encodeHighScoreTable(const HighScoreTable& table) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(kHighScoreFileSize);
    for (const HighScoreRecord& record : table) {
        const auto encoded = encodeHighScoreRecord(record);
        bytes.insert(bytes.end(), encoded.begin(), encoded.end());
    }
    return bytes;
}

HighScoreTable decodeHighScoreTable(std::span<const std::uint8_t> bytes) {
    HighScoreTable table;
    for (int place = 1; place <= kHighScorePlaces; ++place) {
        const std::size_t offset = highScoreRecordOffset(place);
        // A 100-byte file holds places 1 to 3 whole; place 4 needs bytes 96 to 127, so places 4 to
        // 10 stay default.
        if (bytes.size() < offset + kHighScoreRecordSize)
            break; // this record and the ones after it keep score 0 and an empty name
        const auto* name = reinterpret_cast<const char*>(bytes.data() + offset + kNameOffset);
        table[index(place)] = {le::get32(bytes, offset),
                               windows1252ToUtf8(std::string_view(name, kHighScoreNameLength))};
    }
    return table;
}

bool PreparedHighScores::anyChanged() const {
    return std::find(changed.begin(), changed.end(), true) != changed.end();
}

PreparedHighScores prepareHighScoreTable(const HighScoreTable& table) {
    PreparedHighScores prepared{table, {}};
    for (std::size_t i = 0; i < table.size(); ++i) {
        // A score of 0 read for a missing record is below 1000 too, so that record is replaced.
        if (table[i].Score < kDefaultHighScore) {
            prepared.table[i] = defaultHighScoreRecord();
            prepared.changed[i] = true;
        }
    }
    return prepared;
}

bool entersHighScoreTable(const HighScoreTable& table, std::int32_t total) {
    return total > table[index(kHighScorePlaces)].Score;
}

std::optional<int> newScorePlace(const HighScoreTable& table, std::int32_t total) {
    if (table[index(1)].Score < total)
        return 1;
    for (int place = 2; place <= kHighScorePlaces; ++place) {
        // Scores 5000, 3000, 3000, 2000 with total 3000 give place 4, below both equal scores; in
        // a descending table, a total no higher than the tenth score finds no place.
        if (table[index(place - 1)].Score >= total && table[index(place)].Score < total)
            return place;
    }
    return std::nullopt;
}

HighScoreTable insertNewScore(const HighScoreTable& table, int place, std::int32_t total) {
    HighScoreTable result = table;
    // Copies run from place 10 upward, so each record moves before its slot is overwritten, and
    // the old tenth record is lost.
    for (int i = kHighScorePlaces; i > place; --i)
        result[index(i)] = result[index(i - 1)];
    result[index(place)] = {total, {}};
    return result;
}

std::string playerNameToSave(std::string_view typed) {
    return typed.empty() ? std::string(kDefaultPlayerName) : std::string(typed);
}

} // namespace orvandel
