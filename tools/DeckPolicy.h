#pragma once

// The policies orvandel-deckplay plays: where to keep the hold and what to stake before each deal,
// and the shuffle orders that let two policies meet the same cards.

#include "analysis/FastEvaluator.h"
#include "game/Game.h"
#include "game/Interfaces.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvandel::tool {

// Where to keep the hold: the best for this hand, or the best over this hand and the next.
enum class HoldRule { Hand, Deck };

// The stake before each deal.
enum class StakeRule {
    Constant, // always the minimum
    Advice,   // the maximum when the next hand's exact return is above 100 %
    Count,    // the maximum at 15 to 24 cards left, and at 25 or more at a count of +1 or more
    Window,   // the maximum at 15 to 42 cards left
};

struct Policy {
    HoldRule hold = HoldRule::Hand;
    StakeRule stake = StakeRule::Advice;
};

// The rules by name, as the command line writes them: "hand" or "deck"; "constant", "advice",
// "count" or "window".
std::optional<HoldRule> holdRuleNamed(std::string_view name);
std::optional<StakeRule> stakeRuleNamed(std::string_view name);

// A policy written HOLD:STAKE ("deck:advice"), and back.
std::optional<Policy> policyNamed(std::string_view text);
std::string policyName(const Policy& policy);

// What a stake rule stakes, in words.
std::string stakeRuleText(StakeRule rule);

// The stake the rule puts on the next hand dealt from `deck` (the cards left), whose exact return
// is `deckReturn`.
int stakeFor(StakeRule rule, CardSet deck, double deckReturn);

// Deals from a shuffle order of its own for each hand's deal and for its draw, drawn from the
// seed and the hand's number: a deal or a draw takes the first cards of its order still in the
// deck. Every card left is equally likely, as with any shuffle, and games played with the same
// seed meet the same cards at the same hand while their decks agree, and mostly the same ones
// when the decks differ by a few cards.
class HandOrderRandom final : public RandomGenerator {
public:
    explicit HandOrderRandom(std::uint64_t seed) : seed_(seed) {}
    // The game whose deck the cards are taken from; it must outlive this generator's use.
    void watch(const GameState& state) { state_ = &state; }
    // Before the deal and before the draw of the hand numbered `hand`.
    void startDeal(long long hand) { shuffle(hand, 0); }
    void startDraw(long long hand) { shuffle(hand, 1); }

    void reseed() override {}
    std::uint32_t below(std::uint32_t bound) override;

private:
    void shuffle(long long hand, std::uint32_t phase);

    std::uint64_t seed_;
    const GameState* state_ = nullptr;
    std::array<int, kDeckSize> order_{};
};

} // namespace orvandel::tool
