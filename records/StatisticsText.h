#pragma once

#include <cstdint>
#include <string>

namespace orvandel {

// The texts of the statistics grid.

// A count cell: the decimal value, or a single space for 0.
std::string statisticsCountText(int count);

// A percentage cell of row `row` (1 to 11) in a game with `handsDealt` hands: empty when no hand
// was dealt; otherwise the share of `count` in percent, kept to four decimals (halves to even)
// and written with formatPercent when above 0, else a single space. Row 1, the hands dealt
// themselves, shows a single space.
std::string statisticsPercentText(int row, int count, int handsDealt);

// A percentage given in ten-thousandths, written as "###.#0": the integer part without leading
// zeros (none at all below 1), a point and two decimals, a half rounding up (125000 -> "12.50",
// 5000 -> ".50", 333333 -> "33.33"). For values of at least 0.
std::string formatPercent(std::int64_t tenThousandths);

} // namespace orvandel
