#include "analysis/DeckReturn.h"

#include "analysis/ColexSets.h"
#include "analysis/Threads.h"
#include "game/Game.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace orvandel {

namespace {

using colex::choose;

template <class F, unsigned... I>
[[gnu::always_inline]] inline void unrolledOver(F& f, std::integer_sequence<unsigned, I...>) {
    (f(std::integral_constant<unsigned, I>{}), ...);
}

// Calls f(std::integral_constant<unsigned, i>) for i = 0 .. N - 1, written out, so that arrays
// indexed by i can live in registers.
template <unsigned N, class F> [[gnu::always_inline]] inline void unrolled(F f) {
    unrolledOver(f, std::make_integer_sequence<unsigned, N>{});
}

// One step of the Moebius transform below, over one bit: v[mask] -= v[mask | bit] for the eight
// masks without the bit.
template <unsigned Bit, unsigned... I>
[[gnu::always_inline]] inline void moebiusStep(std::array<double, 16>& v,
                                               std::integer_sequence<unsigned, I...>) {
    ((v[I / Bit * 2 * Bit + I % Bit] -= v[I / Bit * 2 * Bit + I % Bit + Bit]), ...);
}

// The 4-bit Moebius transform: afterwards v[mask] is the signed sum over the supersets of mask,
// each taken with the sign of the number of bits it adds.
[[gnu::always_inline]] inline void moebius4(std::array<double, 16>& v) {
    constexpr auto eight = std::make_integer_sequence<unsigned, 8>{};
    moebiusStep<1>(v, eight);
    moebiusStep<2>(v, eight);
    moebiusStep<4>(v, eight);
    moebiusStep<8>(v, eight);
}

// The number of bits set in each 4-bit mask.
constexpr std::array<int, 16> kBitCount{0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};

inline double max2(double a, double b) {
    return a > b ? a : b;
}

// Keeps in (paySum, draws, kept) the better of it and the other hold, comparing the expected
// pays exactly by cross-multiplying: for whole pay factors the sums are whole numbers and their
// products with draw counts (at most C(47, 5)) stay below 2^53 for any table whose sums do, as
// a hold's sum is at most its draws times the largest pay factor (a factor of 3,000 at most).
[[gnu::always_inline]] inline void keepBetter(double& paySum, double& draws, int& kept,
                                              double otherPaySum, double otherDraws,
                                              int otherKept) {
    const bool other = otherPaySum * draws > paySum * otherDraws;
    paySum = other ? otherPaySum : paySum;
    draws = other ? otherDraws : draws;
    kept = other ? otherKept : kept;
}

class Computation {
public:
    Computation(CardSet deck, const PayTable& pay, const std::atomic<bool>& cancel,
                DeckReturnOptions options);
    std::optional<double> run();

private:
    using Sums = std::array<double, 6>; // pay sums of the best holds, by the number of cards kept

    bool cancelled() const { return cancel_.load(std::memory_order_relaxed); }
    void buildFours(double* four, std::atomic<int>& nextTop);
    void buildSmaller();
    template <bool kSymmetric> Sums evaluate(std::atomic<int>& nextTop) const;
    double weight(const std::array<unsigned, 4>& pattern) const;

    const PayTable& pay_;
    const std::atomic<bool>& cancel_;
    int threads_;

    // The draw deck: every five-card hand of it is counted in the table. It is the deal deck
    // itself, or the fresh deck when the draw reshuffles.
    int drawSize_ = 0;
    std::array<std::uint64_t, kDeckSize> unit_{}; // rank-count unit of each draw-deck card
    std::array<int, kDeckSize> suit_{};
    std::array<int, kDeckSize> rank_{}; // 0 to 12
    // The deal deck: the position of each of its cards in the draw deck, ascending.
    int dealSize_ = 0;
    std::array<int, kDeckSize> dealIndex_{};
    std::array<int, 4> suitBegin_{}, suitEnd_{}; // deal-deck positions of each suit's cards

    // The pay summed over the draw deck's five-card hands that contain each set of up to four of
    // its cards: by set size, then by colex rank of the positions ({c0 < c1 < ..} ->
    // C(c0, 1) + C(c1, 2) + ..).
    std::array<std::int64_t, 6> offset_{};
    std::vector<double> table_;
    // The category of each five-card hand of the draw deck, by colex rank.
    std::vector<std::uint8_t> category_;

