// orvandel-return: the exact return of a pay table when every hand is played at its best hold,
// dealt from a fresh 52-card deck, with the chance of each final hand and the hit frequency; or
// the exact return of the next hand dealt from the cards left in a deck.
//
//   orvandel-return                       the game's own pay table
//   orvandel-return f1 f2 ... f9          pay factors from jacks or better up to the royal flush
//   orvandel-return --deck CARDS [f1..f9]     the next hand from a deck of these cards
//   orvandel-return --without CARDS [f1..f9]  the next hand from a fresh deck less these cards
//   orvandel-return --deck CARDS --hand CARDS [--stake N] [f1..f9]
//                                         every hold of a hand dealt from the deck, valued over
//                                         this hand and the next
#include "analysis/DeckReturn.h"
#include "analysis/PayTableReturn.h"
#include "analysis/TwoHandValue.h"
#include "game/CardCodes.h"
#include "game/Game.h"
#include "game/HandEvaluator.h"
#include "tools/ToolArguments.h"

#include <array>
#include <bit>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

using namespace orvandel;
using namespace orvandel::tool;

namespace {

// Takes the stream as a parameter so help can go to stdout while usageError can be handed the same
// function. The arguments fill the placeholders in order: program four times, then
// kReshuffleBelow, the stake range and step, and the advised stakes, kMaxBet above 100 % and
// kMinBet otherwise. "%%" prints a literal percent sign.
void printUsage(std::FILE* out, const char* program) {
    std::fprintf(out,
                 "Usage: %s [F1 F2 F3 F4 F5 F6 F7 F8 F9]\n"
                 "       %s --deck CARDS [F1 ... F9]\n"
                 "       %s --without CARDS [F1 ... F9]\n"
                 "       %s --deck CARDS --hand CARDS [--stake N] [F1 ... F9]\n"
                 "Prints the exact return of a pay table under the best play of every hand,\n"
                 "dealt from a fresh 52-card deck, the chance of each final hand and the hit\n"
                 "frequency.\n"
                 "With --deck, prints the exact return of the next hand dealt from a deck of the\n"
                 "cards given, played at its best hold; with --without, from a fresh deck less\n"
                 "the cards given. When fewer than %d cards are left after the deal, the draw\n"
                 "shuffles first and takes its cards from the 47 not on the table.\n"
                 "With --hand (five cards of the deck, with --deck or --without), prints the\n"
                 "best hold for that hand dealt from the deck, the best over this hand and the\n"
                 "next (staked as advised), and every hold with both values in credits. N is\n"
                 "this hand's stake, %d to %d in steps of %d; by default the advice for the\n"
                 "deck: %d when its return is above 100 %%, else %d.\n"
                 "CARDS are two-character codes, rank A 2 3 4 5 6 7 8 9 T J Q K and suit s h d c\n"
                 "(As, Td, 7c), separated by spaces or commas, in one argument or several.\n"
                 "F1 to F9 are the pay factors (multiples of the bet, 0 to 1000000) of jacks or\n"
                 "better, two pair, three of a kind, straight, flush, full house, four of a kind,\n"
                 "straight flush and royal flush. Without them the game's own table is used:\n"
                 "1 2 3 4 5 8 25 50 600.\n",
                 program, program, program, program, kReshuffleBelow, kMinBet, kMaxBet, kBetStep,
                 kMaxBet, kMinBet);
}

// Indexes kCategoryName without a range check, so callers must pass a category from NoWin to
// RoyalFlush.
std::string categoryName(int category) {
    return std::string(kCategoryName[category]);
}

void printPayTable(const PayTable& pay) {
    std::printf("Pay table (multiples of the bet):\n");
    // Walks from the royal flush down and stops before NoWin, so the no-win category is left out
    // of the table.
    for (int c = RoyalFlush; c > NoWin; --c)
        std::printf("  %-16s %g\n", categoryName(c).c_str(), pay[c]);
}

// The hand, its stake, the best hold for it and for the deck, and every hold valued over this
// hand and the next.
void printTwoHands(const std::array<int, 5>& hand, int stake, bool advised,
                   const TwoHandAdvice& advice) {
    // Mask 31 sets all five bits, so every card of the hand is printed.
    std::printf("\nHand: %s\n", keptCodes(hand, 31).c_str());
    std::printf("Stake: %d credits%s\n", stake, advised ? ", advised for this deck" : "");
    // The first entry of advice.holds is taken as the best hold for this hand alone.
    std::printf("Best for this hand: %s\n", keptCodes(hand, advice.holds[0].mask).c_str());
    // bestForDeck is an index into twoHands, the holds valued over this hand and the next.
    std::printf("Best for the deck: %s\n",
                keptCodes(hand, advice.twoHands[advice.bestForDeck].mask).c_str());
    if (!advice.exact)
        std::printf("(the worth of some following decks is estimated, not counted exactly)\n");
    std::printf("\nEvery hold, in credits: this hand at the stake, and the next hand's expected\n"
                "gain or loss staked as advised (%d above 100 %%, else %d):\n",
                kMaxBet, kMinBet);
    std::printf("  %-14s %12s %12s %12s %10s\n", "hold", "this hand", "next hand", "total",
                "next deck");
    for (const TwoHandHold& hold : advice.twoHands)
        std::printf("  %-14s %12.4f %12.4f %12.4f %10d\n", keptCodes(hand, hold.mask).c_str(),
                    hold.thisHand, hold.nextHand, hold.total(), hold.nextDeckCards);
}

} // namespace

