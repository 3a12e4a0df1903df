#pragma once

#include "game/SortedTextList.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace orvandel {

// Hand categories, also the codes stored in saved games.
enum HandCategory : int {
    NoWin = 0,
    JacksOrBetter = 1,
    TwoPair = 2,
    ThreeOfAKind = 3,
    Straight = 4,
    Flush = 5,
    FullHouse = 6,
    FourOfAKind = 7,
    StraightFlush = 8,
    RoyalFlush = 9,
};
inline constexpr int kCategoryCount = 10;

// Pay factor of each category (0 for no win).
inline constexpr std::array<int, kCategoryCount> kPayFactor{0, 1, 2, 3, 4, 5, 8, 25, 50, 600};

// The category names as the statistics show them ("Jacks Or Better", ...), "No Win" for 0.
extern const std::array<std::string_view, kCategoryCount> kCategoryName;

// The evaluator's result beside the category: the ranks in ascending order and the straight mark.
struct Evaluation {
    int winningHand = NoWin;
    int straightFound = 0;
    std::array<std::int16_t, 5> handRanks{};
};

// Classifies five card texts. `rankList` comes in holding the card texts and leaves holding the
// rank texts, as the game's working lists do; `cardList` holds the same card texts and is only
// read. The tests run in order of strength and each one that holds overwrites the category.
Evaluation classifyHand(SortedTextList& rankList, const SortedTextList& cardList);

// Convenience for tests and tools: classifies five card numbers.
int classifyCards(const std::array<int, 5>& cards);

} // namespace orvandel
