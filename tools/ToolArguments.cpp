/*
 * Reads the tools' arguments: card lists into card sets, pay factors into the game's pay table,
 * and bounded decimal numbers. Failures come back as an error string or an empty optional. Also
 * formats card codes and reports usage errors with the usage exit code.
 */
#include "tools/ToolArguments.h"

#include "game/CardCodes.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace orvandel::tool {

namespace {

// Factors fill pay[1] onward, so pay[0] keeps the game's value.
constexpr int kFactorCount = kCategoryCount - 1;

std::optional<double> readFactor(const char* text) {
    // Checked first because strtod reads an empty string as 0 with end on the terminator, which
    // would pass every later test.
    if (*text == '\0')
        return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    // isfinite rejects the inf and nan that strtod accepts; errno catches text beyond the range of
    // a double.
    if (errno != 0 || *end != '\0' || !std::isfinite(value) || value < 0 || value > kMostFactor)
        return std::nullopt;
    return value;
}

} // namespace

bool asksForHelp(int argc, char** argv) {
    return argc == 2 && (std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "--help") == 0);
}

int usageError(const char* program, const std::string& message, UsagePrinter usage) {
    std::fprintf(stderr, "%s: %s\n", program, message.c_str());
    if (usage)
        usage(stderr, program);
    return kExitUsage;
}

bool isNumber(const char* text) {
    char* end = nullptr;
    std::strtod(text, &end);
    // errno is not checked, so out-of-range text such as 1e999 still counts as a number; text with
    // an empty or non-numeric start does not.
    return *text != '\0' && end != text && *end == '\0';
}

bool readCards(std::string_view text, CardSet& cards, std::string& error, std::vector<int>* order) {
    std::size_t start = 0;
    while (start < text.size()) {
        // A missing separator gives npos, clamped to the end. Consecutive separators yield empty
        // codes that are skipped, so "As,,Td" reads As and Td.
        const std::size_t end = std::min(text.find_first_of(" ,", start), text.size());
        const std::string_view code = text.substr(start, end - start);
        start = end + 1;
        if (code.empty())
            continue;
        const auto card = cardFromCode(code);
        if (!card) {
            error = "\"" + std::string(code) +
                    "\" is not a card (a rank A 2 3 4 5 6 7 8 9 T J Q K and a suit s h d c, "
                    "e.g. As or Td)";
            return false;
        }
        // Tested against everything already in cards, including cards from earlier arguments; on
        // failure, the cards read before the bad one stay added.
        if ((cards & cardBit(*card)) != 0) {
            error = "the card " + cardCode(*card) + " is given twice";
            return false;
        }
        cards |= cardBit(*card);
        if (order)
            order->push_back(*card);
    }
    return true;
}

std::optional<PayTable> readPayTable(const std::vector<const char*>& factors, std::string& error) {
    PayTable pay = gamePayTable();
    if (factors.empty())
        return pay;
    if (factors.size() != kFactorCount) {
        error = "expected " + std::to_string(kFactorCount) + " pay factors, got " +
                std::to_string(factors.size());
        return std::nullopt;
    }
    for (int i = 1; i <= kFactorCount; ++i) {
        const auto factor = readFactor(factors[i - 1]);
        if (!factor) {
            error = "\"" + std::string(factors[i - 1]) +
                    "\" is not a pay factor (a number from 0 to 1000000)";
            return std::nullopt;
        }
        pay[i] = *factor;
    }
    return pay;
}

std::optional<long long> readWholeNumber(const char* text, long long least, long long most) {
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text, &end, 10);
    // Empty text is rejected explicitly because strtoll then returns 0; overflow fails through
    // errno.
    if (*text == '\0' || *end != '\0' || errno != 0 || value < least || value > most)
        return std::nullopt;
    return value;
}

std::string keptCodes(const std::array<int, 5>& hand, unsigned mask) {
    std::string text;
    for (int i = 0; i < 5; ++i) {
        // Bit i keeps hand[i]: mask 0b101 keeps the first and third cards.
        if ((mask >> i) & 1U)
            text += (text.empty() ? "" : " ") + cardCode(hand[i]);
    }
    return text.empty() ? "nothing" : text;
}

std::string setCodes(CardSet cards) {
    std::string text;
    for (int card = 1; card <= kDeckSize; ++card) {
        if ((cards & cardBit(card)) != 0)
            text += " " + cardCode(card);
    }
    return text;
}

int toolThreads() {
    // hardware_concurrency returns 0 when the count is unknown, which the clamp raises to 1.
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, 2U));
}

} // namespace orvandel::tool
