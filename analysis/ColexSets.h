#pragma once

#include "game/Cards.h"

#include <array>
#include <cstdint>

// Sets of up to five card positions out of a deck of up to 52, ranked in colex order:
// {c0 < c1 < ...} -> C(c0, 1) + C(c1, 2) + ... The exact-return tables keep one entry for each
// such set.
namespace orvandel::colex {

// kBinomial[n][k] = C(n, k) for n up to 52 and k up to 5 (0 when k > n).
inline constexpr auto kBinomial = [] {
    std::array<std::array<std::int64_t, 6>, kDeckSize + 1> b{};
    for (int n = 0; n <= kDeckSize; ++n) {
        b[n][0] = 1;
        for (int k = 1; k <= 5; ++k)
            b[n][k] = n == 0 ? 0 : b[n - 1][k - 1] + b[n - 1][k];
    }
    return b;
}();

constexpr std::int64_t choose(int n, int k) {
    return kBinomial[n][k];
}

// Walks the first `count` sets of k + 1 positions (k from 0 to 3) in colex order and calls
// visit(index, rank) for each of them (index: its colex rank) once for every set of k positions
// it contains (rank: that smaller set's colex rank).
template <class Visit> void forEachSubsetOneSmaller(int k, std::int64_t count, Visit&& visit) {
    std::array<int, 4> c{};
    for (int i = 0; i <= k; ++i)
        c[i] = i; // the first set of k + 1 positions
    for (std::int64_t index = 0; index < count; ++index) {
        for (int drop = 0; drop <= k; ++drop) {
            std::int64_t rank = 0;
            for (int i = 0, position = 1; i <= k; ++i) {
                if (i != drop)
                    rank += choose(c[i], position++);
            }
            visit(index, rank);
        }
        // The next set: raise the lowest position that can rise, reset those below.
        int i = 0;
        while (i < k && c[i] + 1 == c[i + 1])
            ++i;
        ++c[i];
        for (int j = 0; j < i; ++j)
            c[j] = j;
    }
}

} // namespace orvandel::colex
