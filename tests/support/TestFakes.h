#pragma once

#include "game/Game.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvandel::test {

// Records every message instead of showing it.
class RecordingMessages final : public MessageSink {
public:
    void showMessage(const std::string& text) override {
        shown.push_back(text);
        if (whileShown)
            whileShown();
    }
    std::vector<std::string> shown;
    // Runs while a message is shown, as the player would see the window behind it.
    std::function<void()> whileShown;
};

// A reproducible generator for statistical and soak tests.
class SeededRandom final : public RandomGenerator {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    void reseed() override { ++reseeds; }
    std::uint32_t below(std::uint32_t bound) override {
        return std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(engine_);
    }
    int reseeds = 0;

private:
    std::mt19937_64 engine_;
};

// Deals the cards it is told to: each request turns the next wanted card into its index among
// the undealt cards of the game it watches. When the list runs out it deals the lowest undealt
// card.
class StackedDeck final : public RandomGenerator {
public:
    void watch(const Game& game) { game_ = &game; }
    void stack(std::initializer_list<int> cards) { wanted_.insert(wanted_.end(), cards); }
    void reseed() override { ++shuffles; }
    std::uint32_t below(std::uint32_t bound) override {
        if (wanted_.empty())
            return 0;
        const int card = wanted_.front();
        wanted_.pop_front();
        std::uint32_t index = 0;
        for (int c = 1; c < card; ++c)
            index += game_->state().CardDealt[c] == 0 ? 1 : 0;
        if (game_->state().CardDealt[card] != 0 || index >= bound)
            throw std::logic_error("stacked card " + std::to_string(card) + " is not in the deck");
        return index;
    }
    int shuffles = 0;

private:
    const Game* game_ = nullptr;
    std::deque<int> wanted_;
};

} // namespace orvandel::test
