#pragma once

#include <cstdint>
#include <string>

// Card numbers run from 1 to 52 in four suit blocks of thirteen: spades, diamonds, clubs and
// hearts, each from the ace (rank 1) to the king (rank 13).
namespace orvandel {

inline constexpr int kDeckSize = 52;
inline constexpr int kHandSize = 5;

enum class Suit { Spades = 0, Diamonds = 1, Clubs = 2, Hearts = 3 };

constexpr int rankOf(int card) {
    return (card - 1) % 13 + 1;
}
constexpr Suit suitOf(int card) {
    return static_cast<Suit>((card - 1) / 13);
}

// The two-digit decimal text of a card number or a rank ("07", "13", "52"); the leading zero
// makes text order equal to numeric order, which the hand evaluation relies on.
std::string twoDigitText(int value);

} // namespace orvandel
