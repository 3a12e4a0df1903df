// orvandel-return: the exact return of a pay table when every hand is played at its best hold,
// dealt from a fresh 52-card deck, with the chance of each final hand and the hit frequency; or
// the exact return of the next hand dealt from the cards left in a deck.
//
//   orvandel-return                       the game's own pay table
//   orvandel-return f1 f2 ... f9          pay factors from jacks or better up to the royal flush
//   orvandel-return --deck CARDS [f1..f9]     the next hand from a deck of these cards
//   orvandel-return --without CARDS [f1..f9]  the next hand from a fresh deck less these cards
#include "analysis/DeckReturn.h"
#include "analysis/PayTableReturn.h"
#include "game/CardCodes.h"
#include "game/Game.h"
#include "game/HandEvaluator.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

using namespace orvandel;

namespace {

constexpr int kExitUsage = 2;
constexpr int kFactorCount = kCategoryCount - 1;
// Far beyond any real pay table; a larger factor could carry the sums of a deck's holds past what
// a double holds, and the return would come out as no number at all.
constexpr double kMostFactor = 1'000'000;

void printUsage(std::FILE* out, const char* program) {
    std::fprintf(out,
                 "Usage: %s [F1 F2 F3 F4 F5 F6 F7 F8 F9]\n"
                 "       %s --deck CARDS [F1 ... F9]\n"
                 "       %s --without CARDS [F1 ... F9]\n"
                 "Prints the exact return of a pay table under the best play of every hand,\n"
                 "dealt from a fresh 52-card deck, the chance of each final hand and the hit\n"
                 "frequency.\n"
                 "With --deck, prints the exact return of the next hand dealt from a deck of the\n"
                 "cards given, played at its best hold; with --without, from a fresh deck less\n"
                 "the cards given. When fewer than %d cards are left after the deal, the draw\n"
                 "shuffles first and takes its cards from the 47 not on the table.\n"
                 "CARDS are two-character codes, rank A 2 3 4 5 6 7 8 9 T J Q K and suit s h d c\n"
                 "(As, Td, 7c), separated by spaces or commas, in one argument or several.\n"
                 "F1 to F9 are the pay factors (multiples of the bet, 0 to 1000000) of jacks or\n"
                 "better, two pair, three of a kind, straight, flush, full house, four of a kind,\n"
                 "straight flush and royal flush. Without them the game's own table is used:\n"
                 "1 2 3 4 5 8 25 50 600.\n",
                 program, program, program, kReshuffleBelow);
}

// Whether an argument is written as a number (and so is a pay factor, good or bad) rather than
// as cards: no card code reads as a number.
bool isNumber(const char* text) {
    char* end = nullptr;
    std::strtod(text, &end);
    return *text != '\0' && end != text && *end == '\0';
}

// Adds the cards of one argument to `cards`; on a bad code or a card given twice, says why in
// `error`.
bool readCards(std::string_view text, CardSet& cards, std::string& error) {
    std::size_t start = 0;
    while (start < text.size()) {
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
        if ((cards & cardBit(*card)) != 0) {
            error = "the card " + cardCode(*card) + " is given twice";
            return false;
        }
        cards |= cardBit(*card);
    }
    return true;
}

std::optional<double> parseFactor(const char* text) {
    if (*text == '\0')
        return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (errno != 0 || *end != '\0' || !std::isfinite(value) || value < 0 || value > kMostFactor)
        return std::nullopt;
    return value;
}

std::string categoryName(int category) {
    return std::string(kCategoryName[category]);
}

void printPayTable(const PayTable& pay) {
    std::printf("Pay table (multiples of the bet):\n");
    for (int c = RoyalFlush; c > NoWin; --c)
        std::printf("  %-16s %g\n", categoryName(c).c_str(), pay[c]);
}

int usageError(const char* program, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", program, message.c_str());
    printUsage(stderr, program);
    return kExitUsage;
}

} // namespace

int main(int argc, char** argv) {
    const char* program = argc > 0 ? argv[0] : "orvandel-return";
    if (argc == 2 && (std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "--help") == 0)) {
        printUsage(stdout, program);
        return 0;
    }
    enum class Mode { PayTable, Deck, Without } mode = Mode::PayTable;
    for (int i = 1; i < argc; ++i) {
        const bool deck = std::strcmp(argv[i], "--deck") == 0;
        if (deck || std::strcmp(argv[i], "--without") == 0) {
            if (mode != Mode::PayTable)
                return usageError(program, "give --deck or --without once");
            mode = deck ? Mode::Deck : Mode::Without;
        }
    }

    std::vector<const char*> factors;
    CardSet cards = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--deck") == 0 || std::strcmp(argv[i], "--without") == 0)
            continue;
        if (mode == Mode::PayTable || isNumber(argv[i])) {
            factors.push_back(argv[i]);
            continue;
        }
        std::string error;
        if (!readCards(argv[i], cards, error)) {
            std::fprintf(stderr, "%s: %s\n", program, error.c_str());
            return kExitUsage;
        }
    }

    PayTable pay = gamePayTable();
    if (!factors.empty()) {
        if (factors.size() != kFactorCount)
            return usageError(program, "expected " + std::to_string(kFactorCount) +
                                           " pay factors, got " + std::to_string(factors.size()));
        for (int i = 1; i <= kFactorCount; ++i) {
            const auto factor = parseFactor(factors[i - 1]);
            if (!factor)
                return usageError(program,
                                  "\"" + std::string(factors[i - 1]) +
                                      "\" is not a pay factor (a number from 0 to 1000000)");
            pay[i] = *factor;
        }
    }

    const int threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, 2U));
    if (mode != Mode::PayTable) {
        const CardSet deck = mode == Mode::Deck ? cards : kFullDeck & ~cards;
        const int left = std::popcount(deck);
        if (left < kHandSize) {
            std::fprintf(stderr, "%s: the deck would hold %d card%s; a hand needs at least 5\n",
                         program, left, left == 1 ? "" : "s");
            return kExitUsage;
        }
        const double figure = deckReturn(deck, pay, {threads, true});
        printPayTable(pay);
        std::printf("\nCards left (%d):", left);
        for (int card = 1; card <= kDeckSize; ++card) {
            if ((deck & cardBit(card)) != 0)
                std::printf(" %s", cardCode(card).c_str());
        }
        std::printf("\n");
        if (left - kHandSize < kReshuffleBelow)
            std::printf("Fewer than %d cards are left after the deal: the draw shuffles first and "
                        "takes its cards from the 47 not on the table.\n",
                        kReshuffleBelow);
        std::printf("\nReturn: %.6f %%\n", figure * 100);
        return 0;
    }

    const ReturnFigures figures = PayTableReturn().compute(pay, threads);

    printPayTable(pay);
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
