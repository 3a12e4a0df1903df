/*
 * Converts between card numbers and two-character codes by finding the rank letter and the suit
 * letter in two fixed strings. A card's number is the suit's position times 13, plus the rank's
 * position, plus 1; the same positions give the letters back.
 */
#include "game/CardCodes.h"

#include "game/Cards.h"

#include <cctype>

namespace orvandel {

namespace {

constexpr std::string_view kRankLetters = "A23456789TJQK";
// In the order of the card numbers' suit blocks: spades, diamonds, clubs, hearts.
constexpr std::string_view kSuitLetters = "sdch";

} // namespace

std::optional<int> cardFromCode(std::string_view code) {
    if (code.size() != 2)
        return std::nullopt;
    // Case is folded before the lookup, so "as" and "AS" both read. The unsigned char cast keeps
    // toupper and tolower defined for bytes above 127.
    const auto upper = static_cast<char>(std::toupper(static_cast<unsigned char>(code[0])));
    const auto lower = static_cast<char>(std::tolower(static_cast<unsigned char>(code[1])));
    const auto rank = kRankLetters.find(upper);
    const auto suit = kSuitLetters.find(lower);
    if (rank == std::string_view::npos || suit == std::string_view::npos)
        return std::nullopt;
    // For "Td", T is at index 9 and d is at index 1, so the card is 1 * 13 + 9 + 1 = 23.
    return static_cast<int>(suit) * 13 + static_cast<int>(rank) + 1;
}

std::string cardCode(int card) {
    return {kRankLetters[static_cast<std::size_t>(rankOf(card) - 1)],
            kSuitLetters[static_cast<std::size_t>(suitOf(card))]};
}

} // namespace orvandel
