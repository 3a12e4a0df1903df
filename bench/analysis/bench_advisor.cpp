// Speed of the exact strategy computations: all 32 holds of one dealt hand, and the return of a
// whole pay table under the best play.
#include "analysis/HoldAnalysis.h"
#include "analysis/PayTableReturn.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>
#include <vector>

using namespace orvandel;

namespace {

CardSet deckWithout(const std::array<int, 5>& hand) {
    CardSet deck = kFullDeck;
    for (int card : hand)
        deck &= ~cardBit(card);
    return deck;
}

// The costliest kind of hand: nothing worth keeping, a full 47-card deck behind it, so the best
// hold is found among all 2,598,960 draws of the 32 holds.
void BM_BestHoldDrawFive(benchmark::State& state) {
    const std::array<int, 5> hand{2, 13 + 4, 39 + 7, 26 + 8, 10}; // 2s 4d 7h 8c 10s
    const CardSet deck = deckWithout(hand);
    const PayTable pay = gamePayTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(analyseHolds(hand, deck, pay)[0].mask);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BestHoldDrawFive)->Unit(benchmark::kMicrosecond);

// Dealt hands as they come, each from a fresh deck.
void BM_BestHoldDealtHands(benchmark::State& state) {
    std::mt19937 random(7);
    std::vector<std::array<int, 5>> hands(256);
    for (auto& hand : hands) {
        std::array<int, kDeckSize> deck{};
        for (int i = 0; i < kDeckSize; ++i)
            deck[i] = i + 1;
        std::shuffle(deck.begin(), deck.end(), random);
        std::copy_n(deck.begin(), 5, hand.begin());
    }
    const PayTable pay = gamePayTable();
    std::size_t next = 0;
    for (auto _ : state) {
        const auto& hand = hands[next++ % hands.size()];
        benchmark::DoNotOptimize(analyseHolds(hand, deckWithout(hand), pay)[0].mask);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BestHoldDealtHands)->Unit(benchmark::kMicrosecond);

// The whole game's exact return from nothing: building the tables, then every dealt hand.
void BM_PayTableReturn(benchmark::State& state) {
    const auto threads = static_cast<int>(state.range(0));
    const PayTable pay = gamePayTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(PayTableReturn().compute(pay, threads).expected);
}
BENCHMARK(BM_PayTableReturn)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// Building the tables alone (they serve any number of pay tables).
void BM_PayTableReturnTables(benchmark::State& state) {
    for (auto _ : state) {
        PayTableReturn tables;
        benchmark::DoNotOptimize(&tables);
    }
}
BENCHMARK(BM_PayTableReturnTables)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
