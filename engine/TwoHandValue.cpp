#include "engine/TwoHandValue.h"

#include "engine/CardCount.h"
#include "engine/ColexSets.h"
#include "engine/DealClasses.h"
#include "engine/DeckReturn.h"
#include "engine/Game.h"
#include "engine/PayTableReturn.h"
#include "engine/Threads.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace orvandel {

namespace {

using colex::choose;

// A deck of this many cards or more leaves at least kReshuffleBelow after the deal, so its draw
// takes from the deck itself; a smaller one's draw shuffles a fresh deck first.
constexpr int kOwnDrawDeck = kReshuffleBelow + kHandSize;

// The estimate of R(P \ S) for a pile P of p cards whose return R(P) is known and a draw S of k
// cards: Normal(R(P) + a + b x d, s^2), d the points S adds to the running count. Rows for p from
// kFirstModelPile to 47, then k from 1 to 5. Made by bench/fit_twohand_model (40 random piles of
// each size, 6 random draws of each k from each, every return exact, seed 1, each row fitted on
// the piles within two cards of its size).
struct ModelTerms {
    double a, b, s;
};
constexpr int kFirstModelPile = 20;
constexpr std::array<std::array<ModelTerms, kHandSize>, kDeckSize - kHandSize - kFirstModelPile + 1>
    kModel{{
        // MODEL_TABLE
    }};

std::vector<int> cardsOf(CardSet set) {
    std::vector<int> cards;
    for (; set != 0; set &= set - 1)
        cards.push_back(std::countr_zero(set) + 1);
    return cards;
}

// Every set of k cards of `pile`.
std::vector<CardSet> subsetsOf(CardSet pile, int k) {
    const std::vector<int> cards = cardsOf(pile);
    const int n = static_cast<int>(cards.size());
    std::vector<CardSet> sets;
    sets.reserve(static_cast<std::size_t>(choose(n, k)));
    std::array<int, kHandSize> pick{};
    for (int i = 0; i < k; ++i)
        pick[i] = i;
    while (true) {
        CardSet set = 0;
        for (int i = 0; i < k; ++i)
            set |= cardBit(cards[pick[i]]);
        sets.push_back(set);
        int i = k - 1;
        while (i >= 0 && pick[i] == n - k + i)
            --i;
        if (i < 0)
            return sets;
        ++pick[i];
        for (int j = i + 1; j < k; ++j)
            pick[j] = pick[j - 1] + 1;
    }
}

// The expected pay of the best hold of every five-card deal when the draw takes from the 47
// other cards, by colex rank of the deal's card indices (card number less one).
struct FreshDeals {
    PayTable pay{};
    std::vector<double> best;
};

// Built once for a pay table and shared: a newer table replaces it. Nothing when cancelled.
std::shared_ptr<const FreshDeals> freshDeals(const PayTable& pay, const std::atomic<bool>& cancel,
                                             int threads) {
    static std::mutex mutex;
    static std::shared_ptr<const FreshDeals> shared;
    const std::lock_guard lock(mutex);
    if (shared && shared->pay == pay)
        return shared;
    auto table = std::make_shared<FreshDeals>();
    table->pay = pay;
    table->best.assign(static_cast<std::size_t>(choose(kDeckSize, kHandSize)), 0.0);
    const PayTableReturn fresh;
    // One deal of each class that a renaming of suits maps onto each other, its value written
    // to every deal of the class (different classes never share a deal, so threads do not
    // write the same entry).
    static constexpr std::array<std::array<int, 4>, 24> kRenamings = [] {
        std::array<std::array<int, 4>, 24> all{};
        std::array<int, 4> suits{0, 1, 2, 3};
        for (auto& renaming : all) {
            renaming = suits;
            std::next_permutation(suits.begin(), suits.end());
        }
        return all;
    }();
    onThreads(threads, [&](int t) {
        forEachDealClass(4 + t, threads, [&](const std::array<int, 5>& indices, int) {
            if (cancel.load(std::memory_order_relaxed))
                return;
            std::array<int, 5> hand{};
            for (int i = 0; i < kHandSize; ++i)
                hand[i] = indices[i] + 1;
            const double value = fresh.analyseHolds(hand, pay).front().expected;
            for (const auto& renaming : kRenamings) {
                std::array<int, 5> renamed{};
                for (int i = 0; i < kHandSize; ++i)
                    renamed[i] = renaming[indices[i] / 13] * 13 + indices[i] % 13;
                std::sort(renamed.begin(), renamed.end());
                std::int64_t rank = 0;
                for (int i = 0; i < kHandSize; ++i)
                    rank += choose(renamed[i], i + 1);
                table->best[static_cast<std::size_t>(rank)] = value;
            }
        });
    });
    if (cancel.load())
        return nullptr;
    shared = table;
    return shared;
}

// The return of a deck of 5 to 14 cards, whose draw shuffles a fresh deck: the average over its
// deals of the best hold's expected pay on the fresh deck.
double smallDeckReturn(CardSet deck, const FreshDeals& fresh) {
    std::array<int, kOwnDrawDeck> x{};
    int m = 0;
    for (; deck != 0; deck &= deck - 1)
        x[m++] = std::countr_zero(deck);
    const double* best = fresh.best.data();
    double sum = 0;
    for (int i4 = 4; i4 < m; ++i4) {
        const std::int64_t r4 = choose(x[i4], 5);
        for (int i3 = 3; i3 < i4; ++i3) {
            const std::int64_t r3 = r4 + choose(x[i3], 4);
            for (int i2 = 2; i2 < i3; ++i2) {
                const std::int64_t r2 = r3 + choose(x[i2], 3);
                for (int i1 = 1; i1 < i2; ++i1) {
                    const std::int64_t r1 = r2 + choose(x[i1], 2);
                    for (int i0 = 0; i0 < i1; ++i0)
                        sum += best[r1 + x[i0]];
                }
            }
        }
    }
    return sum / static_cast<double>(choose(m, kHandSize));
}

// E[nextHandWorth(R)] for R ~ Normal(mean, sd^2): the minimum stake's loss, plus what the
// maximum stake adds on the part above 1.
double normalWorth(double mean, double sd) {
    const double excess = mean - 1;
    if (sd <= 0)
        return nextHandWorth(mean);
    const double z = excess / sd;
    const double density = std::exp(-0.5 * z * z) / std::sqrt(2 * M_PI);
    const double below = 0.5 * std::erfc(-z / std::sqrt(2.0));
    return kMinBet * excess + (kMaxBet - kMinBet) * (sd * density + excess * below);
}

class Worths {
public:
    Worths(CardSet pile, const PayTable& pay, const std::atomic<bool>& cancel,
           const TwoHandOptions& options)
        : pile_(pile), size_(std::popcount(pile)), pay_(pay), cancel_(cancel),
          threads_(std::max(1, options.threads)), budget_(options.exactBudget) {}

