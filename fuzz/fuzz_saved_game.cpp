// Feeds any bytes to the saved-game reader. A file it accepts must be written back so that it
// reads as the same record, and what is written must repeat the accepted file's bytes up to the
// end of its strings.
#include "SavedGameFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    const auto first = orvandel::decodeSavedGame(input);
    if (!first.record) {
        if (first.error.empty()) {
            std::fputs("rejected without a reason\n", stderr);
            std::abort();
        }
        return 0;
    }
    if (!first.error.empty() || size < orvandel::kSavedGameStringsOffset) {
        std::fputs("accepted with a reason or too short\n", stderr);
        std::abort();
    }

    const std::vector<std::uint8_t> written = orvandel::encodeSavedGame(*first.record);
    if (written.size() != orvandel::kSavedGameRecordSize) {
        std::fputs("written record has the wrong size\n", stderr);
        std::abort();
    }
    const auto second = orvandel::decodeSavedGame(written);
    if (!second.record || !(*second.record == *first.record)) {
        std::fputs("written record does not read back the same\n", stderr);
        std::abort();
    }

    // The accepted tags are ASCII, so the bytes up to the end of the strings are the input's.
    std::size_t end = orvandel::kSavedGameStringsOffset;
    for (int i = 0; i < 6; ++i)
        end += 2 + (written[end] | (written[end + 1] << 8));
    if (end > size ||
        !std::equal(written.begin(), written.begin() + static_cast<long>(end), data)) {
        std::fputs("written record differs from the accepted file\n", stderr);
        std::abort();
    }
    return 0;
}
