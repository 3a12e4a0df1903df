// orvandel-deckplay: the game's return when the stake follows the cards left in the deck.
//
// Plays a long game at the best hold of every hand. Before each deal it computes the exact
// return R of the next hand from the cards left, stakes the maximum when R is above 100 % and
// the minimum otherwise, and counts the hand at R times its stake: the hand's expected payout,
// which leaves out the luck of the draw. The same hands count once more at a constant stake.
//
//   orvandel-deckplay [--hands N] [--seed S] [--plot FILE.png]
#include "engine/Advisor.h"
#include "engine/BestPlay.h"
#include "engine/DeckReturn.h"
#include "engine/Game.h"
#include "engine/SimulationRandom.h"
#include "tools/ToolArguments.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace orvandel;
using namespace orvandel::tool;

namespace {

constexpr int kBatches = 40;
// Every hand is kept for the plot and each takes the exact return of a deck: far more hands than
// anyone waits for would only exhaust the memory.
constexpr long long kMostHands = 10'000'000;
// The 97.5 % point of Student's t with kBatches - 1 = 39 degrees of freedom.
constexpr double kStudent39 = 2.0227;

class NoMessages final : public MessageSink {
public:
    void showMessage(const std::string&) override {}
};

struct Hand {
    int cardsLeft = 0;
    double deckReturn = 0; // R of the deck the hand was dealt from
    int stake = 0;
    int paid = 0;  // credits the hand actually paid back
    int cycle = 0; // deck cycles: a new one starts at every shuffle
};

void printUsage(std::FILE* out, const char* program) {
    std::fprintf(
        out,
        "Usage: %s [--hands N] [--seed S] [--plot FILE.png]\n"
        "Plays N hands (default 20000, from %d to %lld) at the best hold, computing before\n"
        "each deal the exact return of the next hand from the cards left in the deck,\n"
        "and staking %d when it is above 100 %%, else %d. Prints the long-run return of\n"
        "that play and of a constant stake with 95 %% confidence intervals, the share of\n"
        "hands whose deck returned more than 100 %%, and draws the return of each hand\n"
        "against the cards left into FILE.png (default orvandel-deckplay.png).\n"
        "S seeds the deal (default 1): the same seed plays the same game.\n",
        program, kBatches, kMostHands, kMaxBet, kMinBet);
}

// A ratio of sums over batches of whole deck cycles, with its 95 % half-width by batch means.
struct Estimate {
    double value = 0;
    double halfWidth = 0;
};

struct BatchSums {
    double top = 0;    // sum of stake x R
    double bottom = 0; // sum of stakes
};

// The ratio of the sums and, per batch, its linearised deviation (for the variance).
double ratioAndDeviations(const std::vector<BatchSums>& batches, std::vector<double>& deviation) {
    double top = 0, bottom = 0;
    for (const auto& b : batches) {
        top += b.top;
        bottom += b.bottom;
    }
    const double ratio = top / bottom;
    const double meanBottom = bottom / static_cast<double>(batches.size());
    deviation.clear();
    for (const auto& b : batches)
        deviation.push_back((b.top - ratio * b.bottom) / meanBottom);
    return ratio;
}

double halfWidth(const std::vector<double>& deviation) {
    double squares = 0;
    for (double d : deviation)
        squares += d * d;
    const auto n = static_cast<double>(deviation.size());
    return kStudent39 * std::sqrt(squares / (n * (n - 1)));
}

// Whether the file could be written.
bool drawPlot(const std::vector<Hand>& hands, const QString& file, double adviceReturn,
              double constantReturn) {
    constexpr int kWidth = 1000, kHeight = 640;
    constexpr int kLeft = 80, kRight = 30, kTop = 50, kBottom = 60;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    painter.setFont(font);

    // Cards left on x (5 to 52), the return on a log scale on y, between powers of two around
    // the lowest and highest returns met.
    double lowest = 1, highest = 1;
    for (const Hand& hand : hands) {
        lowest = std::min(lowest, hand.deckReturn);
        highest = std::max(highest, hand.deckReturn);
    }
    std::vector<double> levels;
    for (double r = std::exp2(std::floor(std::log2(std::max(lowest, 1.0 / 64))));
         r < highest * 2 && r <= 1024; r *= 2)
        levels.push_back(r);
    const double lowY = std::log(levels.front()), highY = std::log(levels.back());
    const int plotWidth = kWidth - kLeft - kRight, plotHeight = kHeight - kTop - kBottom;
    auto x = [&](double cards) { return kLeft + (cards - 4) / (53 - 4) * plotWidth; };
    auto y = [&](double r) {
        const double l = std::clamp(std::log(r), lowY, highY);
        return kTop + (highY - l) / (highY - lowY) * plotHeight;
    };

    painter.setPen(QColor(220, 220, 220));
    for (double r : levels)
        painter.drawLine(QPointF(kLeft, y(r)), QPointF(kWidth - kRight, y(r)));
    for (int cards = 5; cards <= 52; cards += 5)
        painter.drawLine(QPointF(x(cards), kTop), QPointF(x(cards), kHeight - kBottom));

    // Every hand, jittered a little across its card count so dense columns show their spread.
    painter.setPen(Qt::NoPen);
    std::uint32_t jitter = 1;
    for (const Hand& hand : hands) {
        jitter = jitter * 1664525U + 1013904223U;
        const double dx = (static_cast<double>(jitter >> 8) / (1U << 24) - 0.5) * 0.6;
        painter.setBrush(hand.deckReturn > 1 ? QColor(200, 40, 40, 60) : QColor(40, 70, 200, 60));
        painter.drawEllipse(QPointF(x(hand.cardsLeft + dx), y(hand.deckReturn)), 1.6, 1.6);
    }
    // The mean of each card count.
    std::vector<double> sum(53, 0);
    std::vector<int> count(53, 0);
    for (const Hand& hand : hands) {
        sum[hand.cardsLeft] += hand.deckReturn;
        ++count[hand.cardsLeft];
    }
    painter.setPen(QPen(Qt::black, 2));
    QPointF previous;
    bool first = true;
    for (int cards = 5; cards <= 52; ++cards) {
        if (count[cards] < 5)
            continue;
        const QPointF point(x(cards), y(sum[cards] / count[cards]));
        if (!first)
            painter.drawLine(previous, point);
        previous = point;
        first = false;
    }
    painter.setPen(QPen(QColor(0, 140, 0), 1.5, Qt::DashLine));
    painter.drawLine(QPointF(kLeft, y(1.0)), QPointF(kWidth - kRight, y(1.0)));

    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(kLeft, kTop, plotWidth, plotHeight));
    for (double r : levels)
        painter.drawText(QRectF(0, y(r) - 10, kLeft - 8, 20), Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("%1 %").arg(r * 100));
    for (int cards = 5; cards <= 52; cards += 5)
        painter.drawText(QRectF(x(cards) - 20, kHeight - kBottom + 4, 40, 20), Qt::AlignCenter,
                         QString::number(cards));
    painter.drawText(QRectF(kLeft, kHeight - 28, plotWidth, 20), Qt::AlignCenter,
                     QStringLiteral("Cards left in the deck before the deal"));
    painter.save();
    painter.translate(18, kTop + plotHeight / 2.0);
    painter.rotate(-90);
    painter.drawText(QRectF(-plotHeight / 2.0, -10, plotHeight, 20), Qt::AlignCenter,
                     QStringLiteral("Return of the next hand (log scale)"));
    painter.restore();
    font.setPixelSize(15);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRectF(kLeft, 8, plotWidth, 22), Qt::AlignCenter,
                     QStringLiteral("Return of the next hand against the cards left: %1 hands")
                         .arg(hands.size()));
    font.setPixelSize(13);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(QRectF(kLeft, 28, plotWidth, 20), Qt::AlignCenter,
                     QStringLiteral("red: above 100 %, blue: below; black: mean for the card "
                                    "count; long run %1 % with the stake advice, %2 % at a "
                                    "constant stake")
                         .arg(adviceReturn * 100, 0, 'f', 2)
                         .arg(constantReturn * 100, 0, 'f', 2));
    painter.end();
    return image.save(file, "PNG");
}

} // namespace