    // The six worths W(k), or nothing when cancelled.
    std::optional<std::array<double, kHandSize + 1>> run();
    bool exact() const { return exact_; }

private:
    bool cancelled() const { return cancel_.load(std::memory_order_relaxed); }
    // The average of value(P \ S) over every k-card S, spread over the threads.
    template <class Value> std::optional<double> averageOverDraws(int k, Value value) const;
    double estimate(int k, double pileReturn) const;

    CardSet pile_;
    int size_;
    const PayTable& pay_;
    const std::atomic<bool>& cancel_;
    int threads_;
    double budget_;
    bool exact_ = true;
};

template <class Value> std::optional<double> Worths::averageOverDraws(int k, Value value) const {
    const std::vector<CardSet> draws = subsetsOf(pile_, k);
    std::vector<double> sums(static_cast<std::size_t>(threads_), 0.0);
    std::atomic<std::size_t> next{0};
    onThreads(threads_, [&](int t) {
        for (std::size_t i; !cancelled() && (i = next.fetch_add(1)) < draws.size();) {
            const std::optional<double> worth = value(pile_ & ~draws[i]);
            if (!worth)
                return;
            sums[t] += *worth;
        }
    });
    if (cancelled())
        return std::nullopt;
    double sum = 0;
    for (double s : sums)
        sum += s;
    return sum / static_cast<double>(draws.size());
}

double Worths::estimate(int k, double pileReturn) const {
    const int row = std::clamp(size_ - kFirstModelPile, 0, static_cast<int>(kModel.size()) - 1);
    const ModelTerms& terms = kModel[row][k - 1];
    // The draw takes `low` cards that add a point to the count, `high` that take two, the rest
    // tens; every set of k cards being equally likely, each split has a hypergeometric chance.
    int lowIn = 0, tenIn = 0;
    for (int card : cardsOf(pile_)) {
        lowIn += countValue(card) == 1;
        tenIn += countValue(card) == 0;
    }
    const int highIn = size_ - lowIn - tenIn;
    const double draws = static_cast<double>(choose(size_, k));
    double worth = 0;
    for (int low = 0; low <= k; ++low) {
        for (int ten = 0; low + ten <= k; ++ten) {
            const int high = k - low - ten;
            const double ways =
                static_cast<double>(choose(lowIn, low) * choose(tenIn, ten) * choose(highIn, high));
            if (ways == 0)
                continue;
            const double points = low - 2.0 * high;
            worth += ways / draws * normalWorth(pileReturn + terms.a + terms.b * points, terms.s);
        }
    }
    return worth;
}

std::optional<std::array<double, kHandSize + 1>> Worths::run() {
    std::array<double, kHandSize + 1> worth{};
    std::shared_ptr<const FreshDeals> fresh;
    std::optional<double> pileReturn;
    double budgetLeft = budget_;
    for (int k = 0; k <= kHandSize; ++k) {
        const int left = size_ - k;
        std::optional<double> w;
        if (left < kOwnDrawDeck) {
            if (!fresh && !(fresh = freshDeals(pay_, cancel_, threads_)))
                return std::nullopt;
            w = averageOverDraws(k, [&](CardSet deck) -> std::optional<double> {
                return nextHandWorth(smallDeckReturn(deck, *fresh));
            });
        } else if (k == 0) {
            pileReturn = deckReturn(pile_, pay_, cancel_, {threads_, true});
            w = pileReturn ? std::optional(nextHandWorth(*pileReturn)) : std::nullopt;
        } else {
            // Work of the exact count: the deals of every deck, and a table of the deck's sets
            // of up to four cards, some thousands of deals' worth for a small deck.
            constexpr double kTableWork = 3000;
            const double work = static_cast<double>(choose(size_, k)) *
                                (static_cast<double>(choose(left, kHandSize)) + kTableWork);
            if (budget_ < 0 || work <= budgetLeft) {
                budgetLeft -= work;
                w = averageOverDraws(k, [&](CardSet deck) -> std::optional<double> {
                    const auto r = deckReturn(deck, pay_, cancel_, {1, true});
                    return r ? std::optional(nextHandWorth(*r)) : std::nullopt;
                });
            } else {
                if (!pileReturn)
                    pileReturn = deckReturn(pile_, pay_, cancel_, {threads_, true});
                if (pileReturn)
                    w = estimate(k, *pileReturn);
                exact_ = false;
            }
        }
        if (!w || cancelled())
            return std::nullopt;
        worth[k] = *w;
    }
    return worth;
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
    // The draw's pile, as the game's draw takes it.
    CardSet pile = deck & ~handSet;
    if (std::popcount(pile) < kReshuffleBelow)
        pile = kFullDeck & ~handSet;

    TwoHandAdvice advice;
    advice.holds = analyseHolds(hand, pile, pay);
    Worths worths(pile, pay, cancel, options);
    const auto worth = worths.run();
    if (!worth)
        return std::nullopt;
    advice.exact = worths.exact();
    for (int i = 0; i < kHoldCount; ++i) {
        const HoldValue& hold = advice.holds[i];
        const int k = kHandSize - hold.cardsKept();
        TwoHandHold& two = advice.twoHands[i];
        two.mask = hold.mask;
        two.thisHand = stake * hold.expected;
        two.nextHand = (*worth)[k];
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
