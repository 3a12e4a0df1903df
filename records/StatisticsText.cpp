/*
 * Builds the texts of the statistics grid's cells, working out percentages in exact integer
 * arithmetic before they are formatted.
 */
#include "records/StatisticsText.h"

#include "game/GameStats.h"

namespace orvandel {

std::string statisticsCountText(int count) {
    return count == 0 ? std::string(" ") : std::to_string(count);
}

std::string statisticsPercentText(int row, int count, int handsDealt) {
    if (handsDealt <= 0)
        return {};
    if (row == GameStats::kHandsDealtRow)
        return " ";
    // count / handsDealt x 100 in ten-thousandths, rounded half to even, in exact integers.
    const std::int64_t numerator = static_cast<std::int64_t>(count) * 1000000;
    std::int64_t quotient = numerator / handsDealt;
    const std::int64_t twiceRemainder = 2 * (numerator % handsDealt);
    if (twiceRemainder > handsDealt || (twiceRemainder == handsDealt && quotient % 2 != 0))
        ++quotient;
    return quotient > 0 ? formatPercent(quotient) : std::string(" ");
}

std::string formatPercent(std::int64_t tenThousandths) {
    // Rounds to hundredths by adding half of 100 first: 5000 becomes 50, so the whole part is 0
    // and the text is ".50".
    const std::int64_t hundredths = (tenThousandths + 50) / 100;
    const std::int64_t whole = hundredths / 100;
    const std::int64_t fraction = hundredths % 100;
    std::string text = whole > 0 ? std::to_string(whole) : std::string();
    text += '.';
    text += static_cast<char>('0' + fraction / 10);
    text += static_cast<char>('0' + fraction % 10);
    return text;
}

} // namespace orvandel
