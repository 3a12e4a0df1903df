// orvandel-return: the exact return of a pay table when every hand is played at its best hold,
// dealt from a fresh 52-card deck, with the chance of each final hand and the hit frequency; or
// the exact return of the next hand dealt from the cards left in a deck.
//
//   orvandel-return                       the game's own pay table
//   orvandel-return f1 f2 ... f9          pay factors from jacks or better up to the royal flush
//   orvandel-return --deck CARDS [f1..f9]     the next hand from a deck of these cards
//   orvandel-return --without CARDS [f1..f9]  the next hand from a fresh deck less these cards
#include "engine/CardCodes.h"
#include "engine/DeckReturn.h"
#include "engine/Game.h"
#include "engine/HandEvaluator.h"
#include "engine/PayTableReturn.h"
#include "tools/ToolArguments.h"

#include <bit>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace orvandel;
using namespace orvandel::tool;

namespace {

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

std::string categoryName(int category) {
    return std::string(kCategoryName[category]);
}

void printPayTable(const PayTable& pay) {
    std::printf("Pay table (multiples of the bet):\n");
    for (int c = RoyalFlush; c > NoWin; --c)
        std::printf("  %-16s %g\n", categoryName(c).c_str(), pay[c]);
}

} // namespace

int main(int argc, char** argv) {
    const char* program = argc > 0 ? argv[0] : "orvandel-return";
    if (asksForHelp(argc, argv)) {
        printUsage(stdout, program);
        return 0;
    }
    enum class Mode { PayTable, Deck, Without } mode = Mode::PayTable;
    for (int i = 1; i < argc; ++i) {
        const bool deck = std::strcmp(argv[i], "--deck") == 0;
        if (deck || std::strcmp(argv[i], "--without") == 0) {
            if (mode != Mode::PayTable)
                return usageError(program, "give --deck or --without once", printUsage);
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
        if (!readCards(argv[i], cards, error))
            return usageError(program, error);
    }

    std::string error;
    const auto read = readPayTable(factors, error);
    if (!read)
        return usageError(program, error, printUsage);
    const PayTable& pay = *read;
    const int threads = toolThreads();
    if (mode != Mode::PayTable) {
        const CardSet deck = mode == Mode::Deck ? cards : kFullDeck & ~cards;
        const int left = std::popcount(deck);
        if (left < kHandSize)
            return usageError(program, "the deck would hold " + std::to_string(left) + " card" +
                                           (left == 1 ? "" : "s") + "; a hand needs at least 5");
        const double figure = deckReturn(deck, pay, {threads, true});
        printPayTable(pay);
        std::printf("\nCards left (%d):%s\n", left, setCodes(deck).c_str());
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
