#pragma once

#include "game/Interfaces.h"

#include <cstdint>
#include <random>

namespace orvandel {

// The generator of simulations and benchmarks: seeded once, never from the system, so the same
// seed plays the same cards. A shuffle goes on with the same stream.
class SimulationRandom final : public RandomGenerator {
public:
    explicit SimulationRandom(std::uint64_t seed) : engine_(seed) {}
    void reseed() override {}
    std::uint32_t below(std::uint32_t bound) override {
        return std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(engine_);
    }

private:
    std::mt19937_64 engine_;
};

} // namespace orvandel