    // Suits whose cards in the deal deck have the same ranks can be renamed into each other.
    // A hand is visited when, within each group of such suits, its rank patterns do not rise
    // from one suit to the next; `pairs_` lists the neighbours to compare.
    std::vector<std::array<int, 2>> pairs_;
    std::vector<std::vector<int>> groups_;
};

Computation::Computation(CardSet deck, const PayTable& pay, const std::atomic<bool>& cancel,
                         DeckReturnOptions options)
    : pay_(pay), cancel_(cancel), threads_(std::max(1, options.threads)) {
    if ((deck & ~kFullDeck) != 0)
        throw std::invalid_argument("deckReturn: cards are numbered 1 to 52");
    dealSize_ = std::popcount(deck);
    if (dealSize_ < kHandSize)
        throw std::invalid_argument("deckReturn: the deck needs at least five cards");
    const CardSet drawDeck = dealSize_ - kHandSize < kReshuffleBelow ? kFullDeck : deck;

    std::array<unsigned, 4> suitRanks{};
    int dealt = 0;
    for (int card = 1; card <= kDeckSize; ++card) {
        if ((drawDeck & cardBit(card)) == 0)
            continue;
        unit_[drawSize_] = fast::rankCountUnit(fast::rankOfCard(card));
        suit_[drawSize_] = fast::suitOfCard(card);
        rank_[drawSize_] = fast::rankOfCard(card) - 1;
        if ((deck & cardBit(card)) != 0) {
            const int suit = fast::suitOfCard(card);
            if (suitRanks[suit] == 0)
                suitBegin_[suit] = dealt;
            suitEnd_[suit] = dealt + 1;
            suitRanks[suit] |= 1U << rank_[drawSize_];
            dealIndex_[dealt++] = drawSize_;
        }
        ++drawSize_;
    }
    for (int k = 0; k < 5; ++k)
        offset_[k + 1] = offset_[k] + choose(drawSize_, k);

    if (options.suitSymmetry) {
        for (int s = 0; s < 4; ++s) {
            auto group = std::find_if(groups_.begin(), groups_.end(), [&](const auto& g) {
                return suitRanks[g.front()] == suitRanks[s];
            });
            if (group == groups_.end())
                groups_.push_back({s});
            else {
                pairs_.push_back({group->back(), s});
                group->push_back(s);
            }
        }
    }
}

void Computation::buildFours(double* four, std::atomic<int>& nextTop) {
    // Every five-card hand adds its pay to the five sets of four it contains. The hands are
    // visited with their top card handed out in turn; for fixed upper four cards the sets that
    // keep the lowest card lie one after another in the table.
    for (int e4; (e4 = nextTop.fetch_sub(1)) >= 4;) {
        for (int e3 = 3; e3 < e4; ++e3) {
            if (cancelled())
                return;
            for (int e2 = 2; e2 < e3; ++e2) {
                for (int e1 = 1; e1 < e2; ++e1) {
                    const std::uint64_t word = unit_[e1] + unit_[e2] + unit_[e3] + unit_[e4];
                    const int suit =
                        suit_[e1] == suit_[e2] && suit_[e2] == suit_[e3] && suit_[e3] == suit_[e4]
                            ? suit_[e1]
                            : -1;
                    const std::int64_t upper = e1 + choose(e2, 2) + choose(e3, 3) + choose(e4, 4);
                    double* const drop1 = four + choose(e2, 2) + choose(e3, 3) + choose(e4, 4);
                    double* const drop2 = four + choose(e1, 2) + choose(e3, 3) + choose(e4, 4);
                    double* const drop3 = four + choose(e1, 2) + choose(e2, 3) + choose(e4, 4);
                    double* const drop4 = four + choose(e1, 2) + choose(e2, 3) + choose(e3, 4);
                    std::uint8_t* const hand = category_.data() + choose(e1, 2) + choose(e2, 3) +
                                               choose(e3, 4) + choose(e4, 5);
                    double upperSum = 0;
                    for (int e0 = 0; e0 < e1; ++e0) {
                        const int category =
                            fast::categoryOfRanks(word + unit_[e0], suit_[e0] == suit);
                        hand[e0] = static_cast<std::uint8_t>(category);
                        const double p = pay_[category];
                        upperSum += p;
                        drop1[e0] += p;
                        drop2[e0] += p;
                        drop3[e0] += p;
                        drop4[e0] += p;
                    }
                    four[upper] += upperSum;
                }
            }
        }
    }
}

void Computation::buildSmaller() {
    // A hand that contains a set of k cards contains 5 - k sets of k + 1 cards that contain it,
    // so summing over those counts it 5 - k times; the division is exact for whole pays.
    for (int k = 3; k >= 0; --k) {
        double* smaller = table_.data() + offset_[k];
        const double* larger = table_.data() + offset_[k + 1];
        const std::int64_t largerCount = offset_[k + 2] - offset_[k + 1];
        colex::forEachSubsetOneSmaller(k, largerCount, [&](std::int64_t index, std::int64_t rank) {
            smaller[rank] += larger[index];
        });
        const std::int64_t smallerCount = offset_[k + 1] - offset_[k];
        for (std::int64_t index = 0; index < smallerCount; ++index)
            smaller[index] /= 5 - k;
        if (cancelled())
            return;
    }
}

double Computation::weight(const std::array<unsigned, 4>& pattern) const {
    // Hands in the class: the renamings within each group, less those that swap equal patterns.
    static constexpr std::array<int, 5> kFactorial{1, 1, 2, 6, 24};
    int renamings = 1;
    int fixed = 1;
    for (const auto& group : groups_) {
        renamings *= kFactorial[group.size()];
        int run = 1;
        for (std::size_t i = 1; i < group.size(); ++i) {
            run = pattern[group[i]] == pattern[group[i - 1]] ? run + 1 : 1;
            fixed *= run;
        }
    }
    return static_cast<double>(renamings / fixed);
}

template <bool kSymmetric>
Computation::Sums Computation::evaluate(std::atomic<int>& nextTop) const {
    Sums sums{};
    const double* const table = table_.data();
    const int pool = drawSize_ - kHandSize;
    std::array<double, 6> draws{}; // draws of a hold by the number of cards kept
    for (int k = 0; k <= 5; ++k)
        draws[k] = static_cast<double>(choose(pool, 5 - k));

    for (int i4; (i4 = nextTop.fetch_sub(1)) >= 4;) {
        for (int i3 = 3; i3 < i4; ++i3) {
            if (cancelled())
                return sums;
            for (int i2 = 2; i2 < i3; ++i2) {
                // The sets S of the top three cards: their colex terms with the cards at
                // positions 1, 2 or 3 and up (as S is, or below one or two lower cards), and
                // the table entries of S itself.
                const std::array<int, 3> top{dealIndex_[i2], dealIndex_[i3], dealIndex_[i4]};
                std::array<std::int64_t, 8> term1{}, term2{}, term3{};
                std::array<double, 8> topEntry;
                for (unsigned set = 0; set < 8; ++set) {
                    for (int j = 0, position = 1; j < 3; ++j) {
                        if ((set >> j) & 1U) {
                            term1[set] += choose(top[j], position);
                            term2[set] += choose(top[j], position + 1);
                            term3[set] += choose(top[j], position + 2);
                            ++position;
                        }
                    }
                    topEntry[set] = table[offset_[kBitCount[set]] + term1[set]];
                }
                for (int i1 = 1; i1 < i2; ++i1) {
                    const int q0 = dealIndex_[i1];
                    int from = 0;
                    int to = i1;
                    std::array<unsigned, 4> upperPattern{};
                    if constexpr (kSymmetric) {
                        upperPattern[suit_[q0]] |= 1U << rank_[q0];
                        for (int e : top)
                            upperPattern[suit_[e]] |= 1U << rank_[e];
                        // A pattern that already rises can only be mended by the lowest card.
                        int mend = -1;
                        for (const auto& [a, b] : pairs_) {
                            if (upperPattern[a] < upperPattern[b]) {
                                if (mend != -1 && mend != a)
                                    mend = -2;
                                else if (mend != -2)
                                    mend = a;
                            }
                        }
                        if (mend == -2)
                            continue;
                        if (mend >= 0) {
                            from = suitBegin_[mend];
                            to = std::min(to, suitEnd_[mend]);
                        }
                    }
                    // The sets of the four upper cards (bit 0: the card at i1, bits 1 to 3: the
                    // top three), and the table rows of the same sets with the lowest card
                    // added, whose own colex term is the lowest card's position.
                    std::array<double, 16> upper;
                    std::array<const double*, 16> withLowest;
                    const std::int64_t q0Second = choose(q0, 2);
                    unrolled<8>([&](auto set) {
                        constexpr int size = kBitCount[set];
                        upper[2 * set] = topEntry[set];
                        withLowest[2 * set] = table + offset_[size + 1] + term2[set];
                        upper[2 * set + 1] = table[offset_[size + 1] + q0 + term2[set]];
                        if constexpr (size < 3)
                            withLowest[2 * set + 1] =
                                table + offset_[size + 2] + q0Second + term3[set];
                    });
                    moebius4(upper);
                    const std::uint8_t* const hand = category_.data() + q0Second + term3[7];

                    for (int i0 = from; i0 < to; ++i0) {
                        const int e0 = dealIndex_[i0];
                        double w = 1;
                        if constexpr (kSymmetric) {
                            std::array<unsigned, 4> pattern = upperPattern;
                            pattern[suit_[e0]] |= 1U << rank_[e0];
                            bool visit = true;
                            for (const auto& [a, b] : pairs_)
                                visit = visit && pattern[a] >= pattern[b];
                            if (!visit)
                                continue;
                            w = weight(pattern);
                        }
                        // Draws of the holds that keep the lowest card, then of those that
                        // discard it: each hold's pay sum by inclusion-exclusion over its
                        // discards.
                        std::array<double, 16> low;
                        unrolled<15>([&](auto mask) { low[mask] = withLowest[mask][e0]; });
                        low[15] = pay_[hand[e0]];
                        moebius4(low);
                        std::array<double, 16> high;
                        unrolled<16>([&](auto mask) { high[mask] = upper[mask] - low[mask]; });

                        // The best pay sum for each number of cards kept.
                        std::array<double, 6> best;
                        best[0] = high[0];
                        best[1] =
                            max2(max2(low[0], high[1]), max2(high[2], max2(high[4], high[8])));
                        best[2] = max2(max2(max2(low[1], low[2]), max2(low[4], low[8])),
                                       max2(max2(max2(high[3], high[5]), max2(high[6], high[9])),
                                            max2(high[10], high[12])));
                        best[3] = max2(max2(max2(low[3], low[5]), max2(low[6], low[9])),
                                       max2(max2(max2(low[10], low[12]), max2(high[7], high[11])),
                                            max2(high[13], high[14])));
                        best[4] =
                            max2(max2(max2(low[7], low[11]), max2(low[13], low[14])), high[15]);
                        best[5] = low[15];
                        // Across sizes the draw counts differ: compare the exact fractions, in
                        // a tree so the comparisons of one hand do not wait on each other.
                        double sum01 = best[0], draws01 = draws[0];
                        int kept01 = 0;
                        keepBetter(sum01, draws01, kept01, best[1], draws[1], 1);
                        double sum23 = best[2], draws23 = draws[2];
                        int kept23 = 2;
                        keepBetter(sum23, draws23, kept23, best[3], draws[3], 3);
                        double sum45 = best[4], draws45 = draws[4];
                        int kept45 = 4;
                        keepBetter(sum45, draws45, kept45, best[5], draws[5], 5);
                        keepBetter(sum01, draws01, kept01, sum23, draws23, kept23);
                        keepBetter(sum01, draws01, kept01, sum45, draws45, kept45);
                        sums[kept01] += w * sum01;
                    }
                }
            }
        }
    }
    return sums;
}

std::optional<double> Computation::run() {
    const std::int64_t fours = offset_[5] - offset_[4];
    table_.assign(static_cast<std::size_t>(offset_[5]), 0.0);
    category_.resize(static_cast<std::size_t>(choose(drawSize_, 5)));
    std::vector<double> spare(static_cast<std::size_t>(fours * (threads_ - 1)), 0.0);
    std::atomic<int> nextTop = drawSize_ - 1;
    onThreads(threads_, [&](int t) {
        buildFours(t == 0 ? table_.data() + offset_[4] : spare.data() + fours * (t - 1), nextTop);
    });
    for (int t = 1; t < threads_; ++t) {
        const double* part = spare.data() + fours * (t - 1);
        for (std::int64_t i = 0; i < fours; ++i)
            table_[offset_[4] + i] += part[i];
    }
    spare = {};
    if (cancelled())
        return std::nullopt;
    buildSmaller();
    if (cancelled())
        return std::nullopt;

    std::vector<Sums> sums(static_cast<std::size_t>(threads_), Sums{});
    nextTop = dealSize_ - 1;
    onThreads(threads_, [&](int t) {
        if (pairs_.empty())
            sums[t] = evaluate<false>(nextTop);
        else
            sums[t] = evaluate<true>(nextTop);
    });
    if (cancelled())
        return std::nullopt;

    const int pool = drawSize_ - kHandSize;
    double total = 0;
    for (int k = 0; k <= 5; ++k) {
        double sum = 0;
        for (const Sums& part : sums)
            sum += part[k];
        total += sum / static_cast<double>(choose(pool, 5 - k));
    }
    return total / static_cast<double>(choose(dealSize_, 5));
}

} // namespace

std::optional<double> deckReturn(CardSet deck, const PayTable& pay, const std::atomic<bool>& cancel,
                                 DeckReturnOptions options) {
    return Computation(deck, pay, cancel, options).run();
}

double deckReturn(CardSet deck, const PayTable& pay, DeckReturnOptions options) {
    const std::atomic<bool> never{false};
    return *deckReturn(deck, pay, never, options);
}

CardSet undealtCards(const GameState& state) {
    CardSet undealt = 0;
    for (int card = 1; card <= kDeckSize; ++card) {
        if (state.CardDealt[card] == 0)
            undealt |= cardBit(card);
    }
    return undealt;
}

} // namespace orvandel
