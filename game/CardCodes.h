#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvandel {

// Two-character card codes as players write them: the rank (A 2 3 4 5 6 7 8 9 T J Q K) and the
// suit (s h d c), e.g. "As", "Td", "7c". Upper and lower case are both read.

// The card number (1 to 52) of a code, or nothing for a text that is not a card code.
std::optional<int> cardFromCode(std::string_view code);

// The code of a card number from 1 to 52 ("As", "Th"), with the rank upper case and the suit
// lower case.
std::string cardCode(int card);

} // namespace orvandel
