// Speed of the two-hand advice: every decision of a game that plays the deck (the hold with the
// best two-hand value, the stake the next hand's return advises), timed one by one on two
// threads, and how quickly a cancelled decision stops. The shared table of fresh-deck deals is
// built first, by a decision on a small deck, and timed apart (first_ms).
#include "analysis/DeckReturn.h"
#include "analysis/TwoHandValue.h"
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

struct Decision {
    std::array<int, 5> hand{};
    CardSet deck = 0; // before the deal, the hand included
};

std::string deckText(CardSet deck) {
    std::string text;
    for (int card = 1; card <= kDeckSize; ++card) {
        if ((deck & cardBit(card)) != 0)
            text += (text.empty() ? "" : " ") + cardCode(card);
    }
    return text;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// `hands` hands of a game that holds the best two-hand hold, each decision timed.
void BM_TwoHandRealPlay(benchmark::State& state) {
    const int hands = static_cast<int>(state.range(0));
    const PayTable pay = gamePayTable();
    std::vector<double> seconds;
    std::vector<Decision> decisions;
    int estimated = 0;
    double firstSeconds = 0;
    for (auto _ : state) {
        const std::array<int, 5> small{1, 2, 3, 4, 5};
        const auto start = std::chrono::steady_clock::now();
        adviseTwoHands(small, (CardSet{1} << 16) - 1, 5, pay);
        firstSeconds = secondsSince(start);
        SimulationRandom random(12);
        NoMessages messages;
        Game game(random, messages);
        game.Load();
        SavedGameRecord record = game.SaveRecord();
        record.Total = 1'000'000'000; // the game never ends for want of credits
        game.OpenRecord(record);
        for (int hand = 0; hand < hands; ++hand) {
            Decision decision;
            decision.deck = undealtCards(game.state());
            game.Deal();
            for (int i = 0; i < kHandSize; ++i)
                decision.hand[i] = game.state().Card[i];
            const auto start = std::chrono::steady_clock::now();
            const TwoHandAdvice advice = adviseTwoHands(decision.hand, decision.deck, 5, pay);
            const double took = secondsSince(start);
            seconds.push_back(took);
            decisions.push_back(decision);
            estimated += advice.exact ? 0 : 1;
            const unsigned mask = advice.twoHands[advice.bestForDeck].mask;
            for (int i = 0; i < kHandSize; ++i) {
                if ((mask >> i) & 1U)
                    game.CardClick(i + 1);
            }
            game.Deal();
        }
    }
    std::vector<double> sorted = seconds;
    std::sort(sorted.begin(), sorted.end());
    const auto worst = std::max_element(seconds.begin(), seconds.end()) - seconds.begin();
    double total = 0;
    for (double s : seconds)
        total += s;
    state.counters["decisions"] = static_cast<double>(seconds.size());
    state.counters["first_ms"] = firstSeconds * 1e3;
    state.counters["median_ms"] = sorted[sorted.size() / 2] * 1e3;
    state.counters["mean_ms"] = total / static_cast<double>(seconds.size()) * 1e3;
    state.counters["p90_ms"] = sorted[sorted.size() * 9 / 10] * 1e3;
    state.counters["worst_ms"] = sorted.back() * 1e3;
    state.counters["estimated"] = estimated;
    const Decision& slowest = decisions[static_cast<std::size_t>(worst)];
    state.counters["worst_cards"] = std::popcount(slowest.deck);
    std::string hand;
    for (int card : slowest.hand)
        hand += cardCode(card) + " ";
    state.SetLabel("slowest: " + hand + "from " + deckText(slowest.deck));
}
BENCHMARK(BM_TwoHandRealPlay)
    ->Arg(300)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// From setting the cancel flag to the return, 20 ms into a decision on a 24-card deck, whose
// draws leave more than 15,000 decks to count.
void BM_TwoHandCancel(benchmark::State& state) {
    const PayTable pay = gamePayTable();
    const std::array<int, 5> hand{1, 2, 3, 4, 5};
    CardSet deck = 0;
    for (int card : hand)
        deck |= cardBit(card);
    for (int card = 20; card <= 38; ++card)
        deck |= cardBit(card);
    adviseTwoHands(hand, deck, 5, pay); // the shared table is built before timing
    for (auto _ : state) {
        state.SetIterationTime(bench::secondsToCancel(
            [&](const std::atomic<bool>& cancel) {
                benchmark::DoNotOptimize(adviseTwoHands(hand, deck, 5, pay, cancel));
            },
            std::chrono::milliseconds(20)));
    }
}
BENCHMARK(BM_TwoHandCancel)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