int main(int argc, char** argv) {
    // argv[0] can be absent when argc is 0, so a fixed name stands in.
    const char* program = argc > 0 ? argv[0] : "orvandel-return";
    if (asksForHelp(argc, argv)) {
        printUsage(stdout, program);
        return 0;
    }
    // Built once because both a missing value and a value that breaks the range or step report the
    // same message.
    const std::string stakeNeeded = "--stake needs a stake from " + std::to_string(kMinBet) +
                                    " to " + std::to_string(kMaxBet) + " in steps of " +
                                    std::to_string(kBetStep);
    enum class Mode { PayTable, Deck, Without } mode = Mode::PayTable;
    bool hasHand = false;
    std::optional<int> stake;
    // The first pass reads only the flags and the stake. Cards and factors wait for the second
    // pass, so every conflict between flags is reported before any card is parsed.
    for (int i = 1; i < argc; ++i) {
        const bool deck = std::strcmp(argv[i], "--deck") == 0;
        if (deck || std::strcmp(argv[i], "--without") == 0) {
            if (mode != Mode::PayTable)
                return usageError(program, "give --deck or --without once", printUsage);
            mode = deck ? Mode::Deck : Mode::Without;
        } else if (std::strcmp(argv[i], "--hand") == 0) {
            if (hasHand)
                return usageError(program, "give --hand once", printUsage);
            hasHand = true;
        } else if (std::strcmp(argv[i], "--stake") == 0) {
            // The value is taken only when one follows and no stake was given before. A second
            // --stake or a trailing --stake yields nullopt and fails. ++i consumes the value so
            // the loop does not read it as a flag.
            const auto read = i + 1 < argc && !stake ? readWholeNumber(argv[++i], kMinBet, kMaxBet)
                                                     : std::nullopt;
            // A value inside the range still fails unless it is a whole multiple of kBetStep.
            if (!read || *read % kBetStep != 0)
                return usageError(program, stakeNeeded);
            stake = static_cast<int>(*read);
        }
    }
    // A hand is valued against the deck that deals it, so it needs --deck or --without.
    if (hasHand && mode == Mode::PayTable)
        return usageError(program, "--hand needs --deck or --without", printUsage);
    // The stake is used only when valuing a given hand.
    if (stake && !hasHand)
        return usageError(program, "--stake goes with --hand", printUsage);

    // Cards go to the deck until --hand, to the hand after it, and to the deck again after
    // --deck or --without.
    std::vector<const char*> factors;
    // CardSet is a bit set, so repeated codes collapse into one bit. The hand also goes into the
    // hand vector, which keeps the order the cards were given.
    CardSet cards = 0, handCards = 0;
    std::vector<int> hand;
    bool toHand = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--deck") == 0 || std::strcmp(argv[i], "--without") == 0) {
            toHand = false;
            continue;
        }
        if (std::strcmp(argv[i], "--hand") == 0) {
            toHand = true;
            continue;
        }
        // Skips the stake value that the first pass already read.
        if (std::strcmp(argv[i], "--stake") == 0) {
            ++i;
            continue;
        }
        // In pay-table mode every argument that is not a flag is a factor. In the deck modes only
        // numbers are factors, and everything else is read as cards, so factors may sit between
        // card arguments.
        if (mode == Mode::PayTable || isNumber(argv[i])) {
            factors.push_back(argv[i]);
            continue;
        }
        std::string error;
        // Hand cards go to their own set, and the ordered vector is filled only for the hand.
        if (!(toHand ? readCards(argv[i], handCards, error, &hand)
                     : readCards(argv[i], cards, error)))
            return usageError(program, error);
    }

    std::string error;
    // The factors are checked only after all cards are read, so a card error is reported first.
    const auto read = readPayTable(factors, error);
    if (!read)
        return usageError(program, error, printUsage);
    const PayTable& pay = *read;
    const int threads = toolThreads();
    if (mode != Mode::PayTable) {
        // With --without, the deck is the full deck minus the given cards. With --deck, it is
        // exactly the given cards.
        const CardSet deck = mode == Mode::Deck ? cards : kFullDeck & ~cards;
        const int left = std::popcount(deck);
        // At least one full hand must be dealable from the deck.
        if (left < kHandSize)
            return usageError(program, "the deck would hold " + std::to_string(left) + " card" +
                                           (left == 1 ? "" : "s") + "; a hand needs at least 5");
        // The hand's cards stay in the deck that is valued. Each one is only checked to be present
        // there.
        if (hasHand && hand.size() != kHandSize)
            return usageError(program,
                              "the hand needs 5 cards, got " + std::to_string(hand.size()));
        for (int card : hand) {
            if ((deck & cardBit(card)) == 0)
                return usageError(program,
                                  "the card " + cardCode(card) + " of the hand is not in the deck");
        }
        const double figure = deckReturn(deck, pay, {threads, true});
        printPayTable(pay);
        std::printf("\nCards left (%d):%s\n", left, setCodes(deck).c_str());
        // left - kHandSize is what remains after the deal. For example, 20 cards leave 15, and the
        // note prints whenever 15 is below kReshuffleBelow.
        if (left - kHandSize < kReshuffleBelow)
            std::printf("Fewer than %d cards are left after the deal: the draw shuffles first and "
                        "takes its cards from the 47 not on the table.\n",
                        kReshuffleBelow);
        // Printed with six decimals, while the fresh-deck return uses four.
        std::printf("\nReturn: %.6f %%\n", figure * 100);
        if (hasHand) {
            // The check above ensures that hand holds exactly five cards.
            const std::array<int, 5> dealt{hand[0], hand[1], hand[2], hand[3], hand[4]};
            // With no stake given, the stake follows the deck's return. Above 1, meaning above 100
            // %, it is kMaxBet; a return of exactly 1 gets kMinBet.
            const int handStake = stake.value_or(figure > 1 ? kMaxBet : kMinBet);
            // The stake is marked as advised only when none was given on the command line.
            printTwoHands(dealt, handStake, !stake,
                          adviseTwoHands(dealt, deck, handStake, pay, TwoHandOptions{threads}));
        }
        return 0;
    }
    // Reached only in pay-table mode, because every deck mode has returned above.
    const ReturnFigures figures = PayTableReturn().compute(pay, threads);

    printPayTable(pay);
    std::printf("\nReturn: %.4f %%\n\n", figures.expected * 100);
    std::printf("Final hands under the best play:\n");
    // Unlike printPayTable, this loop includes NoWin, so every final hand's chance is listed.
    for (int c = RoyalFlush; c >= NoWin; --c) {
        const double chance = figures.categoryChance[c];
        std::printf("  %-16s %11.7f %%", categoryName(c).c_str(), chance * 100);
        // A chance of zero would divide by zero, so the "1 in" figure is printed only for final
        // hands that occur.
        if (chance > 0)
            std::printf("   1 in %.1f", 1 / chance);
        std::printf("\n");
    }
    std::printf("\nHit frequency: %.4f %%\n", figures.hitFrequency * 100);
    return 0;
}
