/*
 * Values each of the 32 holds of a dealt hand exactly, by enumerating every draw from the drawable
 * cards. For each hold, analyseHolds() tallies the draws by rank pattern with RankPass, weighting
 * each pattern by how many card draws share it. moveFlushes() then moves the draws that end in one
 * suit to their flush categories. priceHold() turns the category counts into pay figures, and
 * betterHold() orders the holds best first. drawableCards() supplies the deck those draws come
 * from.
 */
#include "analysis/HoldAnalysis.h"

#include "game/Game.h"

#include <algorithm>
#include <stdexcept>

namespace orvandel {

namespace {

constexpr int kRanks = 13;
constexpr int kSuits = 4;

// C(n, k) for the small numbers of a deck.
constexpr std::int64_t choose(int n, int k) {
    if (k < 0 || k > n)
        return 0;
    std::int64_t result = 1;
    for (int i = 1; i <= k; ++i)
        result = result * (n - k + i) / i;
    return result;
}

using Counts = std::array<std::int64_t, kCategoryCount>;

// Counts the draws of a hold by the ranks they bring, ignoring suits: a draw that brings m_r cards
// of rank r stands for the product of C(available_r, m_r) card draws, all with the same ranks.
class RankPass {
public:
    RankPass(const std::array<int, kRanks>& available, Counts& counts)
        : available_(available), counts_(counts) {
        // availableFrom_[r] counts the cards of rank r and above, so run() can stop once those are
        // too few to fill the draw.
        int above = 0;
        for (int r = kRanks - 1; r >= 0; --r) {
            above += available_[r];
            availableFrom_[r] = above;
        }
    }

