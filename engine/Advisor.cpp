/*
 * Holds the strategy advisor's analysis of one deal and its mistake tally for one game.
 * analyseDeal copies the hand and ranks every hold against the cards the draw can bring. judgeDraw
 * compares the kept hold with the best one and adds any shortfall to the tally. startGame clears
 * both the analysis and the tally. holdText turns a hold mask into the rank and suit symbols the
 * player reads.
 */
#include "engine/Advisor.h"

#include "engine/Cards.h"
#include "engine/Game.h"

#include <algorithm>
#include <cassert>

namespace orvandel {

void Advisor::analyseDeal(const GameState& state) {
    for (int i = 0; i < kHandSize; ++i)
        hand_[i] = state.Card[i];
    holds_ = analyseHolds(hand_, drawableCards(state), pay_);
}

Advisor::Verdict Advisor::judgeDraw(unsigned heldMask, int bet) {
    assert(holds_);
    Verdict verdict;
    verdict.best = best();
    verdict.chosen = *std::find_if(holds_->begin(), holds_->end(),
                                   [heldMask](const HoldValue& h) { return h.mask == heldMask; });
    // Holds of equal worth are both right: only a strictly lower expected return is a mistake.
    verdict.mistake = worthLess(verdict.chosen, verdict.best);
    if (verdict.mistake) {
        // The cost scales with the stake: with a best hold at 1.2, a chosen hold at 0.9 and a bet
        // of 5, the tally gains 0.3 × 5 = 1.5 credits.
        verdict.cost = (verdict.best.expected - verdict.chosen.expected) * bet;
        ++mistakes_;
        cost_ += verdict.cost;
    }
    return verdict;
}

void Advisor::startGame() {
    clearDeal();
    mistakes_ = 0;
    cost_ = 0;
}

std::string holdText(const std::array<int, 5>& hand, unsigned mask) {
    static constexpr const char* kRanks[] = {"",  "A", "2", "3",  "4", "5", "6",
                                             "7", "8", "9", "10", "J", "Q", "K"};
    static constexpr const char* kSuits[] = {"\u2660", "\u2666", "\u2663", "\u2665"};
    std::string text;
    for (int i = 0; i < kHandSize; ++i) {
        // Bit i selects hand position i, so a mask of 0b00101 shows the first and third cards,
        // separated by a space.
        if ((mask & (1u << i)) == 0)
            continue;
        if (!text.empty())
            text += ' ';
        text += kRanks[rankOf(hand[i])];
        text += kSuits[static_cast<int>(suitOf(hand[i]))];
    }
    // A mask of zero adds no card, so the text stays empty and "nothing" is returned instead.
    return text.empty() ? "nothing" : text;
}

} // namespace orvandel
