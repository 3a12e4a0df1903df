// Feeds any bytes to the high-score reader. Every input reads; writing the table gives 320 bytes
// that repeat the input's scores and names for every whole record, and reading and writing those
// again changes nothing. The start-up preparation leaves no score below 1000.
#include "fuzz/FuzzCheck.h"
#include "records/HighScoreFile.h"

#include <algorithm>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvandel;
    using fuzz::fail;
    const HighScoreTable table = decodeHighScoreTable(std::span<const std::uint8_t>(data, size));
    const std::vector<std::uint8_t> written = encodeHighScoreTable(table);
    if (written.size() != kHighScoreFileSize)
        fail("written table has the wrong size");

    const std::size_t whole = std::min<std::size_t>(size / kHighScoreRecordSize, kHighScorePlaces);
    for (std::size_t i = 0; i < kHighScorePlaces; ++i) {
        const std::size_t offset = i * kHighScoreRecordSize;
        if (i < whole) {
            const std::size_t fields = 4 + kHighScoreNameLength;
            if (!std::equal(written.begin() + static_cast<long>(offset),
                            written.begin() + static_cast<long>(offset + fields), data + offset))
                fail("a whole record is not written back byte for byte");
        } else if (!(table[i] == HighScoreRecord{})) {
            fail("a missing record does not read as empty");
        }
    }

    const HighScoreTable again = decodeHighScoreTable(written);
    for (std::size_t i = 0; i < whole; ++i) {
        if (!(again[i] == table[i]))
            fail("a whole record does not read back the same");
    }
    if (encodeHighScoreTable(again) != written)
        fail("writing the table twice differs");

    const PreparedHighScores prepared = prepareHighScoreTable(table);
    for (std::size_t i = 0; i < kHighScorePlaces; ++i) {
        if (prepared.table[i].Score < kDefaultHighScore ||
            prepared.changed[i] != (table[i].Score < kDefaultHighScore))
            fail("preparation left a low score or reported the wrong records");
    }

    // On a table in order, a credit that enters it finds a place, and inserting it keeps the
    // order with the new score below equal ones.
    const auto higherFirst = [](const HighScoreRecord& a, const HighScoreRecord& b) {
        return a.Score > b.Score;
    };
    if (std::is_sorted(prepared.table.begin(), prepared.table.end(), higherFirst)) {
        for (const HighScoreRecord& record : prepared.table) {
            for (const std::int64_t candidate :
                 {std::int64_t{record.Score}, record.Score + std::int64_t{1}}) {
                if (candidate > INT32_MAX)
                    continue;
                const auto total = static_cast<std::int32_t>(candidate);
                const std::optional<int> place = newScorePlace(prepared.table, total);
                if (entersHighScoreTable(prepared.table, total) != place.has_value())
                    fail("entering the table and finding a place disagree");
                if (!place)
                    continue;
                const HighScoreTable adjusted = insertNewScore(prepared.table, *place, total);
                const auto index = static_cast<std::size_t>(*place - 1);
                if (!std::is_sorted(adjusted.begin(), adjusted.end(), higherFirst) ||
                    adjusted[index] != HighScoreRecord{total, {}} ||
                    (index + 1 < kHighScorePlaces && adjusted[index + 1].Score == total))
                    fail("a new score is out of order or above an equal one");
            }
        }
    }
    return 0;
}
