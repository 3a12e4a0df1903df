#pragma once

#include "analysis/HoldAnalysis.h"
#include "analysis/TwoHandValue.h"

#include <array>
#include <optional>
#include <vector>

namespace orvandel {

struct GameState;

// The stake that the next hand's return advises: the maximum when the hand returns more than the
// stake, the minimum otherwise.
int advisedStake(double nextHandReturn);

// One hand of the game as the review lists it.
struct ReviewedHand {
    int number = 0; // 1 for the first hand of the review
    int stake = 0;
    std::array<int, 5> dealt{};
    unsigned heldMask = 0; // bit i: position i + 1 held at the draw
    HoldValue best;        // the best of the 32 holds
    HoldValue played;      // the hold drawn to
    // Credits the hold cost on average at this stake: (best - played) x stake, 0 for a hold as
    // good as the best.
    double holdCost = 0;
    // The next-hand return of the deck the hand was dealt from, when it was known at the deal.
    std::optional<double> deckReturn;
    // With a known return: whether the stake was the advised one, and what not following the
    // advice cost on average: (return - 1) x (advised stake - stake), never below nought.
    bool followedAdvice = true;
    double stakeCost = 0;
    // Over this hand and the next, when the two-hand values were known by the draw: the best hold
    // for the deck and the hold played, in credits, and what the hold cost against that best
    // ((best - played) total, 0 for a hold as good).
    std::optional<TwoHandHold> bestForDeck;
    std::optional<TwoHandHold> playedForDeck;
    double deckHoldCost = 0;
};

struct ReviewTotals {
    int hands = 0;
    int costlyHolds = 0;   // holds worth less than the best
    double holdCost = 0;   // credits lost to them, on average
    int stakesAgainst = 0; // stakes against the advice of a known return
    double stakeCost = 0;  // credits lost to them, on average
    // Over two hands, among the hands whose two-hand values were known: holds worth less than
    // the deck's best, and the credits lost to them on average.
    int twoHandHands = 0;
    int costlyDeckHolds = 0;
    double deckHoldCost = 0;
};

// The review of the game in play: every hand from its deal to its draw. A hand enters the review
// at its draw; a game opened from a file starts an empty review, and a hand already dealt when
// it was opened enters it at its draw like any other, its deck's return unknown.
class GameReview {
public:
    // Forgets every hand: a new or opened game.
    void clear();
    // The first deal has just been made from a deck whose next-hand return was `deckReturn`
    // (nothing when it was not known).
    void dealt(const GameState& state, std::optional<double> deckReturn);
    // The draw is about to be made with `heldMask` held; `holds` are the 32 holds of the dealt
    // hand. Without a recorded deal this does nothing.
    void drawn(const std::array<HoldValue, kHoldCount>& holds, unsigned heldMask);
    // The two-hand values of the hand awaiting its draw are known. Without a recorded deal, or
    // for another hand, this does nothing.
    void twoHandsKnown(const std::array<int, 5>& hand, const TwoHandAdvice& advice);

    const std::vector<ReviewedHand>& hands() const { return hands_; }
    ReviewTotals totals() const;

private:
    std::optional<ReviewedHand> pending_;
    std::optional<TwoHandAdvice> pendingTwoHands_;
    std::vector<ReviewedHand> hands_;
};

} // namespace orvandel
