#pragma once

#include <cstdint>
#include <string>

namespace orvandel {

// Shows a message with an OK button, titled with the program's title. The call returns when the
// player has closed it.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void showMessage(const std::string& text) = 0;
};

// The source of randomness for dealing.
class RandomGenerator {
public:
    virtual ~RandomGenerator() = default;
    // Called at every shuffle.
    virtual void reseed() = 0;
    // A uniformly distributed integer in [0, bound); bound is at least 1.
    virtual std::uint32_t below(std::uint32_t bound) = 0;
};

} // namespace orvandel
