// Fits the estimate that the two-hand advice uses when the decks a draw can leave are too many
// to count exactly. For a pile of p cards (the deck less the hand) whose own return R(P) is known
// exactly, the return of what a draw of k cards S leaves is taken as
//     R(P \ S) ~ Normal(R(P) + a + b x d, s^2),
// with d the points the drawn cards add to the running count (runningCount). Every pile of real
// play is a uniformly random subset of its size, and so is every draw from it, so the fit samples
// random p-card piles of the 52 and random k-card draws from each, and computes each return
// exactly with deckReturn. Prints the table that engine/TwoHandValue.cpp keeps (a run of some
// minutes on two threads). A term in R(P) - 1 was tried and left out: it did not narrow s.
//
//   fit_twohand_model [piles per size, default 30] [draws per pile and k, default 6] [seed]
#include "engine/CardCount.h"
#include "engine/DeckReturn.h"
#include "engine/Threads.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <random>
#include <vector>

using namespace orvandel;

namespace {

CardSet randomSubset(const std::vector<int>& from, int size, std::mt19937_64& random) {
    std::vector<int> cards = from;
    std::shuffle(cards.begin(), cards.end(), random);
    CardSet set = 0;
    for (int i = 0; i < size; ++i)
        set |= cardBit(cards[i]);
    return set;
}

std::vector<int> cardsOf(CardSet set) {
    std::vector<int> cards;
    for (; set != 0; set &= set - 1)
        cards.push_back(std::countr_zero(set) + 1);
    return cards;
}

// Least squares of y on the columns of x (with a constant first): the coefficients and the
// residual standard deviation.
template <int N>
std::pair<std::array<double, N>, double> leastSquares(const std::vector<std::array<double, N>>& x,
                                                      const std::vector<double>& y) {
    std::array<std::array<double, N + 1>, N> m{};
    for (std::size_t i = 0; i < x.size(); ++i) {
        for (int r = 0; r < N; ++r) {
            for (int c = 0; c < N; ++c)
                m[r][c] += x[i][r] * x[i][c];
            m[r][N] += x[i][r] * y[i];
        }
    }
    for (int col = 0; col < N; ++col) { // Gauss-Jordan; the matrix is positive definite
        for (int r = 0; r < N; ++r) {
            if (r == col)
                continue;
            const double f = m[r][col] / m[col][col];
            for (int c = col; c <= N; ++c)
                m[r][c] -= f * m[col][c];
        }
    }
    std::array<double, N> beta{};
    for (int r = 0; r < N; ++r)
        beta[r] = m[r][N] / m[r][r];
    double rss = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        double e = y[i];
        for (int r = 0; r < N; ++r)
            e -= beta[r] * x[i][r];
        rss += e * e;
    }
    return {beta, std::sqrt(rss / static_cast<double>(x.size() - N))};
}

constexpr int kFirstPile = 20;
constexpr int kLastPile = kDeckSize - kHandSize;
constexpr int kWindow = 2;

} // namespace

int main(int argc, char** argv) {
    const int piles = argc > 1 ? std::max(5, std::atoi(argv[1])) : 30;
    const int draws = argc > 2 ? std::max(1, std::atoi(argv[2])) : 6;
    const unsigned seed = argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : 1U;
    const PayTable pay = gamePayTable();
    std::vector<int> all(kDeckSize);
    std::iota(all.begin(), all.end(), 1);
    struct Sample {
        int p = 0;
        int k = 0;
        double d = 0; // points the draw adds to the count
        double y = 0; // R(P \ S) - R(P)
    };
    std::vector<Sample> samples;
    for (int p = kFirstPile; p <= kLastPile; ++p) {
        std::mt19937_64 random(seed * 1000003ULL + static_cast<unsigned>(p));
        std::vector<CardSet> decks; // each pile, then its draws' remainders, k = 1 first
        for (int i = 0; i < piles; ++i) {
            const CardSet pile = randomSubset(all, p, random);
            decks.push_back(pile);
            for (int k = 1; k <= kHandSize; ++k) {
                for (int j = 0; j < draws; ++j)
                    decks.push_back(pile & ~randomSubset(cardsOf(pile), k, random));
            }
        }
        std::vector<double> r(decks.size());
        std::atomic<std::size_t> next{0};
        onThreads(2, [&](int) {
            for (std::size_t i; (i = next.fetch_add(1)) < decks.size();)
                r[i] = deckReturn(decks[i], pay, {1, true});
        });
        const std::size_t perPile = 1 + static_cast<std::size_t>(kHandSize * draws);
        for (std::size_t i = 0; i < decks.size(); i += perPile) {
            for (std::size_t j = 1; j < perPile; ++j) {
                const int k = 1 + static_cast<int>((j - 1) / static_cast<std::size_t>(draws));
                samples.push_back(
                    {p, k, static_cast<double>(runningCount(decks[i + j]) - runningCount(decks[i])),
                     r[i + j] - r[i]});
            }
        }
        std::fprintf(stderr, "pile size %d done\n", p);
    }
    // Neighbouring sizes pooled: each row is fitted on the piles within kWindow cards of its size.
    std::printf("    // a, b, s for k = 1 to 5; piles of %d to %d cards (%d piles of each size, %d "
                "draws of each k from each, seed %u, pooled over sizes within %d)\n",
                kFirstPile, kLastPile, piles, draws, seed, kWindow);
    for (int p = kFirstPile; p <= kLastPile; ++p) {
        std::printf("    {{");
        for (int k = 1; k <= kHandSize; ++k) {
            std::vector<std::array<double, 2>> x;
            std::vector<double> y;
            for (const Sample& sample : samples) {
                if (sample.k == k && std::abs(sample.p - p) <= kWindow) {
                    x.push_back({1.0, sample.d});
                    y.push_back(sample.y);
                }
            }
            const auto [beta, s] = leastSquares<2>(x, y);
            std::printf("{%.5f, %.5f, %.5f}%s", beta[0], beta[1], s, k < kHandSize ? ", " : "");
        }
        std::printf("}}, // %d cards\n", p);
    }
}
