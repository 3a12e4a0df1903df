#pragma once

#include "game/Cards.h"
#include "game/HandEvaluator.h"

#include <array>
#include <bit>
#include <cstdint>

namespace orvandel {

// A set of cards: bit (n - 1) stands for card number n.
using CardSet = std::uint64_t;
inline constexpr CardSet kFullDeck = (CardSet{1} << kDeckSize) - 1;
constexpr CardSet cardBit(int card) {
    return CardSet{1} << (card - 1);
}

// The game's classification without its text lists, for code that classifies millions of hands.
// It gives the same category as classifyCards for every five-card hand.
//
// Ranks are counted in a "rank-count word": four bits per rank, rank r (1 = ace .. 13 = king) in
// bits 4(r-1) to 4(r-1)+3, holding how many cards of that rank there are (0 to 4).
namespace fast {

constexpr std::uint64_t rankCountUnit(int rank) {
    return std::uint64_t{1} << (4 * (rank - 1));
}

// The lowest bit of every rank's four.
inline constexpr std::uint64_t kLowBits = 0x1111111111111ULL;
// The ranks whose pair pays: ace, jack, queen, king.
inline constexpr std::uint64_t kHighPairRanks =
    rankCountUnit(1) | rankCountUnit(11) | rankCountUnit(12) | rankCountUnit(13);
// Ten, jack, queen, king and ace: the royal flush's ranks.
inline constexpr std::uint64_t kTenToAce = rankCountUnit(1) | rankCountUnit(10) |
                                           rankCountUnit(11) | rankCountUnit(12) |
                                           rankCountUnit(13);

// The category of five cards given their rank-count word; `oneSuit` says all five share a suit.
constexpr int categoryOfRanks(std::uint64_t counts, bool oneSuit) {
    // One bit per rank present (a count is at most 4, so one of its three low bits is set).
    const std::uint64_t present = (counts | (counts >> 1) | (counts >> 2)) & kLowBits;
    // The number of ranks present: multiplying by kLowBits adds all thirteen bits into the top
    // four (no sum reaches 16, so nothing carries), without needing a population-count
    // instruction that not every x86-64 processor has.
    switch ((present * kLowBits) >> 48 & 0xF) {
    case 5: {
        const std::uint64_t lowest = present & (~present + 1);
        const bool straight = present == lowest * 0x11111ULL || present == kTenToAce;
        if (oneSuit)
            return !straight ? Flush : present == kTenToAce ? RoyalFlush : StraightFlush;
        return straight ? Straight : NoWin;
    }
    case 4: // one pair: its rank is the one whose count has the 2-bit set
        return ((counts >> 1) & kHighPairRanks) != 0 ? JacksOrBetter : NoWin;
    case 3: // three of a kind (a count of 3 has both low bits set) or two pair
        return (counts & (counts >> 1) & kLowBits) != 0 ? ThreeOfAKind : TwoPair;
    default: // two ranks: four of a kind (a count of 4 has the 4-bit set) or a full house
        return ((counts >> 2) & kLowBits) != 0 ? FourOfAKind : FullHouse;
    }
}

constexpr int rankOfCard(int card) {
    return (card - 1) % 13 + 1;
}
constexpr int suitOfCard(int card) {
    return (card - 1) / 13;
}

} // namespace fast

// Classifies five different card numbers from 1 to 52.
constexpr int fastCategory(const std::array<int, 5>& cards) {
    std::uint64_t counts = 0;
    for (int card : cards)
        counts += fast::rankCountUnit(fast::rankOfCard(card));
    const int suit = fast::suitOfCard(cards[0]);
    bool oneSuit = true;
    for (int card : cards)
        oneSuit = oneSuit && fast::suitOfCard(card) == suit;
    return fast::categoryOfRanks(counts, oneSuit);
}

} // namespace orvandel
