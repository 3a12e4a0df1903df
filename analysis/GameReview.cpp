/*
 * Records each hand of the game in play for the review, from its deal to its draw. dealt() opens a
 * pending hand with its stake and, when the deck's return is known, the stake advice.
 * twoHandsKnown() may attach two-hand values to that same hand. drawn() completes the hand against
 * the ranked holds and appends it to the list, and totals() sums the costs over the hands
 * recorded.
 */
#include "analysis/GameReview.h"

#include "game/Game.h"

#include <algorithm>

namespace orvandel {

int advisedStake(double nextHandReturn) {
    // A return above 1 means the next hand is expected to pay back more than its stake, so the
    // most is staked.
    return nextHandReturn > 1 ? kMaxBet : kMinBet;
}

void GameReview::clear() {
    pending_.reset();
    hands_.clear();
}

void GameReview::dealt(const GameState& state, std::optional<double> deckReturn) {
    ReviewedHand hand;
    hand.number = static_cast<int>(hands_.size()) + 1;
    hand.stake = state.Bet;
    for (int i = 0; i < kHandSize; ++i)
        hand.dealt[i] = state.Card[i];
    hand.deckReturn = deckReturn;
    if (deckReturn) {
        const int advised = advisedStake(*deckReturn);
        hand.followedAdvice = hand.stake == advised;
        // This is never negative. With return 1.02, advice kMaxBet and stake kMinBet it is 0.02 x
        // (kMaxBet - kMinBet). With return 0.98 both factors are negative, and it is 0 when the
        // stake follows the advice.
        hand.stakeCost = (*deckReturn - 1) * (advised - hand.stake);
    }
    pending_ = hand;
    // Two-hand values that arrived for an earlier hand must not be applied to this one.
    pendingTwoHands_.reset();
}

void GameReview::twoHandsKnown(const std::array<int, 5>& hand, const TwoHandAdvice& advice) {
    if (pending_ && pending_->dealt == hand)
        pendingTwoHands_ = advice;
}

void GameReview::drawn(const std::array<HoldValue, kHoldCount>& holds, unsigned heldMask) {
    if (!pending_)
        return;
    ReviewedHand hand = *pending_;
    pending_.reset();
    hand.heldMask = heldMask;
    // The holds come best first, so the front is the best hold.
    hand.best = holds.front();
    hand.played = *std::find_if(holds.begin(), holds.end(),
                                [heldMask](const HoldValue& h) { return h.mask == heldMask; });
    if (worthLess(hand.played, hand.best))
        hand.holdCost = (hand.best.expected - hand.played.expected) * hand.stake;
    if (pendingTwoHands_) {
        const auto& twoHands = pendingTwoHands_->twoHands;
        hand.bestForDeck = twoHands[static_cast<std::size_t>(pendingTwoHands_->bestForDeck)];
        hand.playedForDeck =
            *std::find_if(twoHands.begin(), twoHands.end(),
                          [heldMask](const TwoHandHold& h) { return h.mask == heldMask; });
        // Totals of equal worth, reached by different sums, may differ in their last bits.
        const double cost = hand.bestForDeck->total() - hand.playedForDeck->total();
        // A difference of 1e-9 or less counts as no loss.
        hand.deckHoldCost = cost > 1e-9 ? cost : 0;
        pendingTwoHands_.reset();
    }
    hands_.push_back(hand);
}

ReviewTotals GameReview::totals() const {
    ReviewTotals totals;
    for (const ReviewedHand& hand : hands_) {
        ++totals.hands;
        if (hand.holdCost > 0) {
            ++totals.costlyHolds;
            totals.holdCost += hand.holdCost;
        }
        if (!hand.followedAdvice) {
            ++totals.stakesAgainst;
            totals.stakeCost += hand.stakeCost;
        }
        if (hand.bestForDeck) {
            ++totals.twoHandHands;
            if (hand.deckHoldCost > 0) {
                ++totals.costlyDeckHolds;
                totals.deckHoldCost += hand.deckHoldCost;
            }
        }
    }
    return totals;
}

} // namespace orvandel
