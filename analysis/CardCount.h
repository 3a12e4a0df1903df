#pragma once

#include "analysis/FastEvaluator.h"
#include "game/Cards.h"

#include <bit>

namespace orvandel {

// The count a player can keep in the head: every card seen since the last shuffle adds its rank's
// value, 2 to 9 one point, the 10 nothing, the ace and the faces minus two. A whole deck sums to
// nought, so the count of the cards seen is the opposite of the sum over the cards left; a high
// count leaves a deck rich in high cards, which pays the pairs of jacks or better.
constexpr int countValue(int card) {
    const int rank = rankOf(card);
    if (rank >= 2 && rank <= 9)
        return 1;
    return rank == 10 ? 0 : -2;
}

// The running count once every card outside `deck` (the cards left) has been seen.
constexpr int runningCount(CardSet deck) {
    int left = 0;
    for (CardSet rest = deck; rest != 0; rest &= rest - 1)
        left += countValue(std::countr_zero(rest) + 1);
    return -left;
}

static_assert(runningCount(kFullDeck) == 0, "a whole deck counts nought");

} // namespace orvandel
