// Speed of the exact return of the next hand from the cards left in the deck: the decks met in
// real play, decks of every size with no two suits alike (the slowest of their size), the share
// of the two threads and how quickly a cancelled computation stops.
#include "analysis/Advisor.h"
#include "analysis/BestPlay.h"
#include "analysis/DeckReturn.h"
#include "bench/analysis/CancelTiming.h"
#include "game/CardCodes.h"
#include "game/Game.h"
#include "game/SimulationRandom.h"

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

using namespace orvandel;

namespace {

class NoMessages final : public MessageSink {
public:
    void showMessage(const std::string&) override {}
};

// The decks the next hand was dealt from over `hands` hands of a game played at the best hold.
std::vector<CardSet> decksOfPlay(int hands, std::uint64_t seed) {
    SimulationRandom random(seed);
    NoMessages messages;
    Game game(random, messages);
    game.Load();
    SavedGameRecord record = game.SaveRecord();
    record.Total = 1'000'000'000; // the game never ends for want of credits
    game.OpenRecord(record);
    Advisor advisor;
    std::vector<CardSet> decks;
    for (int hand = 0; hand < hands; ++hand) {
        decks.push_back(undealtCards(game.state()));
        playBestHold(game, advisor);
    }
    return decks;
}

std::string deckText(CardSet deck) {
    std::string text;
    for (int card = 1; card <= kDeckSize; ++card) {
        if ((deck & cardBit(card)) != 0)
            text += (text.empty() ? "" : " ") + cardCode(card);
    }
    return text;
}

// A deck of `size` cards in which no two suits hold the same ranks (from 49 cards down; above,
// as few alike as the size allows): cards leave the suits in turn, hearts first, each suit
// going down from a different rank.
CardSet unlikeDeck(int size) {
    CardSet deck = kFullDeck;
    for (int step = 0; step < kDeckSize - size; ++step) {
        const int suit = 3 - step % 4;
        const int rank = (12 - step / 4 - (3 - suit) + 26) % 13 + 1;
        deck &= ~cardBit(suit * 13 + rank);
    }
    return deck;
}

// Every deck met in 300 hands of real play, one computation each, timed one by one: the median
// and the slowest, with the size of the slowest deck.
void BM_DeckReturnRealPlay(benchmark::State& state) {
    const std::vector<CardSet> decks = decksOfPlay(300, 12);
    const PayTable pay = gamePayTable();
    std::vector<double> seconds(decks.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < decks.size(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(deckReturn(decks[i], pay));
            seconds[i] =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    }
    std::vector<double> sorted = seconds;
    std::sort(sorted.begin(), sorted.end());
    const auto worst = std::max_element(seconds.begin(), seconds.end()) - seconds.begin();
    state.counters["decks"] = static_cast<double>(decks.size());
    state.counters["median_ms"] = sorted[sorted.size() / 2] * 1e3;
    state.counters["worst_ms"] = sorted.back() * 1e3;
    state.counters["worst_cards"] = std::popcount(decks[static_cast<std::size_t>(worst)]);
    state.SetLabel("slowest: " + deckText(decks[static_cast<std::size_t>(worst)]));
}
BENCHMARK(BM_DeckReturnRealPlay)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// One deck of each size, no two suits alike where the size allows it (52 and 51 cards cannot
// avoid it), on both threads.
void BM_DeckReturnBySize(benchmark::State& state) {
    const CardSet deck = unlikeDeck(static_cast<int>(state.range(0)));
    const PayTable pay = gamePayTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(deckReturn(deck, pay));
}
BENCHMARK(BM_DeckReturnBySize)
    ->Arg(52)
    ->Arg(51)
    ->Arg(50)
    ->Arg(49)
    ->Arg(48)
    ->Arg(47)
    ->Arg(45)
    ->Arg(40)
    ->Arg(30)
    ->Arg(20)
    ->Arg(15)
    ->Arg(14)
    ->Arg(10)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The slowest size on one thread and on two, and without the renaming of suits for the fresh
// deck, the one deck where it saves most.
void BM_DeckReturnThreads(benchmark::State& state) {
    const CardSet deck = state.range(1) != 0 ? kFullDeck : unlikeDeck(49);
    const PayTable pay = gamePayTable();
    const DeckReturnOptions options{static_cast<int>(state.range(0)), state.range(1) == 0};
    for (auto _ : state)
        benchmark::DoNotOptimize(deckReturn(deck, pay, options));
}
BENCHMARK(BM_DeckReturnThreads)
    ->ArgNames({"threads", "freshNoRenaming"})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({1, 1})
    ->Args({2, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// From setting the cancel flag to the computation's return, 20 ms into a 49-card deck.
void BM_DeckReturnCancel(benchmark::State& state) {
    const CardSet deck = unlikeDeck(49);
    const PayTable pay = gamePayTable();
    for (auto _ : state) {
        state.SetIterationTime(bench::secondsToCancel(
            [&](const std::atomic<bool>& cancel) {
                benchmark::DoNotOptimize(deckReturn(deck, pay, cancel));
            },
            std::chrono::milliseconds(20)));
    }
}
BENCHMARK(BM_DeckReturnCancel)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
