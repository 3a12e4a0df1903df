#pragma once

#include "engine/HoldAnalysis.h"

#include <array>
#include <atomic>
#include <optional>

namespace orvandel {

// The worth to the player, in credits, of a hand that returns `R` times its stake, staked as
// advised: the maximum stake when R is above 1, the minimum otherwise (exactly 1 counts as not
// above), so kMaxBet x (R - 1) or kMinBet x (R - 1).
double nextHandWorth(double R);

// A hold valued over this hand and the next. The deck is not reshuffled between hands, so the
// number of cards a hold draws sets the size of the deck the next hand is dealt from.
struct TwoHandHold {
    unsigned mask = 0;     // as HoldValue::mask
    double thisHand = 0;   // credits: stake x the hold's expected pay
    double nextHand = 0;   // credits: expected worth of the next hand after this hold
    int nextDeckCards = 0; // cards in the next hand's deck after this hold
    double total() const { return thisHand + nextHand; }
};

struct TwoHandAdvice {
    std::array<HoldValue, kHoldCount> holds;      // analyseHolds order: best for this hand first
    std::array<TwoHandHold, kHoldCount> twoHands; // same order as holds
    int bestForDeck = 0; // index of the highest total; ties go to the better hold for this hand
    bool exact = true;   // every following deck counted exactly (else: estimated)
};

struct TwoHandOptions {
    int threads = 2; // working threads, at least one
    // Following decks of 15 cards or more are valued exactly when the work of doing so, counted
    // in five-card deals examined, stays within this; beyond it their worth is estimated. The
    // default keeps a decision within a few tenths of a second on two threads; 0 estimates
    // every such deck, a negative budget counts every one exactly however long it takes.
    double exactBudget = 4e6;
};

// The 32 holds of `hand` valued over two hands: this hand at `stake`, and the next hand dealt
// from what the hold leaves, staked as advised (nextHandWorth). `deck` holds the cards before
// the deal, the hand's five included. The draw takes its cards from the deck less the hand, or,
// when fewer than kReshuffleBelow are left there, from a fresh deck less the hand; the next hand
// is dealt from what the draw leaves. Every draw is equally likely, so a hold's next-hand worth
// depends only on how many cards it draws: it is the average worth of the next hand over every
// set of cards the draw can take.
//
// Following decks of fewer than 15 cards, whose own draw reshuffles, are always counted
// exactly, from a table of every five-card deal's best hold on a fresh deck that is built once
// (about 20 MB, about a second) and shared. Larger following decks are counted exactly with
// deckReturn within `options.exactBudget`, else estimated (`exact` is then false): from the pile's
// own exact return R(P), the return of what a draw of k cards leaves is taken as normally
// distributed around R(P) plus a line in the points the draw adds to the running count
// (runningCount), fitted for each pile size and k on random piles (bench/fit_twohand_model), and
// its worth is averaged over that and over the exact distribution of those points.
//
// Throws std::invalid_argument for a hand of cards not all different and in `deck`. Checks
// `cancel` often and returns nothing once it is set.
std::optional<TwoHandAdvice> adviseTwoHands(const std::array<int, 5>& hand, CardSet deck, int stake,
                                            const PayTable& pay, const std::atomic<bool>& cancel,
                                            TwoHandOptions options = {});

// The same, never cancelled.
TwoHandAdvice adviseTwoHands(const std::array<int, 5>& hand, CardSet deck, int stake,
                             const PayTable& pay, TwoHandOptions options = {});

} // namespace orvandel
