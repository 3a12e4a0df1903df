/*
 * Builds a table, once, of how many five-card hands from a fresh deck contain each set of up to
 * four cards, counted by category. From that table it derives the exact category counts of all 32
 * holds of any hand. The constructor fills the four-card sets by visiting every hand, then derives
 * the smaller sets from them. holdCounts() looks up the hand's subsets and inverts them by
 * inclusion-exclusion. analyseHolds() prices one hand, and compute() plays each deal class at its
 * best hold, split across threads.
 */
#include "analysis/PayTableReturn.h"

#include "analysis/ColexSets.h"
#include "analysis/DealClasses.h"
#include "analysis/Threads.h"

#include <algorithm>
#include <stdexcept>

namespace orvandel {

namespace {

constexpr int kCards = kDeckSize;

constexpr const auto& binomial = colex::kBinomial;

// Where the sets of each size start in the table: sets of k cards are ranked in colex order,
// {c0 < c1 < ... } -> C(c0, 1) + C(c1, 2) + ...
constexpr std::array<std::int32_t, 6> kOffset{
    0, 1, 1 + 52, 1 + 52 + 1326, 1 + 52 + 1326 + 22100, 1 + 52 + 1326 + 22100 + 270725};

constexpr std::uint64_t rankUnit(int index) {
    // Card indices 0..51 run in suits of 13, so index % 13 is the rank less one and index / 13 is
    // the suit.
    return fast::rankCountUnit(index % 13 + 1);
}

} // namespace

// The table holds 1 + 52 + 1326 + 22100 + 270725 = 294,204 entries, one per set of up to four
// cards.
PayTableReturn::PayTableReturn() : table_(static_cast<std::size_t>(kOffset[5])) {
    // Four-card sets: every five-card hand adds its category to the five sets it contains.
    Counts* four = table_.data() + kOffset[4];
    for (int c4 = 4; c4 < kCards; ++c4) {
        for (int c3 = 3; c3 < c4; ++c3) {
            const std::uint64_t w34 = rankUnit(c4) + rankUnit(c3);
            // s34, s234 and s1234 carry whether the cards so far share one suit, so each hand's
            // flush test costs one comparison.
            const bool s34 = c4 / 13 == c3 / 13;
            const std::int32_t drop0base = binomial[c3][3] + binomial[c4][4];
            for (int c2 = 2; c2 < c3; ++c2) {
                const std::uint64_t w234 = w34 + rankUnit(c2);
                const bool s234 = s34 && c2 / 13 == c3 / 13;
                for (int c1 = 1; c1 < c2; ++c1) {
                    const std::uint64_t w1234 = w234 + rankUnit(c1);
                    const bool s1234 = s234 && c1 / 13 == c2 / 13;
                    // drop0..drop4 are the colex ranks of the sets left by dropping c0..c4, less
                    // C(c0, 1) = c0 wherever c0 stays. For example, dropping c1 leaves {c0, c2,
                    // c3, c4}, whose rank is c0 + C(c2, 2) + C(c3, 3) + C(c4, 4).
                    const std::int32_t drop0 = binomial[c1][1] + binomial[c2][2] + drop0base;
                    const std::int32_t drop1 = binomial[c2][2] + drop0base;
                    const std::int32_t drop2 = binomial[c1][2] + drop0base;
                    const std::int32_t drop3 = binomial[c1][2] + binomial[c2][3] + binomial[c4][4];
                    const std::int32_t drop4 = binomial[c1][2] + binomial[c2][3] + binomial[c3][4];
                    for (int c0 = 0; c0 < c1; ++c0) {
                        const int category = fast::categoryOfRanks(w1234 + rankUnit(c0),
                                                                   s1234 && c0 / 13 == c1 / 13);
                        ++four[drop0][category];
                        ++four[drop1 + c0][category];
                        ++four[drop2 + c0][category];
                        ++four[drop3 + c0][category];
                        ++four[drop4 + c0][category];
                    }
                }
            }
        }
    }
    // Smaller sets from the sets one card larger: a hand that contains a set of k cards contains
    // 5 - k sets of k + 1 cards that contain it, so the sum counts it 5 - k times.
    for (int k = 3; k >= 0; --k) {
        Counts* smaller = table_.data() + kOffset[k];
        const Counts* larger = table_.data() + kOffset[k + 1];
        const std::int32_t largerCount = kOffset[k + 2] - kOffset[k + 1];
        // Each (k + 1)-card set adds its counts to every k-card set inside it.
        colex::forEachSubsetOneSmaller(k, largerCount, [&](std::int64_t index, std::int64_t rank) {
            for (int category = 0; category < kCategoryCount; ++category)
                smaller[rank][category] += larger[index][category];
        });
        const std::int32_t smallerCount = kOffset[k + 1] - kOffset[k];
        for (std::int32_t index = 0; index < smallerCount; ++index) {
            for (auto& count : smaller[index])
                count /= 5 - k;
        }
    }
}

void PayTableReturn::holdCounts(const std::array<int, 5>& cards,
                                std::array<Counts, kHoldCount>& counts) const {
    // Colex rank of each subset of the hand: adding the highest card of a subset of size s
    // adds C(card, s).
    std::array<std::int32_t, kHoldCount> rank{};
    for (unsigned mask = 1; mask < kHoldCount; ++mask) {
        // top is the position of the subset's highest card, which is its card number
        // popcount(mask) in ascending order. For example, indices 3 and 20 give C(3, 1) + C(20, 2)
        // = 193.
        const int top = 31 - std::countl_zero(mask);
        rank[mask] = rank[mask & ~(1U << top)] + binomial[cards[top]][std::popcount(mask)];
    }
    for (unsigned mask = 0; mask + 1 < kHoldCount; ++mask)
        counts[mask] = table_[kOffset[std::popcount(mask)] + rank[mask]];
    std::uint64_t word = 0;
    bool oneSuit = true;
    for (int card : cards) {
        word += rankUnit(card);
        oneSuit = oneSuit && card / 13 == cards[0] / 13;
    }
    // The whole hand is a five-card set, which the table does not hold; the hand itself is the
    // only hand that contains it.
    counts[kHoldCount - 1] = Counts{};
    counts[kHoldCount - 1][fast::categoryOfRanks(word, oneSuit)] = 1;
    // Inclusion-exclusion over the discards: the hands with the kept cards and none of the others.
    for (unsigned bit = 1; bit < kHoldCount; bit <<= 1) {
        // Each pass removes the hands that hold that discard. mask | bit is never changed within a
        // pass, so the order of masks does not matter. In the end each hold counts the hands with
        // its kept cards and 5 - kept of the 47 others.
        for (unsigned mask = 0; mask < kHoldCount; ++mask) {
            if ((mask & bit) != 0)
                continue;
            for (int category = 0; category < kCategoryCount; ++category)
                counts[mask][category] -= counts[mask | bit][category];
        }
    }
}

std::array<HoldValue, kHoldCount> PayTableReturn::analyseHolds(const std::array<int, 5>& hand,
                                                               const PayTable& pay) const {
    std::array<std::pair<int, int>, 5> byCard{}; // card index, position in the hand
    CardSet seen = 0;
    for (int i = 0; i < 5; ++i) {
        if (hand[i] < 1 || hand[i] > kDeckSize || (seen & cardBit(hand[i])) != 0)
            throw std::invalid_argument("analyseHolds: a hand needs five different cards");
        seen |= cardBit(hand[i]);
        // Each entry keeps the card index and its position in the hand, so the holds of the sorted
        // cards map back to hand positions.
        byCard[i] = {hand[i] - 1, i};
    }
    std::sort(byCard.begin(), byCard.end());
    std::array<int, 5> sorted{};
    for (int i = 0; i < 5; ++i)
        sorted[i] = byCard[i].first;
    std::array<Counts, kHoldCount> counts;
    holdCounts(sorted, counts);

    std::array<HoldValue, kHoldCount> holds;
    for (unsigned sortedMask = 0; sortedMask < kHoldCount; ++sortedMask) {
        unsigned mask = 0;
        for (int i = 0; i < 5; ++i) {
            if ((sortedMask >> i) & 1U)
                mask |= 1U << byCard[i].second;
        }
        HoldValue& hold = holds[sortedMask];
        hold.mask = mask;
        // binomial[kDeckSize - 5] is C(47, .), the number of draws from the 47 cards not in the
        // hand.
        hold.drawCount = binomial[kDeckSize - 5][5 - std::popcount(mask)];
        for (int c = 0; c < kCategoryCount; ++c)
            hold.categoryCount[c] = counts[sortedMask][c];
        priceHold(hold, pay);
    }
    std::sort(holds.begin(), holds.end(), betterHold);
    return holds;
}

void PayTableReturn::computeRange(const PayTable& pay, int firstTop, int step,
                                  std::array<double, kCategoryCount>& chanceSum) const {
    std::array<double, kCategoryCount> square{};
    for (int c = 0; c < kCategoryCount; ++c)
        square[c] = pay[c] * pay[c];
    std::array<Counts, kHoldCount> counts;
    HoldValue best, candidate;
    forEachDealClass(firstTop, step, [&](const std::array<int, 5>& cards, int weight) {
        holdCounts(cards, counts);
        for (unsigned mask = 0; mask < kHoldCount; ++mask) {
            candidate.mask = mask;
            candidate.drawCount = binomial[kDeckSize - 5][5 - std::popcount(mask)];
            candidate.paySum = 0;
            candidate.paySquareSum = 0;
            for (int c = 0; c < kCategoryCount; ++c) {
                candidate.paySum += counts[mask][c] * pay[c];
                candidate.paySquareSum += counts[mask][c] * square[c];
            }
            // Mask 0 is always taken first, so best holds a hold of this hand before any
            // comparison.
            if (mask == 0 || betterHold(candidate, best))
                best = candidate;
        }
        // Dividing by the draw count turns each category count into the class weight times that
        // category's chance.
        const double share = weight / static_cast<double>(best.drawCount);
        for (int c = 0; c < kCategoryCount; ++c)
            chanceSum[c] += counts[best.mask][c] * share;
    });
}

ReturnFigures PayTableReturn::compute(const PayTable& pay, int threads) const {
    threads = std::clamp(threads, 1, kCards);
    std::vector<std::array<double, kCategoryCount>> sums(static_cast<std::size_t>(threads));
    // The tops of the hands are dealt out in turn, so each thread gets a like share of hands.
    onThreads(threads, [&](int t) { computeRange(pay, 4 + t, threads, sums[t]); });

    ReturnFigures figures;
    // The weighted sums are divided by C(52, 5) = 2,598,960, the number of hands.
    const double hands = binomial[kCards][5];
    for (const auto& sum : sums) {
        for (int c = 0; c < kCategoryCount; ++c)
            figures.categoryChance[c] += sum[c] / hands;
    }
    for (int c = 0; c < kCategoryCount; ++c) {
        figures.expected += figures.categoryChance[c] * pay[c];
        // NoWin is left out of the hit frequency even if the table pays it.
        if (c != NoWin && pay[c] > 0)
            figures.hitFrequency += figures.categoryChance[c];
    }
    return figures;
}

} // namespace orvandel
