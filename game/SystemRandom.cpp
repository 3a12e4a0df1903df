#include "game/SystemRandom.h"

#include <array>
#include <cassert>
#include <limits>

namespace orvandel {

SystemRandom::SystemRandom() {
    reseed();
}

void SystemRandom::reseed() {
    std::random_device device;
    std::array<std::uint32_t, 8> words{};
    for (auto& word : words)
        word = device();
    std::seed_seq seq(words.begin(), words.end());
    engine_.seed(seq);
}

std::uint32_t SystemRandom::below(std::uint32_t bound) {
    assert(bound > 0);
    // Rejection keeps every value equally likely: draws from the incomplete top range of the
    // 64-bit output are thrown away instead of being folded onto the low values.
    constexpr std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t limit = max - (max % bound + 1) % bound;
    std::uint64_t x = engine_();
    while (x > limit)
        x = engine_();
    return static_cast<std::uint32_t>(x % bound);
}

} // namespace orvandel