    void run(int rankIndex, int left, std::uint64_t word, std::int64_t weight) {
        if (left == 0) {
            // The flush flag is false here; moveFlushes() corrects the one-suit draws afterwards.
            counts_[fast::categoryOfRanks(word, false)] += weight;
            return;
        }
        if (rankIndex == kRanks || availableFrom_[rankIndex] < left)
            return;
        const int most = std::min(available_[rankIndex], left);
        const std::uint64_t unit = fast::rankCountUnit(rankIndex + 1);
        // Taking m of the available cards of this rank multiplies the draws by C(available, m) and
        // adds m to that rank's count in the word.
        for (int m = 0; m <= most; ++m)
            run(rankIndex + 1, left - m, word + unit * static_cast<std::uint64_t>(m),
                weight * choose(available_[rankIndex], m));
    }

private:
    const std::array<int, kRanks>& available_;
    Counts& counts_;
    std::array<int, kRanks> availableFrom_{};
};

// The rank pass saw every draw that leaves five cards of one suit as five different ranks, so as
// a straight or as nothing. This moves each such draw to its flush category.
void moveFlushes(unsigned suitRanks, int left, std::uint64_t word, int fromRank, Counts& counts) {
    if (left == 0) {
        // A one-suit draw names its exact cards, so it stands for a single draw and exactly one
        // count moves.
        --counts[fast::categoryOfRanks(word, false)];
        ++counts[fast::categoryOfRanks(word, true)];
        return;
    }
    for (int r = fromRank; r < kRanks; ++r) {
        // Only ranks still drawable in this suit are taken. A kept card's rank cannot recur in its
        // own suit, because that card is in the hand, so the five ranks stay different.
        if ((suitRanks >> r) & 1U)
            moveFlushes(suitRanks, left - 1, word + fast::rankCountUnit(r + 1), r + 1, counts);
    }
}

} // namespace

PayTable gamePayTable() {
    PayTable table{};
    for (int c = 0; c < kCategoryCount; ++c)
        table[c] = kPayFactor[c];
    return table;
}

void priceHold(HoldValue& hold, const PayTable& pay) {
    hold.paySum = 0;
    hold.paySquareSum = 0;
    for (int c = 0; c < kCategoryCount; ++c) {
        const auto count = static_cast<double>(hold.categoryCount[c]);
        hold.paySum += count * pay[c];
        hold.paySquareSum += count * pay[c] * pay[c];
    }
    const auto draws = static_cast<double>(hold.drawCount);
    for (int c = 0; c < kCategoryCount; ++c)
        hold.categoryChance[c] = static_cast<double>(hold.categoryCount[c]) / draws;
    hold.expected = hold.paySum / draws;
    // Rounding can leave the difference slightly below zero, for example for a hold with a single
    // outcome.
    hold.variance = std::max(0.0, hold.paySquareSum / draws - hold.expected * hold.expected);
}

bool betterHold(const HoldValue& a, const HoldValue& b) {
    // The operands are cross-multiplied, so a.paySum / a.drawCount and b.paySum / b.drawCount
    // compare without any division.
    const double left = a.paySum * static_cast<double>(b.drawCount);
    const double right = b.paySum * static_cast<double>(a.drawCount);
    if (left != right)
        return left > right;
    if (a.cardsKept() != b.cardsKept())
        return a.cardsKept() > b.cardsKept();
    // Same expectation and draw count: the lower second moment is the lower variance.
    if (a.drawCount == b.drawCount && a.paySquareSum != b.paySquareSum)
        return a.paySquareSum < b.paySquareSum;
    if (a.variance != b.variance)
        return a.variance < b.variance;
    return a.mask < b.mask;
}

std::array<HoldValue, kHoldCount> analyseHolds(const std::array<int, 5>& hand, CardSet drawable,
                                               const PayTable& pay) {
    CardSet handSet = 0;
    for (int card : hand) {
        if (card < 1 || card > kDeckSize || (handSet & cardBit(card)) != 0)
            throw std::invalid_argument("analyseHolds: a hand needs five different cards");
        handSet |= cardBit(card);
    }
    if ((drawable & ~kFullDeck) != 0 || (drawable & handSet) != 0 || std::popcount(drawable) < 5)
        throw std::invalid_argument("analyseHolds: the deck needs five cards not in the hand");

    std::array<int, kRanks> available{};
    std::array<unsigned, kSuits> suitRanks{};
    for (int card = 1; card <= kDeckSize; ++card) {
        if ((drawable & cardBit(card)) == 0)
            continue;
        // Ranks 1..13 index from 0. suitRanks sets bit rank - 1 for each drawable card of that
        // suit.
        ++available[fast::rankOfCard(card) - 1];
        suitRanks[fast::suitOfCard(card)] |= 1U << (fast::rankOfCard(card) - 1);
    }
    const int deckSize = std::popcount(drawable);

    std::array<HoldValue, kHoldCount> holds;
    for (unsigned mask = 0; mask < kHoldCount; ++mask) {
        HoldValue& hold = holds[mask];
        hold.mask = mask;
        std::uint64_t word = 0;
        int suit = -1; // the suit all kept cards share; -1 for none kept, -2 for mixed suits
        for (int i = 0; i < 5; ++i) {
            if (((mask >> i) & 1U) == 0)
                continue;
            word += fast::rankCountUnit(fast::rankOfCard(hand[i]));
            const int s = fast::suitOfCard(hand[i]);
            // After the loop, suit is the shared suit when every kept card matches. With none kept
            // (-1) every suit can still make a flush; with mixed suits (-2) none can.
            suit = suit == -1 || suit == s ? s : -2;
        }
        const int left = 5 - hold.cardsKept();
        RankPass(available, hold.categoryCount).run(0, left, word, 1);
        if (suit == -1) {
            for (int s = 0; s < kSuits; ++s)
                moveFlushes(suitRanks[s], left, word, 0, hold.categoryCount);
        } else if (suit >= 0) {
            moveFlushes(suitRanks[suit], left, word, 0, hold.categoryCount);
        }
        // Every draw is equally likely and is counted once, so the counts add up to C(deckSize, 5
        // - kept), which is 1 for the hold of all five.
        hold.drawCount = choose(deckSize, left);
        priceHold(hold, pay);
    }
    std::sort(holds.begin(), holds.end(), betterHold);
    return holds;
}

CardSet drawableCards(const GameState& state) {
    CardSet table = 0;
    for (int card : state.Card) {
        if (card >= 1 && card <= kDeckSize)
            table |= cardBit(card);
    }
    // Below kReshuffleBelow the draw comes from a fresh deck, so only the table cards are
    // excluded.
    if (state.CardsLeft < kReshuffleBelow)
        return kFullDeck & ~table;
    CardSet undealt = 0;
    for (int card = 1; card <= kDeckSize; ++card) {
        if (state.CardDealt[card] == 0)
            undealt |= cardBit(card);
    }
    return undealt & ~table;
}

} // namespace orvandel
