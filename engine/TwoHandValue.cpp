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
        // a, b, s for k = 1 to 5; piles of 20 to 47 cards (40 piles of each size, 6 draws of each k
        // from each, seed 1, pooled over sizes within 2)
        {{{0.00797, 0.01442, 0.16607},
          {0.04702, 0.01683, 0.24580},
          {0.04892, 0.01901, 0.32227},
          {0.09489, 0.02075, 0.42478},
          {0.14011, 0.03043, 0.52585}}}, // 20 cards
        {{{0.00669, 0.01302, 0.15786},
          {0.03948, 0.01375, 0.23218},
          {0.04263, 0.01877, 0.30720},
          {0.08249, 0.01818, 0.39712},
          {0.12251, 0.02993, 0.48754}}}, // 21 cards
        {{{0.00702, 0.01429, 0.15000},
          {0.03780, 0.01599, 0.21984},
          {0.04385, 0.02094, 0.28929},
          {0.07595, 0.02069, 0.37527},
          {0.11156, 0.02796, 0.45921}}}, // 22 cards
        {{{0.00449, 0.01420, 0.13696},
          {0.02778, 0.01575, 0.18979},
          {0.03824, 0.02077, 0.26155},
          {0.05980, 0.02170, 0.33178},
          {0.08351, 0.03074, 0.40759}}}, // 23 cards
        {{{0.00408, 0.01269, 0.11646},
          {0.02793, 0.01315, 0.15876},
          {0.03333, 0.01509, 0.21736},
          {0.04940, 0.01905, 0.26425},
          {0.06508, 0.02227, 0.31030}}}, // 24 cards
        {{{0.00540, 0.01518, 0.10374},
          {0.02087, 0.01493, 0.14658},
          {0.02927, 0.01620, 0.19788},
          {0.04818, 0.01735, 0.24372},
          {0.06615, 0.02184, 0.28134}}}, // 25 cards
        {{{0.00621, 0.01629, 0.09344},
          {0.01953, 0.01799, 0.13462},
          {0.03335, 0.01691, 0.17463},
          {0.04779, 0.01852, 0.22277},
          {0.06155, 0.01944, 0.25759}}}, // 26 cards
        {{{0.00601, 0.01403, 0.08347},
          {0.01565, 0.01435, 0.12163},
          {0.02772, 0.01301, 0.16001},
          {0.04470, 0.01399, 0.19893},
          {0.05561, 0.01642, 0.23226}}}, // 27 cards
        {{{0.00670, 0.01400, 0.07688},
          {0.01194, 0.01446, 0.11482},
          {0.02911, 0.01467, 0.14680},
          {0.03785, 0.01264, 0.18359},
          {0.04767, 0.01448, 0.21445}}}, // 28 cards
        {{{0.00625, 0.01341, 0.06819},
          {0.01091, 0.01499, 0.10316},
          {0.02395, 0.01579, 0.13224},
          {0.03198, 0.01249, 0.16394},
          {0.03808, 0.01693, 0.19915}}}, // 29 cards
        {{{0.00519, 0.01246, 0.06479},
          {0.00934, 0.01494, 0.09770},
          {0.02482, 0.01396, 0.12294},
          {0.02814, 0.01232, 0.15159},
          {0.03649, 0.01476, 0.18263}}}, // 30 cards
        {{{0.00438, 0.01296, 0.05703},
          {0.00921, 0.01338, 0.08513},
          {0.01933, 0.01251, 0.10904},
          {0.02436, 0.01197, 0.13234},
          {0.03597, 0.01324, 0.16155}}}, // 31 cards
        {{{0.00354, 0.01449, 0.05379},
          {0.00826, 0.01505, 0.07915},
          {0.02140, 0.01260, 0.09889},
          {0.02023, 0.01325, 0.12334},
          {0.03425, 0.01510, 0.14612}}}, // 32 cards
        {{{0.00253, 0.01529, 0.05015},
          {0.00955, 0.01479, 0.07230},
          {0.01931, 0.01429, 0.09324},
          {0.02247, 0.01360, 0.11587},
          {0.03245, 0.01476, 0.13241}}}, // 33 cards
        {{{0.00285, 0.01516, 0.04582},
          {0.00854, 0.01427, 0.06627},
          {0.01970, 0.01343, 0.08341},
          {0.02396, 0.01354, 0.10444},
          {0.03309, 0.01381, 0.11878}}}, // 34 cards
        {{{0.00350, 0.01437, 0.04016},
          {0.00928, 0.01267, 0.06222},
          {0.01825, 0.01410, 0.07741},
          {0.02401, 0.01356, 0.09365},
          {0.02639, 0.01266, 0.10910}}}, // 35 cards
        {{{0.00348, 0.01386, 0.03723},
          {0.01003, 0.01320, 0.05634},
          {0.01761, 0.01370, 0.07348},
          {0.02171, 0.01384, 0.08657},
          {0.02322, 0.01435, 0.09834}}}, // 36 cards
        {{{0.00358, 0.01288, 0.03331},
          {0.01055, 0.01330, 0.05087},
          {0.01446, 0.01379, 0.06777},
          {0.02377, 0.01315, 0.07903},
          {0.02309, 0.01417, 0.09066}}}, // 37 cards
        {{{0.00403, 0.01257, 0.03090},
          {0.01042, 0.01333, 0.04704},
          {0.01372, 0.01298, 0.06188},
          {0.02139, 0.01306, 0.07312},
          {0.02239, 0.01353, 0.08506}}}, // 38 cards
        {{{0.00496, 0.01146, 0.02857},
          {0.01013, 0.01210, 0.04259},
          {0.01314, 0.01267, 0.05662},
          {0.01903, 0.01237, 0.06851},
          {0.02073, 0.01226, 0.07877}}}, // 39 cards
        {{{0.00449, 0.01162, 0.02692},
          {0.00854, 0.01281, 0.03832},
          {0.01162, 0.01209, 0.05148},
          {0.01666, 0.01282, 0.06234},
          {0.02029, 0.01345, 0.07219}}}, // 40 cards
        {{{0.00474, 0.01098, 0.02454},
          {0.00675, 0.01193, 0.03537},
          {0.01000, 0.01223, 0.04615},
          {0.01690, 0.01206, 0.05673},
          {0.01904, 0.01329, 0.06645}}}, // 41 cards
        {{{0.00439, 0.01088, 0.02276},
          {0.00555, 0.01176, 0.03316},
          {0.00811, 0.01227, 0.04230},
          {0.01451, 0.01239, 0.05094},
          {0.01571, 0.01297, 0.06041}}}, // 42 cards
        {{{0.00419, 0.01058, 0.02109},
          {0.00414, 0.01169, 0.03045},
          {0.00742, 0.01177, 0.03952},
          {0.01266, 0.01212, 0.04673},
          {0.01361, 0.01277, 0.05535}}}, // 43 cards
        {{{0.00274, 0.01092, 0.01908},
          {0.00373, 0.01210, 0.02812},
          {0.00652, 0.01176, 0.03504},
          {0.01114, 0.01243, 0.04362},
          {0.01373, 0.01261, 0.05116}}}, // 44 cards
        {{{0.00237, 0.01047, 0.01737},
          {0.00346, 0.01157, 0.02632},
          {0.00567, 0.01152, 0.03218},
          {0.01079, 0.01144, 0.04062},
          {0.01282, 0.01205, 0.04624}}}, // 45 cards
        {{{0.00222, 0.01025, 0.01666},
          {0.00371, 0.01162, 0.02514},
          {0.00549, 0.01094, 0.03104},
          {0.00993, 0.01141, 0.03873},
          {0.01114, 0.01129, 0.04440}}}, // 46 cards
        {{{0.00205, 0.01035, 0.01555},
          {0.00314, 0.01118, 0.02369},
          {0.00602, 0.01085, 0.03017},
          {0.00908, 0.01112, 0.03773},
          {0.01198, 0.01101, 0.04232}}}, // 47 cards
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
