#pragma once

#include "analysis/HoldAnalysis.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvandel {

class PayTableReturn;

// The kinds of hold a strategy list is made of. Every set of cards in a hand is of one kind at
// most. "High cards" are jacks, queens, kings and aces; a straight's "ways" are the straights
// (ace low or high) the cards can still complete.
enum class HoldKind : int {
    RoyalFlush,
    StraightFlush,
    FourOfAKind, // all five cards
    FullHouse,
    Flush,
    Straight,
    ThreeOfAKind, // the three
    TwoPair,      // the four
    HighPair,     // jacks or better
    LowPair,      // twos to tens
    FourToRoyal,
    FourToStraightFlushOpen,   // two ways
    FourToStraightFlushInside, // one way
    FourToFlush,
    FourToOutsideStraight0, // two ways, by the number of high cards
    FourToOutsideStraight1,
    FourToOutsideStraight2,
    FourToOutsideStraight3,
    FourToInsideStraight0, // one way, by the number of high cards
    FourToInsideStraight1,
    FourToInsideStraight2,
    FourToInsideStraight3,
    FourToInsideStraight4,
    ThreeToRoyal,
    ThreeToRoyalAceTen,            // an ace and a ten among the three
    ThreeToStraightFlush1Way0High, // by ways and high cards
    ThreeToStraightFlush1Way1High,
    ThreeToStraightFlush1Way2High,
    ThreeToStraightFlush2Ways0High,
    ThreeToStraightFlush2Ways1High,
    ThreeToStraightFlush2Ways2High,
    ThreeToStraightFlush3Ways0High,
    ThreeToStraightFlush3Ways1High,
    ThreeToStraightFlush3Ways2High,
    KingQueenJackUnsuited,
    QueenJackSuited,
    KingQueenOrJackSuited, // K Q or K J of one suit
    AceHighSuited,         // A K, A Q or A J of one suit
    TenJackSuited,
    TenQueenSuited,
    TenKingSuited,
    TenAceSuited,
    QueenJackUnsuited,
    KingQueenOrJackUnsuited,
    AceHighUnsuited,
    Jack,
    Queen,
    King,
    Ace,
    Nothing, // draw five
};
inline constexpr int kHoldKindCount = static_cast<int>(HoldKind::Nothing) + 1;

// A card as the player reads it: rank and suit symbol ("10♥", "K♠"), in UTF-8.
std::string cardText(int card);

// A short name of each kind, for the tool that derives the list.
std::string_view holdKindName(HoldKind kind);

// For each kind, the cards of that kind the hand offers (bit i: the card at position i of the
// hand), or -1 when it offers none. Where a hand offers two holds of one kind, the one with the
// lower cards (aces high) is taken: with A K Q unsuited, of the ace holds, A Q.
using KindHolds = std::array<int, kHoldKindCount>;
KindHolds kindHolds(const std::array<int, 5>& hand);

// One row of the strategy list: what the hand has, what to hold, the kinds of hold it covers
// (the first one the hand offers is held), a hand the row decides, and a hand on the edge of the
// previous row's words that the previous row does not take (where its words exclude what a later
// row takes, one it would take without that exclusion). A player goes down the list and holds
// the first row the hand has, so each row's words must leave out what any later row takes.
struct StrategyRow {
    std::string_view hand;
    std::string_view hold;
    std::vector<HoldKind> kinds;
    std::array<int, 5> example{};        // card numbers
    std::array<int, 5> counterExample{}; // none (all 0) in the first row
};

// The strategy list for the game's pay table (gamePayTable()), best first: hold the first row
// the hand has. Its order comes from the exact hold values of every deal of a fresh deck
// (`orvandel-strategy --derive` orders all kinds by them), its rows join neighbouring kinds where
// that costs next to nothing, so the list stays short enough to learn.
const std::vector<StrategyRow>& strategyRows();

// The hold the list prescribes and the row (0-based) that chose it. The last row draws five, so
// every hand has a row.
struct StrategyChoice {
    unsigned mask = 0;
    int row = 0;
};
StrategyChoice strategyHold(const std::array<int, 5>& hand);
StrategyChoice strategyHold(const std::vector<StrategyRow>& rows, const KindHolds& holds);

// A deal where the list's hold is worth less than the best one.
struct CostlyDeal {
    std::array<int, 5> hand{}; // card numbers, one deal of its class
    std::int64_t deals = 0;    // deals that differ from it only by suits
    StrategyChoice choice;
    double listValue = 0; // expected pay of the list's hold, in bets
    unsigned bestMask = 0;
    double bestValue = 0;
};

// The list played over all 2,598,960 deals of a fresh deck.
struct StrategyFigures {
    double strategyReturn = 0; // as a multiple of the bet
    double perfectReturn = 0;  // every deal at its best hold
    double missedShare = 0;    // share of deals where the list's hold is worth less than the best
    std::vector<CostlyDeal> costliest; // the deals where the list costs most, costliest first
};
StrategyFigures playStrategy(const std::vector<StrategyRow>& rows, const PayTableReturn& values,
                             const PayTable& pay, int threads = 1, int costliestCount = 10);

} // namespace orvandel
