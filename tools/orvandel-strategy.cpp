// orvandel-strategy: the game's strategy list played over every deal of a fresh deck, against the
// best play of every deal.
//
//   orvandel-strategy            the two returns, the share of deals the list plays below the
//                                best, and the ten deals where following it costs most
//   orvandel-strategy --derive   orders every kind of hold so that holding the first kind a
//                                deal offers returns the most: the ground the list stands on
#include "analysis/Advisor.h"
#include "analysis/DealClasses.h"
#include "analysis/PayTableReturn.h"
#include "analysis/Strategy.h"
#include "tools/ToolArguments.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

using namespace orvandel;

namespace {

constexpr double kDeals = 2'598'960;

void printUsage(std::FILE* out, const char* program) {
    std::fprintf(out,
                 "Usage: %s [--derive]\n"
                 "Plays the game's strategy list over all 2,598,960 deals of a fresh deck and\n"
                 "prints its return beside the return of perfect play, the share of deals where\n"
                 "the list's hold is not the best and the ten deals where it costs most.\n"
                 "--derive orders every kind of hold by the exact values of all deals.\n",
                 program);
}

int printFigures() {
    const int threads = tool::toolThreads();
    const PayTable pay = gamePayTable();
    const auto& rows = strategyRows();
    const StrategyFigures figures = playStrategy(rows, PayTableReturn(), pay, threads);
    std::printf("The strategy list (%zu rows) played over all 2,598,960 deals of a fresh deck:\n\n",
                rows.size());
    std::printf("Strategy return: %.4f %%\n", figures.strategyReturn * 100);
    std::printf("Perfect play: %.4f %%\n", figures.perfectReturn * 100);
    std::printf("Deals where the list's hold is not the best: %.4f %%\n\n",
                figures.missedShare * 100);
    std::printf("The %zu deals where following the list costs most (values in bets):\n",
                figures.costliest.size());
    int place = 0;
    for (const CostlyDeal& deal : figures.costliest) {
        std::printf("%2d. %s: row %d holds %s (%.4f), best %s (%.4f), costs %.4f; %lld deals "
                    "like it\n",
                    ++place, holdText(deal.hand, 31).c_str(), deal.choice.row + 1,
                    holdText(deal.hand, deal.choice.mask).c_str(), deal.listValue,
                    holdText(deal.hand, deal.bestMask).c_str(), deal.bestValue,
                    deal.bestValue - deal.listValue, static_cast<long long>(deal.deals));
    }
    return 0;
}

// Every class of deals with the value of each kind of hold it offers.
struct Offers {
    std::vector<double> weight;
    std::vector<double> best;
    std::vector<std::size_t> first; // offers of class i: [first[i], first[i + 1])
    std::vector<int> kind;
    std::vector<double> value;
    std::vector<std::array<int, 5>> hand;
    std::vector<unsigned> mask;
};

Offers collectOffers() {
    const PayTableReturn values;
    const PayTable pay = gamePayTable();
    Offers offers;
    forEachDealClass(4, 1, [&](const std::array<int, 5>& indices, int weight) {
        std::array<int, 5> hand{};
        for (int i = 0; i < 5; ++i)
            hand[i] = indices[i] + 1;
        const auto holds = values.analyseHolds(hand, pay);
        std::array<double, kHoldCount> byMask{};
        for (const HoldValue& h : holds)
            byMask[h.mask] = h.expected;
        offers.weight.push_back(weight);
        offers.best.push_back(holds[0].expected);
        offers.first.push_back(offers.kind.size());
        const KindHolds kinds = kindHolds(hand);
        for (int k = 0; k < kHoldKindCount; ++k) {
            if (kinds[k] < 0)
                continue;
            offers.kind.push_back(k);
            offers.value.push_back(byMask[static_cast<unsigned>(kinds[k])]);
            offers.hand.push_back(hand);
            offers.mask.push_back(static_cast<unsigned>(kinds[k]));
        }
    });
    offers.first.push_back(offers.kind.size());
    return offers;
}

// The return when each deal holds the offered kind that comes first in `order`; the index of
// each deal's chosen offer goes to `chosen` when given.
double orderReturn(const Offers& offers, const std::vector<int>& order,
                   std::vector<std::size_t>* chosen = nullptr) {
    std::vector<int> place(kHoldKindCount, kHoldKindCount);
    for (std::size_t i = 0; i < order.size(); ++i)
        place[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
    double sum = 0;
    for (std::size_t d = 0; d + 1 < offers.first.size(); ++d) {
        std::size_t pick = offers.first[d];
        int pickPlace = kHoldKindCount + 1;
        for (std::size_t o = offers.first[d]; o < offers.first[d + 1]; ++o) {
            const int p = place[static_cast<std::size_t>(offers.kind[o])];
            if (p < pickPlace) {
                pickPlace = p;
                pick = o;
            }
        }
        sum += offers.weight[d] * offers.value[pick];
        if (chosen)
            chosen->push_back(pick);
    }
    return sum / kDeals;
}

int derive() {
    const Offers offers = collectOffers();
    double perfect = 0;
    for (std::size_t d = 0; d < offers.weight.size(); ++d)
        perfect += offers.weight[d] * offers.best[d] / kDeals;

    // Start from the kinds' own order, then move single kinds while that gains. A kind moved
    // behind drawing five (always offered) is left out.
    std::vector<int> order(kHoldKindCount);
    std::iota(order.begin(), order.end(), 0);
    double best = orderReturn(offers, order);
    for (bool moved = true; moved;) {
        moved = false;
        for (int kind = 0; kind + 1 < kHoldKindCount; ++kind) { // drawing five stays last
            const auto from = std::find(order.begin(), order.end(), kind) - order.begin();
            for (std::ptrdiff_t to = 0; to < static_cast<std::ptrdiff_t>(order.size()); ++to) {
                if (to == from)
                    continue;
                std::vector<int> trial = order;
                trial.erase(trial.begin() + from);
                trial.insert(trial.begin() + to, kind);
                const double r = orderReturn(offers, trial);
                if (r > best + 1e-12) {
                    best = r;
                    order = std::move(trial);
                    moved = true;
                    break;
                }
            }
        }
    }
    std::vector<std::size_t> chosen;
    orderReturn(offers, order, &chosen);
    std::printf("Perfect play: %.4f %%\nAll kinds in the best order: %.4f %%\n\n", perfect * 100,
                best * 100);
    std::printf("%-3s %-42s %12s %12s %16s  %s\n", "", "kind", "deals held", "not best",
                "loss if left out", "example");
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int kind = order[i];
        double held = 0, missed = 0;
        std::size_t example = 0;
        double margin = -1;
        for (std::size_t d = 0; d < chosen.size(); ++d) {
            const std::size_t o = chosen[d];
            if (offers.kind[o] != kind)
                continue;
            held += offers.weight[d];
            if (offers.value[o] < offers.best[d] - 1e-12)
                missed += offers.weight[d];
            // The example: a deal the kind decides at its best hold, with the widest margin
            // over the next kind the deal offers.
            double next = 0;
            for (std::size_t p = offers.first[d]; p < offers.first[d + 1]; ++p) {
                if (p != o && offers.kind[p] != static_cast<int>(HoldKind::Nothing))
                    next = std::max(next, offers.value[p]);
            }
            if (offers.value[o] >= offers.best[d] - 1e-12 && offers.value[o] - next > margin) {
                margin = offers.value[o] - next;
                example = o;
            }
        }
        std::vector<int> without = order;
        without.erase(without.begin() + static_cast<std::ptrdiff_t>(i));
        const double loss =
            kind == static_cast<int>(HoldKind::Nothing) ? 0 : best - orderReturn(offers, without);
        std::printf("%2zu. %-42s %12.0f %12.0f %14.6f %%  %s\n", i + 1,
                    std::string(holdKindName(static_cast<HoldKind>(kind))).c_str(), held, missed,
                    loss * 100,
                    held > 0 ? (holdText(offers.hand[example], 31) + " -> " +
                                holdText(offers.hand[example], offers.mask[example]))
                                   .c_str()
                             : "");
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const char* program = argc > 0 ? argv[0] : "orvandel-strategy";
    if (tool::asksForHelp(argc, argv)) {
        printUsage(stdout, program);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--derive") == 0)
        return derive();
    if (argc != 1)
        return tool::usageError(program, "the one argument it takes is --derive (or --help)",
                                printUsage);
    return printFigures();
}
