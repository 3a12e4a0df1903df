// Speed of the game: classifying every five-card hand with the game's own evaluator, and
// playing one whole hand (first deal, two holds, draw, pay).
#include "game/Game.h"
#include "game/HandEvaluator.h"

#include <benchmark/benchmark.h>
#include <random>

using namespace orvandel;

namespace {

class QuietMessages final : public MessageSink {
public:
    void showMessage(const std::string&) override {}
};

// A fixed seed of 42 gives every run the same card sequence. reseed leaves it untouched.
class BenchRandom final : public RandomGenerator {
public:
    void reseed() override {}
    std::uint32_t below(std::uint32_t bound) override {
        return static_cast<std::uint32_t>(engine_() % bound);
    }

private:
    std::mt19937_64 engine_{42};
};

// The five ascending loops visit each set of five distinct cards from 1 to 52 once. That makes
// C(52,5) = 2,598,960 hands, the count reported per iteration.
void BM_ClassifyAllHands(benchmark::State& state) {
    for (auto _ : state) {
        long wins = 0;
        for (int a = 1; a <= 48; ++a)
            for (int b = a + 1; b <= 49; ++b)
                for (int c = b + 1; c <= 50; ++c)
                    for (int d = c + 1; d <= 51; ++d)
                        for (int e = d + 1; e <= 52; ++e)
                            wins += classifyCards({a, b, c, d, e}) != NoWin;
        // Keeps the win count observed so the loops are not dropped as unused work.
        benchmark::DoNotOptimize(wins);
    }
    state.SetItemsProcessed(state.iterations() * 2'598'960L);
}
BENCHMARK(BM_ClassifyAllHands)->Unit(benchmark::kMillisecond);

// One hand per iteration: deal, hold positions 2 and 4, draw.
void BM_PlayOneHand(benchmark::State& state) {
    BenchRandom random;
    QuietMessages messages;
    Game game(random, messages);
    game.Load();
    for (auto _ : state) {
        // When Deal is disabled, a new game is started first, and that cost counts toward the
        // iteration.
        if (!game.controls().btnDeal.enabled)
            game.NewGame();
        game.Deal();
        game.CardClick(2);
        game.CardClick(4);
        game.Deal();
        benchmark::DoNotOptimize(game.state().Total);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlayOneHand);

} // namespace

BENCHMARK_MAIN();
