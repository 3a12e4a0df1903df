#include "engine/TwoHandValue.h"

#include "engine/DeckReturn.h"
#include "engine/Game.h"
#include "engine/Threads.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <vector>

namespace orvandel {

namespace {

std::vector<int> cardsOf(CardSet set) {
    std::vector<int> cards;
    for (; set != 0; set &= set - 1)
        cards.push_back(std::countr_zero(set) + 1);
    return cards;
}

// The average worth of the next hand when the draw takes `k` of the cards of `pile`: every set
// of k cards, equally likely, leaves the rest of the pile to deal from.
std::optional<double> nextWorth(CardSet pile, int k, const PayTable& pay,
                                const std::atomic<bool>& cancel, int threads) {
    const std::vector<int> cards = cardsOf(pile);
    const int n = static_cast<int>(cards.size());
    std::vector<CardSet> draws;
    std::vector<int> pick(static_cast<std::size_t>(k));
    for (int i = 0; i < k; ++i)
        pick[i] = i;
    while (true) {
        CardSet drawn = 0;
        for (int i : pick)
            drawn |= cardBit(cards[i]);
        draws.push_back(drawn);
        int i = k - 1;
        while (i >= 0 && pick[i] == n - k + i)
            --i;
        if (i < 0)
            break;
        ++pick[i];
        for (int j = i + 1; j < k; ++j)
            pick[j] = pick[j - 1] + 1;
    }
    std::vector<double> sums(static_cast<std::size_t>(threads), 0.0);
    std::atomic<std::size_t> next{0};
    onThreads(threads, [&](int t) {
        for (std::size_t i; (i = next.fetch_add(1)) < draws.size();) {
            const auto r = deckReturn(pile & ~draws[i], pay, cancel, {1, true});
            if (!r)
                return;
            sums[t] += nextHandWorth(*r);
        }
    });
    if (cancel.load())
        return std::nullopt;
    double sum = 0;
    for (double s : sums)
        sum += s;
    return sum / static_cast<double>(draws.size());
}

} // namespace

double nextHandWorth(double R) {
    return (R > 1 ? kMaxBet : kMinBet) * (R - 1);
}

std::optional<TwoHandAdvice> adviseTwoHands(const std::array<int, 5>& hand, CardSet deck, int stake,
                                            const PayTable& pay, const std::atomic<bool>& cancel,
                                            TwoHandOptions options) {
    CardSet handSet = 0;
    for (int card : hand) {
        if (card < 1 || card > kDeckSize || (handSet & cardBit(card)) != 0 ||
            (deck & cardBit(card)) == 0)
            throw std::invalid_argument("adviseTwoHands: five different cards of the deck");
        handSet |= cardBit(card);
    }
    CardSet pile = deck & ~handSet;
    if (std::popcount(pile) < kReshuffleBelow)
        pile = kFullDeck & ~handSet;
    const int threads = std::max(1, options.threads);

    TwoHandAdvice advice;
    advice.holds = analyseHolds(hand, pile, pay);
    std::array<double, 6> worth{};
    for (int k = 0; k <= kHandSize; ++k) {
        const auto w = nextWorth(pile, k, pay, cancel, threads);
        if (!w)
            return std::nullopt;
        worth[k] = *w;
    }
    for (int i = 0; i < kHoldCount; ++i) {
        const HoldValue& hold = advice.holds[i];
        const int k = kHandSize - hold.cardsKept();
        TwoHandHold& two = advice.twoHands[i];
        two.mask = hold.mask;
        two.thisHand = stake * hold.expected;
        two.nextHand = worth[k];
        two.nextDeckCards = std::popcount(pile) - k;
        if (two.total() > advice.twoHands[advice.bestForDeck].total())
            advice.bestForDeck = i;
    }
    return advice;
}

TwoHandAdvice adviseTwoHands(const std::array<int, 5>& hand, CardSet deck, int stake,
                             const PayTable& pay, TwoHandOptions options) {
    const std::atomic<bool> never{false};
    return *adviseTwoHands(hand, deck, stake, pay, never, options);
}

} // namespace orvandel
