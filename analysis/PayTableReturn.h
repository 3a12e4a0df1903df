#pragma once

#include "analysis/HoldAnalysis.h"

#include <array>
#include <cstdint>
#include <vector>

namespace orvandel {

// The figures of a pay table when every hand is dealt from a fresh deck and played at its best
// hold (ties broken as betterHold does).
struct ReturnFigures {
    double expected = 0; // return as a multiple of the bet (0.995 is 99.5 %)
    std::array<double, kCategoryCount> categoryChance{}; // chance of each final category
    double hitFrequency = 0; // chance that the final hand pays something
};

// Exact hold values for hands dealt from a fresh 52-card deck, and the return of a whole pay
// table built on them.
//
// It keeps, for every set of up to four cards, how many of the 2,598,960 five-card hands that
// contain the set fall in each category (about 12 MB, built in well under a second). The draws of
// a hold are the hands that contain the kept cards and none of the discards; inclusion-exclusion
// over the discards turns the table into the counts of all 32 holds at once. The return visits
// one hand of each of the 134,459 classes that differ only by a renaming of suits.
class PayTableReturn {
public:
    PayTableReturn();

    // The 32 holds of a hand dealt from a fresh deck, best first; the same values as
    // analyseHolds with the 47 other cards as the deck.
    std::array<HoldValue, kHoldCount> analyseHolds(const std::array<int, 5>& hand,
                                                   const PayTable& pay) const;

    // The return of a pay table, working on `threads` threads (at least one).
    ReturnFigures compute(const PayTable& pay, int threads = 1) const;

private:
    using Counts = std::array<std::int32_t, kCategoryCount>;

    // Category counts of all 32 holds of a hand given as card indices 0..51, ascending.
    void holdCounts(const std::array<int, 5>& sortedIndices,
                    std::array<Counts, kHoldCount>& counts) const;
    void computeRange(const PayTable& pay, int firstTop, int step,
                      std::array<double, kCategoryCount>& chanceSum) const;

    std::vector<Counts> table_; // by set size, then by colex rank of the set
};

} // namespace orvandel
