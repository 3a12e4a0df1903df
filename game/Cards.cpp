/*
 * Formats a number as decimal text, putting a zero in front of values below ten.
 */
#include "game/Cards.h"

namespace orvandel {

std::string twoDigitText(int value) {
    std::string text = std::to_string(value);
    if (value < 10)
        text.insert(text.begin(), '0');
    return text;
}

} // namespace orvandel
