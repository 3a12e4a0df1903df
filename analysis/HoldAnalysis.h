#pragma once

#include "analysis/FastEvaluator.h"
#include "game/HandEvaluator.h"

#include <array>
#include <cstdint>

namespace orvandel {

struct GameState;

// What each category pays, as a multiple of the bet; element 0 (no win) is normally 0.
using PayTable = std::array<double, kCategoryCount>;

// This game's pay table (kPayFactor).
PayTable gamePayTable();

inline constexpr int kHoldCount = 32;

// The exact outcome of one hold: every possible draw counted once, all equally likely.
struct HoldValue {
    unsigned mask = 0;          // bit i set: the card at position i of the hand is kept
    double expected = 0;        // expected pay, as a multiple of the bet
    double variance = 0;        // variance of the pay, in bets squared
    std::int64_t drawCount = 0; // number of different draws
    std::array<std::int64_t, kCategoryCount> categoryCount{}; // draws ending in each category
    std::array<double, kCategoryCount> categoryChance{};      // categoryCount / drawCount
    // The pay summed over all draws, and the squared pay summed: the exact numerators of
    // `expected` and of the second moment (exact integers for whole pay factors).
    double paySum = 0;
    double paySquareSum = 0;

    int cardsKept() const { return std::popcount(mask); }
};

// Fills in a hold's pay figures from its category counts and draw count.
void priceHold(HoldValue& hold, const PayTable& pay);

// Whether hold `a` is the better choice: the higher expected pay; between equal ones, the one
// that keeps more cards; then the lower variance; then the lower mask, so the order is total.
// Expected pays are compared exactly (by cross-multiplying the integer sums), not by rounding.
bool betterHold(const HoldValue& a, const HoldValue& b);

// Whether hold `a` returns strictly less than hold `b`, compared exactly: holds of equal worth
// are both right.
inline bool worthLess(const HoldValue& a, const HoldValue& b) {
    return a.paySum * static_cast<double>(b.drawCount) <
           b.paySum * static_cast<double>(a.drawCount);
}

// The 32 holds of a dealt hand (five different card numbers), best first, when every card of
// `drawable` is equally likely to replace a discard. `drawable` must hold at least five cards and
// none of the hand's. Every draw is enumerated: by rank pattern, with the one-suit draws
// counted apart for flushes. Throws std::invalid_argument for a hand or deck that breaks this.
std::array<HoldValue, kHoldCount> analyseHolds(const std::array<int, 5>& hand, CardSet drawable,
                                               const PayTable& pay);

// The cards the game's draw would take replacements from for the hand on the table: the undealt
// cards, or, when fewer than kReshuffleBelow are left, the fresh deck less the five table cards.
// The table cards are never among them.
CardSet drawableCards(const GameState& state);

} // namespace orvandel
