// Feeds any bytes to the saved-game reader. A file it accepts must be written back so that it
// reads as the same record, and what is written must repeat the accepted file's bytes up to the
// end of its strings.
#include "fuzz/FuzzCheck.h"
#include "records/SavedGameFile.h"

#include <algorithm>

using orvandel::fuzz::fail;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    const auto first = orvandel::decodeSavedGame(input);
    if (!first.record) {
        if (first.error.empty())
            fail("rejected without a reason");
        return 0;
    }
    if (!first.error.empty() || size < orvandel::kSavedGameStringsOffset)
        fail("accepted with a reason or too short");

    const std::vector<std::uint8_t> written = orvandel::encodeSavedGame(*first.record);
    if (written.size() != orvandel::kSavedGameRecordSize)
        fail("written record has the wrong size");
    const auto second = orvandel::decodeSavedGame(written);
    if (!second.record || !(*second.record == *first.record))
        fail("written record does not read back the same");

    // The accepted tags are ASCII, so the bytes up to the end of the strings are the input's.
    std::size_t end = orvandel::kSavedGameStringsOffset;
    for (int i = 0; i < 6; ++i)
        end += 2 + (written[end] | (written[end + 1] << 8));
    if (end > size || !std::equal(written.begin(), written.begin() + static_cast<long>(end), data))
        fail("written record differs from the accepted file");
    return 0;
}
