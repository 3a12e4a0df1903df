/*
 * Maps hold and stake rule names to enum values and back, and gives each stake rule's wording and
 * bet. It also deals cards from a shuffle order rebuilt for each hand and phase. HandOrderRandom
 * needs watch before use, and startDeal or startDraw before the game asks for cards.
 */
#include "tools/DeckPolicy.h"

#include "analysis/CardCount.h"

#include <bit>
#include <numeric>
#include <random>

namespace orvandel::tool {

namespace {

// Each array's order must match its enum, because ruleNamed casts the matching index to the enum
// and policyName indexes back by the enum's value.
constexpr std::array<std::string_view, 2> kHoldNames{"hand", "deck"};
constexpr std::array<std::string_view, 4> kStakeNames{"constant", "advice", "count", "window"};

// Exact, case-sensitive comparison; an unknown or empty name yields nothing.
template <typename Rule, std::size_t N>
std::optional<Rule> ruleNamed(std::string_view name, const std::array<std::string_view, N>& names) {
    for (std::size_t i = 0; i < N; ++i) {
        if (name == names[i])
            return static_cast<Rule>(i);
    }
    return std::nullopt;
}

} // namespace

std::optional<HoldRule> holdRuleNamed(std::string_view name) {
    return ruleNamed<HoldRule>(name, kHoldNames);
}

std::optional<StakeRule> stakeRuleNamed(std::string_view name) {
    return ruleNamed<StakeRule>(name, kStakeNames);
}

std::optional<Policy> policyNamed(std::string_view text) {
    // Splits at the first colon: "deck:advice" gives "deck" and "advice", while a second colon
    // stays in the stake part and makes it unknown.
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const auto hold = holdRuleNamed(text.substr(0, colon));
    const auto stake = stakeRuleNamed(text.substr(colon + 1));
    if (!hold || !stake)
        return std::nullopt;
    return Policy{*hold, *stake};
}

std::string policyName(const Policy& policy) {
    return std::string(kHoldNames[static_cast<std::size_t>(policy.hold)]) + ":" +
           std::string(kStakeNames[static_cast<std::size_t>(policy.stake)]);
}

std::string stakeRuleText(StakeRule rule) {
    const std::string most = std::to_string(kMaxBet), least = std::to_string(kMinBet);
    switch (rule) {
    case StakeRule::Constant:
        return "always " + least;
    case StakeRule::Advice:
        return most + " when the next hand returns above 100 %, else " + least;
    case StakeRule::Count:
        return most + " at 15 to 24 cards left, or 25 or more at a count of +1 or more, else " +
               least;
    case StakeRule::Window:
        return most + " at 15 to 42 cards left, else " + least;
    }
    return {};
}

int stakeFor(StakeRule rule, CardSet deck, double deckReturn) {
    const int left = std::popcount(deck);
    switch (rule) {
    case StakeRule::Constant:
        return kMinBet;
    case StakeRule::Advice:
        return deckReturn > 1 ? kMaxBet : kMinBet;
    case StakeRule::Count:
        // Example: with 30 cards left the stake is the maximum at a running count of +1 and the
        // minimum at 0; with 14 left it is always the minimum.
        return (left >= 15 && left <= 24) || (left >= 25 && runningCount(deck) >= 1) ? kMaxBet
                                                                                     : kMinBet;
    case StakeRule::Window:
        return left >= 15 && left <= 42 ? kMaxBet : kMinBet;
    }
    return kMinBet;
}

std::uint32_t HandOrderRandom::below(std::uint32_t bound) {
    // The game takes the card at this place among the cards left, counted by card number.
    for (int card : order_) {
        if (state_->CardDealt[card] != 0)
            continue;
        // Counts the undealt cards numbered below this one. With cards 1 and 3 dealt and card 5
        // first undealt in the order, place is 2 (cards 2 and 4).
        std::uint32_t place = 0;
        for (int c = 1; c < card; ++c)
            place += state_->CardDealt[c] == 0 ? 1 : 0;
        return place % bound;
    }
    return 0;
}

void HandOrderRandom::shuffle(long long hand, std::uint32_t phase) {
    const auto h = static_cast<std::uint64_t>(hand);
    // A fresh engine is built from both halves of the seed and of the hand number, plus the phase.
    // The same three values therefore always give the same order, whatever was drawn before.
    std::seed_seq seeds{static_cast<std::uint32_t>(seed_), static_cast<std::uint32_t>(seed_ >> 32),
                        static_cast<std::uint32_t>(h), static_cast<std::uint32_t>(h >> 32), phase};
    std::mt19937_64 engine(seeds);
    std::iota(order_.begin(), order_.end(), 1);
    // Fisher–Yates from the top: each place swaps with a uniformly picked place at or below it, so
    // every order of the card numbers is equally likely.
    for (std::size_t i = order_.size() - 1; i > 0; --i) {
        std::uniform_int_distribution<std::size_t> pick(0, i);
        std::swap(order_[i], order_[pick(engine)]);
    }
}

} // namespace orvandel::tool