int main(int argc, char** argv) {
    const char* program = argc > 0 ? argv[0] : "orvandel-deckplay";
    long long handCount = 20000;
    long long seed = 1;
    std::string plot = "orvandel-deckplay.png";
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0) {
            printUsage(stdout, program);
            return 0;
        } else if (std::strcmp(argv[i], "--hands") == 0 && hasValue) {
            const auto read = readWholeNumber(argv[++i], kBatches, kMostHands);
            if (!read)
                return usageError(program, "--hands needs a whole number from " +
                                               std::to_string(kBatches) + " to " +
                                               std::to_string(kMostHands));
            handCount = *read;
        } else if (std::strcmp(argv[i], "--seed") == 0 && hasValue) {
            const auto read = readWholeNumber(argv[++i], 0, LLONG_MAX);
            if (!read)
                return usageError(program, "--seed needs a whole number");
            seed = *read;
        } else if (std::strcmp(argv[i], "--plot") == 0 && hasValue) {
            plot = argv[++i];
        } else {
            return usageError(program,
                              "unknown or incomplete option \"" + std::string(argv[i]) + "\"",
                              printUsage);
        }
    }
    // Text in the plot needs fonts, but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);

    SimulationRandom random(static_cast<std::uint64_t>(seed));
    NoMessages messages;
    Game game(random, messages);
    game.Load();
    SavedGameRecord record = game.SaveRecord();
    record.Total = 2'000'000'000; // credits never run out, so the game never ends
    game.OpenRecord(record);
    Advisor advisor;
    const PayTable pay = gamePayTable();
    const int threads = toolThreads();

    std::vector<Hand> hands;
    hands.reserve(static_cast<std::size_t>(handCount));
    int cycle = 0;
    for (long long h = 0; h < handCount; ++h) {
        Hand hand;
        const CardSet deck = undealtCards(game.state());
        hand.cardsLeft = std::popcount(deck);
        if (!hands.empty() && hand.cardsLeft > hands.back().cardsLeft)
            ++cycle; // the last draw shuffled
        hand.cycle = cycle;
        hand.deckReturn = deckReturn(deck, pay, {threads, true});
        hand.stake = hand.deckReturn > 1 ? kMaxBet : kMinBet;
        setStake(game, hand.stake);
        const std::int32_t before = game.state().Total - hand.stake;
        playBestHold(game, advisor);
        hand.paid = game.state().Total - before;
        hands.push_back(hand);
        if ((h + 1) % 1000 == 0)
            std::fprintf(stderr, "%lld of %lld hands\n", h + 1, handCount);
    }

    // Batches of whole deck cycles, about equal in hands.
    const int cycles = cycle + 1;
    std::vector<BatchSums> advice(kBatches), constant(kBatches);
    std::vector<int> batchOfCycle(static_cast<std::size_t>(cycles));
    {
        std::vector<int> handsInCycle(static_cast<std::size_t>(cycles), 0);
        for (const Hand& hand : hands)
            ++handsInCycle[static_cast<std::size_t>(hand.cycle)];
        long long seen = 0;
        for (int c = 0; c < cycles; ++c) {
            batchOfCycle[static_cast<std::size_t>(c)] =
                static_cast<int>(std::min<long long>(kBatches - 1, seen * kBatches / handCount));
            seen += handsInCycle[static_cast<std::size_t>(c)];
        }
    }
    double aboveCount = 0, lowest = 1e300, highest = 0, staked = 0, paidAdvice = 0,
           paidConstant = 0;
    for (const Hand& hand : hands) {
        const int b = batchOfCycle[static_cast<std::size_t>(hand.cycle)];
        advice[b].top += hand.stake * hand.deckReturn;
        advice[b].bottom += hand.stake;
        constant[b].top += hand.deckReturn;
        constant[b].bottom += 1;
        aboveCount += hand.deckReturn > 1 ? 1 : 0;
        lowest = std::min(lowest, hand.deckReturn);
        highest = std::max(highest, hand.deckReturn);
        staked += hand.stake;
        paidAdvice += hand.paid;
        // The same hand at the minimum stake pays in proportion (pays are whole multiples).
        paidConstant += static_cast<double>(hand.paid) / hand.stake;
    }
    std::vector<double> adviceDeviation, constantDeviation;
    const double adviceReturn = ratioAndDeviations(advice, adviceDeviation);
    const double constantReturn = ratioAndDeviations(constant, constantDeviation);
    std::vector<double> difference(kBatches);
    for (int b = 0; b < kBatches; ++b)
        difference[b] = adviceDeviation[b] - constantDeviation[b];

    const auto n = static_cast<double>(handCount);
    std::printf("Hands: %lld at the best hold (seed %lld), %d deck cycles from shuffle to "
                "shuffle,\n%d batches of whole cycles for the confidence intervals.\n\n",
                handCount, seed, cycles, kBatches);
    std::printf("Return of the next hand from the cards left (exact for every hand):\n");
    std::printf("  above 100 %%:  %.2f %% of the hands\n", aboveCount / n * 100);
    std::printf("  lowest:       %.2f %%\n  highest:      %.2f %%\n\n", lowest * 100,
                highest * 100);
    std::printf("Long-run return, credits back per credit staked, with 95 %% confidence:\n");
    std::printf("  stake %d above 100 %%, else %d: %8.4f %% +- %.4f\n", kMaxBet, kMinBet,
                adviceReturn * 100, halfWidth(adviceDeviation) * 100);
    std::printf("  constant stake:                 %8.4f %% +- %.4f\n", constantReturn * 100,
                halfWidth(constantDeviation) * 100);
    std::printf("  gain of following the advice:   %+8.4f points +- %.4f\n",
                (adviceReturn - constantReturn) * 100, halfWidth(difference) * 100);
    std::printf("  average stake with the advice:  %.2f credits\n\n", staked / n);
    std::printf("The same hands by their actual payouts (with the luck of the draw):\n");
    std::printf("  stake following the advice: %.2f %%, constant stake: %.2f %%\n\n",
                paidAdvice / staked * 100, paidConstant / n * 100);
    if (!drawPlot(hands, QString::fromStdString(plot), adviceReturn, constantReturn)) {
        std::fprintf(stderr, "%s: could not write the plot to %s\n", program, plot.c_str());
        return 1;
    }
    std::printf("Plot: %s\n", plot.c_str());
    return 0;
}
