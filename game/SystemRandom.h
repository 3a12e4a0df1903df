#pragma once

#include "game/Interfaces.h"

#include <random>

namespace orvandel {

// The generator of real play: a 64-bit Mersenne Twister seeded at every shuffle from several
// words of the operating system's entropy source, so two games started within the same clock
// tick still get different decks.
class SystemRandom final : public RandomGenerator {
public:
    SystemRandom();
    void reseed() override;
    std::uint32_t below(std::uint32_t bound) override;

private:
    std::mt19937_64 engine_;
};

} // namespace orvandel
