#pragma once

#include "analysis/HoldAnalysis.h"

#include <atomic>
#include <optional>

namespace orvandel {

struct GameState;

struct DeckReturnOptions {
    int threads = 2;          // working threads, at least one
    bool suitSymmetry = true; // visit one hand per class of hands that a renaming of suits
                              // keeping the deck whole maps onto each other
};

// The exact return of the next hand, as a multiple of the stake, when it is dealt from `deck`
// (the cards not dealt since the last shuffle) and played at its best hold: the average over
// every five-card deal from the deck of the best of its 32 holds' expected pay. A hold's draws
// come from the cards left in the deck after the deal, or, when fewer than kReshuffleBelow are
// left, from the 47 cards not on the table, since the draw then shuffles first. For a fresh deck
// this is the return of the pay table (PayTableReturn).
//
// The deck needs at least five cards (std::invalid_argument otherwise). The computation checks
// `cancel` every few thousand hands and returns nothing once it is set. For whole pay factors
// (up to 3,000) nothing is rounded until the end: every hold's pay sum is a whole number, holds
// are compared by cross-multiplying, and the sums of the best holds are divided by their draw
// and deal counts only once they are complete. It needs about 7 MB for a fresh deck.
std::optional<double> deckReturn(CardSet deck, const PayTable& pay, const std::atomic<bool>& cancel,
                                 DeckReturnOptions options = {});

// The same, never cancelled.
double deckReturn(CardSet deck, const PayTable& pay, DeckReturnOptions options = {});

// The cards not dealt since the last shuffle: the deck the next hand is dealt from.
CardSet undealtCards(const GameState& state);

} // namespace orvandel
