#pragma once

#include "game/Cards.h"

#include <array>
#include <cstdint>

namespace orvandel {

// Visits one deal of each class of five-card deals that differ only by a renaming of suits
// (134,459 classes for the 2,598,960 deals of a fresh deck), with the number of deals in the
// class. Cards are given as indices 0..51 (card number less one), ascending. The visited deal is
// the one whose four suit patterns (the ranks held in each suit) do not rise from the first suit
// to the last. The highest card runs from `firstTop` in steps of `step`, so threads can share
// the deals out.
template <class Visit> void forEachDealClass(int firstTop, int step, Visit&& visit) {
    for (int c4 = firstTop; c4 < kDeckSize; c4 += step) {
        for (int c3 = 3; c3 < c4; ++c3) {
            for (int c2 = 2; c2 < c3; ++c2) {
                for (int c1 = 1; c1 < c2; ++c1) {
                    for (int c0 = 0; c0 < c1; ++c0) {
                        const std::array<int, 5> cards{c0, c1, c2, c3, c4};
                        std::array<unsigned, 4> pattern{};
                        for (int card : cards)
                            pattern[card / 13] |= 1U << (card % 13);
                        if (pattern[0] < pattern[1] || pattern[1] < pattern[2] ||
                            pattern[2] < pattern[3])
                            continue;
                        // 24 renamings, less those that only swap suits of equal patterns.
                        int weight = 24;
                        for (int run = 1, i = 1; i < 4; ++i) {
                            run = pattern[i] == pattern[i - 1] ? run + 1 : 1;
                            weight /= run;
                        }
                        visit(cards, weight);
                    }
                }
            }
        }
    }
}

} // namespace orvandel
