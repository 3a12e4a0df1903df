// orvandel-return: the exact return of a pay table when every hand is played at its best hold,
// dealt from a fresh 52-card deck, with the chance of each final hand and the hit frequency.
//
//   orvandel-return                 the game's own pay table
//   orvandel-return f1 f2 ... f9    pay factors from jacks or better up to the royal flush
#include "engine/HandEvaluator.h"
#include "engine/PayTableReturn.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

using namespace orvandel;

namespace {

constexpr int kExitUsage = 2;
constexpr int kFactorCount = kCategoryCount - 1;

void printUsage(std::FILE* out, const char* program) {
    std::fprintf(out,
                 "Usage: %s [F1 F2 F3 F4 F5 F6 F7 F8 F9]\n"
                 "Prints the exact return of a pay table under the best play of every hand,\n"
                 "dealt from a fresh 52-card deck, the chance of each final hand and the hit\n"
                 "frequency.\n"
                 "F1 to F9 are the pay factors (multiples of the bet, not negative) of jacks or\n"
                 "better, two pair, three of a kind, straight, flush, full house, four of a kind,\n"
                 "straight flush and royal flush. Without them the game's own table is used:\n"
                 "1 2 3 4 5 8 25 50 600.\n",
                 program);
}

std::optional<double> parseFactor(const char* text) {
    if (*text == '\0')
        return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (errno != 0 || *end != '\0' || !std::isfinite(value) || value < 0)
        return std::nullopt;
    return value;
}

std::string categoryName(int category) {
    return std::string(kCategoryName[category]);
}

} // namespace

int main(int argc, char** argv) {
    const char* program = argc > 0 ? argv[0] : "orvandel-return";
    if (argc == 2 && (std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "--help") == 0)) {
        printUsage(stdout, program);
        return 0;
    }
    PayTable pay = gamePayTable();
    if (argc != 1) {
        if (argc - 1 != kFactorCount) {
            std::fprintf(stderr, "%s: expected %d pay factors, got %d\n", program, kFactorCount,
                         argc - 1);
            printUsage(stderr, program);
            return kExitUsage;
        }
        for (int i = 1; i <= kFactorCount; ++i) {
            const auto factor = parseFactor(argv[i]);
            if (!factor) {
                std::fprintf(stderr, "%s: \"%s\" is not a pay factor (a number, 0 or more)\n",
                             program, argv[i]);
                printUsage(stderr, program);
                return kExitUsage;
            }
            pay[i] = *factor;
        }
    }

    const int threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, 2U));
    const ReturnFigures figures = PayTableReturn().compute(pay, threads);

    std::printf("Pay table (multiples of the bet):\n");
    for (int c = RoyalFlush; c > NoWin; --c)
        std::printf("  %-16s %g\n", categoryName(c).c_str(), pay[c]);
    std::printf("\nReturn: %.4f %%\n\n", figures.expected * 100);
    std::printf("Final hands under the best play:\n");
    for (int c = RoyalFlush; c >= NoWin; --c) {
        const double chance = figures.categoryChance[c];
        std::printf("  %-16s %11.7f %%", categoryName(c).c_str(), chance * 100);
        if (chance > 0)
            std::printf("   1 in %.1f", 1 / chance);
        std::printf("\n");
    }
    std::printf("\nHit frequency: %.4f %%\n", figures.hitFrequency * 100);
    return 0;
}
