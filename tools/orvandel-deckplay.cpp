// orvandel-deckplay: the game's return when the stake follows the cards left in the deck.
//
// Plays a long game at the best hold of every hand. Before each deal it computes the exact
// return R of the next hand from the cards left, stakes the maximum when R is above 100 % and
// the minimum otherwise, and counts the hand at R times its stake: the hand's expected payout,
// which leaves out the luck of the draw. The same hands count once more at a constant stake.
//
// With --hold and --stake, or --compare, it plays chosen policies instead: the hold best for this
// hand or best over this hand and the next, and one of four stake rules; two policies are played
// along the same shuffle orders, and the difference of their returns is printed.
//
//   orvandel-deckplay [--hands N] [--seed S] [--plot FILE.png]
//   orvandel-deckplay [--hold hand|deck] [--stake constant|advice|count|window] [...]
//   orvandel-deckplay --compare HOLD:STAKE HOLD:STAKE [...]
#include "analysis/Advisor.h"
#include "analysis/BestPlay.h"
#include "analysis/DeckReturn.h"
#include "analysis/TwoHandValue.h"
#include "game/Game.h"
#include "game/SimulationRandom.h"
#include "tools/DeckPolicy.h"
#include "tools/ToolArguments.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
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
    // Under a chosen policy: R less what the hold played gives up on this hand against the best
    // hold for this hand, both exact for the cards dealt; R itself when the best one is played.
    double value = 0;
    bool offBest = false; // the hold played is worth less on this hand than the best one
};

// One line on standard error, rewritten in place, with the work done, the time it took and the
// time still to go; only when standard error is a terminal.
class Progress {
public:
    explicit Progress(long long total)
        : total_(total), shown_(isatty(fileno(stderr)) != 0), start_(Clock::now()) {}

    void update(long long done) {
        if (!shown_)
            return;
        const auto now = Clock::now();
        if (done < total_ && now - lastShown_ < std::chrono::milliseconds(200))
            return;
        lastShown_ = now;
        const double elapsed = std::chrono::duration<double>(now - start_).count();
        // The hands to come take as long as those done, on average.
        const double left =
            elapsed / static_cast<double>(std::max(done, 1LL)) * static_cast<double>(total_ - done);
        std::fprintf(stderr, "\r%lld of %lld hands, %s elapsed, about %s left\033[K", done, total_,
                     duration(elapsed).c_str(), duration(left).c_str());
        std::fflush(stderr);
    }
    // Takes the line away once the work is done.
    void finish() {
        if (shown_)
            std::fprintf(stderr, "\r\033[K");
    }

private:
    using Clock = std::chrono::steady_clock;

    static std::string duration(double seconds) {
        const auto whole = static_cast<long long>(seconds + 0.5);
        char text[32];
        if (whole >= 3600)
            std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60,
                          whole % 60);
        else
            std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
        return text;
    }

    long long total_;
    bool shown_;
    Clock::time_point start_;
    Clock::time_point lastShown_{};
};

void printUsage(std::FILE* out, const char* program) {
    std::fprintf(
        out,
        "Usage: %s [--hands N] [--seed S] [--plot FILE.png]\n"
        "       %s [--hold HOLD] [--stake STAKE] [--hands N] [--seed S] [--plot FILE.png]\n"
        "       %s --compare HOLD:STAKE HOLD:STAKE [--hands N] [--seed S] [--plot FILE.png]\n"
        "Plays N hands (default 20000, from %d to %lld) at the best hold, computing before\n"
        "each deal the exact return of the next hand from the cards left in the deck,\n"
        "and staking %d when it is above 100 %%, else %d. Prints the long-run return of\n"
        "that play and of a constant stake with 95 %% confidence intervals, the share of\n"
        "hands whose deck returned more than 100 %%, and draws the return of each hand\n"
        "against the cards left into FILE.png (default orvandel-deckplay.png).\n"
        "S seeds the deal (default 1): the same seed plays the same game.\n"
        "\n"
        "With --hold or --stake it plays one policy and prints its long-run return with a\n"
        "95 %% confidence interval; with --compare it plays two, HOLD:STAKE each (as\n"
        "deck:advice), and prints both returns and their difference.\n"
        "HOLD is hand, the best hold for this hand (the default), or deck, the best over\n"
        "this hand and the next, the next staked as advised.\n"
        "STAKE is constant, always %d; advice, %d when the next hand's exact return is\n"
        "above 100 %% (the default); count, %d at 15 to 24 cards left, and at 25 or more when\n"
        "the running count of the cards seen since the shuffle (2 to 9 one point, 10\n"
        "nothing, ace and faces minus two) is +1 or more; window, %d at 15 to 42 cards left;\n"
        "else %d.\n"
        "Each hand counts at its stake times the exact return of its deck, less what its\n"
        "hold gives up on this hand against the best hold for it. Every deal and every draw\n"
        "takes its cards in a shuffle order of its own drawn from S and the hand's number,\n"
        "so two policies meet the same cards while their decks agree. FILE.png, drawn only\n"
        "when --plot is given, shows the first policy's hands.\n",
        program, program, program, kBatches, kMostHands, kMaxBet, kMinBet, kMinBet, kMaxBet,
        kMaxBet, kMaxBet, kMinBet);
}

// Sums over a batch of hands, for a ratio and its 95 % half-width by batch means.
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
bool drawPlot(const std::vector<Hand>& hands, const QString& file, const QString& summary) {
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
                                    "count; ") +
                         summary);
    painter.end();
    return image.save(file, "PNG");
}

// A game whose credits never run out, so it never ends.
void openEndlessGame(Game& game) {
    game.Load();
    SavedGameRecord record = game.SaveRecord();
    record.Total = 2'000'000'000;
    game.OpenRecord(record);
}

// Today's play: the best hold for every hand, the stake following the advice, counted once more
// at a constant stake; the plot is always drawn.
int playAdvice(const char* program, long long handCount, long long seed, const std::string& plot) {
    SimulationRandom random(static_cast<std::uint64_t>(seed));
    NoMessages messages;
    Game game(random, messages);
    openEndlessGame(game);
    Advisor advisor;
    const PayTable pay = gamePayTable();
    const int threads = toolThreads();

    std::vector<Hand> hands;
    hands.reserve(static_cast<std::size_t>(handCount));
    Progress progress(handCount);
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
        progress.update(h + 1);
    }
    progress.finish();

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
    const QString summary = QStringLiteral("long run %1 % with the stake advice, %2 % at a "
                                           "constant stake")
                                .arg(adviceReturn * 100, 0, 'f', 2)
                                .arg(constantReturn * 100, 0, 'f', 2);
    if (!drawPlot(hands, QString::fromStdString(plot), summary)) {
        std::fprintf(stderr, "%s: could not write the plot to %s\n", program, plot.c_str());
        return 1;
    }
    std::printf("Plot: %s\n", plot.c_str());
    return 0;
}

// One policy's game.
struct Player {
    Player(Policy p, std::uint64_t seed) : policy(p), random(seed), game(random, messages) {
        random.watch(game.state());
        openEndlessGame(game);
    }
    Policy policy;
    HandOrderRandom random;
    NoMessages messages;
    Game game;
    std::vector<Hand> hands;
};

// Plays the hand numbered `index` of a policy from `deck`, whose exact return is `R`.
Hand playHand(Player& player, long long index, CardSet deck, double R, const PayTable& pay,
              int threads) {
    Hand hand;
    hand.cardsLeft = std::popcount(deck);
    hand.deckReturn = R;
    hand.stake = stakeFor(player.policy.stake, deck, R);
    Game& game = player.game;
    setStake(game, hand.stake);
    const std::int32_t before = game.state().Total - hand.stake;
    player.random.startDeal(index);
    game.Deal();
    std::array<int, 5> cards{};
    for (int i = 0; i < kHandSize; ++i)
        cards[i] = game.state().Card[i];
    std::array<HoldValue, kHoldCount> holds;
    std::size_t kept = 0;
    if (player.policy.hold == HoldRule::Hand) {
        holds = analyseHolds(cards, drawableCards(game.state()), pay);
    } else {
        const TwoHandAdvice advice =
            adviseTwoHands(cards, deck, hand.stake, pay, TwoHandOptions{threads});
        holds = advice.holds;
        kept = static_cast<std::size_t>(advice.bestForDeck);
    }
    hand.offBest = worthLess(holds[kept], holds[0]);
    hand.value = R - (holds[0].expected - holds[kept].expected);
    for (int i = 0; i < kHandSize; ++i) {
        if ((holds[kept].mask >> i) & 1U)
            game.CardClick(i + 1);
    }
    player.random.startDraw(index);
    game.Deal();
    hand.paid = game.state().Total - before;
    return hand;
}

// The chosen policies played along the same shuffle orders, with their returns and, for two,
// the difference.
int playPolicies(const char* program, const std::vector<Policy>& policies, long long handCount,
                 long long seed, const std::optional<std::string>& plot) {
    const PayTable pay = gamePayTable();
    const int threads = toolThreads();
    std::vector<std::unique_ptr<Player>> players;
    for (const Policy& policy : policies) {
        players.push_back(std::make_unique<Player>(policy, static_cast<std::uint64_t>(seed)));
        players.back()->hands.reserve(static_cast<std::size_t>(handCount));
    }

    Progress progress(handCount);
    long long apart = 0; // hands before which the decks of the first two policies differ
    for (long long h = 0; h < handCount; ++h) {
        CardSet firstDeck = 0;
        double firstReturn = 0;
        for (std::size_t p = 0; p < players.size(); ++p) {
            Player& player = *players[p];
            const CardSet deck = undealtCards(player.game.state());
            const bool same = p > 0 && deck == firstDeck;
            const double R = same ? firstReturn : deckReturn(deck, pay, {threads, true});
            if (p == 0) {
                firstDeck = deck;
                firstReturn = R;
            } else if (!same) {
                ++apart;
            }
            player.hands.push_back(playHand(player, h, deck, R, pay, threads));
        }
        progress.update(h + 1);
    }
    progress.finish();

    // Batches of consecutive hands, the same for every policy.
    std::vector<std::vector<double>> deviations;
    std::vector<double> returns;
    const auto n = static_cast<double>(handCount);
    std::printf("Hands: %lld for each policy (seed %lld), %d batches of consecutive hands for the "
                "confidence\nintervals. Every deal and draw takes its cards in a shuffle order "
                "drawn from the seed\nand the hand's number, so the policies meet the same cards "
                "while their decks agree.\nEach hand counts at its stake times the exact return "
                "of its deck, less what its hold\ngives up on this hand against the best hold for "
                "it.\n",
                handCount, seed, kBatches);
    for (const auto& player : players) {
        std::vector<BatchSums> batches(kBatches);
        double staked = 0, paid = 0, offBest = 0;
        for (long long h = 0; h < handCount; ++h) {
            const Hand& hand = player->hands[static_cast<std::size_t>(h)];
            BatchSums& batch = batches[static_cast<std::size_t>(h * kBatches / handCount)];
            batch.top += hand.stake * hand.value;
            batch.bottom += hand.stake;
            staked += hand.stake;
            paid += hand.paid;
            offBest += hand.offBest ? 1 : 0;
        }
        deviations.emplace_back();
        returns.push_back(ratioAndDeviations(batches, deviations.back()));
        const Policy& policy = player->policy;
        std::printf("\n%s: %s; stake %s.\n", policyName(policy).c_str(),
                    policy.hold == HoldRule::Hand ? "the best hold for this hand"
                                                  : "the best hold over this hand and the next",
                    stakeRuleText(policy.stake).c_str());
        std::printf("  long-run return:  %8.4f %% +- %.4f (95 %%)\n", returns.back() * 100,
                    halfWidth(deviations.back()) * 100);
        std::printf("  average stake:    %.2f credits\n", staked / n);
        std::printf("  holds worth less on their hand than its best: %.2f %% of the hands\n",
                    offBest / n * 100);
        std::printf("  by actual payouts (with the luck of the draw): %.2f %%\n",
                    paid / staked * 100);
    }
    if (players.size() == 2) {
        std::vector<double> difference(kBatches);
        for (int b = 0; b < kBatches; ++b)
            difference[b] = deviations[1][b] - deviations[0][b];
        std::printf("\n%s less %s: %+.4f points +- %.4f (95 %%)\n",
                    policyName(players[1]->policy).c_str(), policyName(players[0]->policy).c_str(),
                    (returns[1] - returns[0]) * 100, halfWidth(difference) * 100);
        std::printf("The two decks differed before %.2f %% of the hands.\n", apart / n * 100);
    }
    if (plot) {
        const QString summary = QStringLiteral("long run %1 % with %2")
                                    .arg(returns.front() * 100, 0, 'f', 2)
                                    .arg(QString::fromStdString(policyName(policies.front())));
        if (!drawPlot(players.front()->hands, QString::fromStdString(*plot), summary)) {
            std::fprintf(stderr, "%s: could not write the plot to %s\n", program, plot->c_str());
            return 1;
        }
        std::printf("\nPlot: %s\n", plot->c_str());
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const char* program = argc > 0 ? argv[0] : "orvandel-deckplay";
    long long handCount = 20000;
    long long seed = 1;
    std::optional<std::string> plot;
    std::optional<HoldRule> hold;
    std::optional<StakeRule> stake;
    std::vector<Policy> compared;
    const std::string notPolicy = "\" is not a policy: HOLD:STAKE, HOLD hand or deck, STAKE "
                                  "constant, advice, count or window";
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
        } else if (std::strcmp(argv[i], "--hold") == 0 && hasValue) {
            hold = holdRuleNamed(argv[++i]);
            if (!hold)
                return usageError(program, "--hold needs hand or deck");
        } else if (std::strcmp(argv[i], "--stake") == 0 && hasValue) {
            stake = stakeRuleNamed(argv[++i]);
            if (!stake)
                return usageError(program, "--stake needs constant, advice, count or window");
        } else if (std::strcmp(argv[i], "--compare") == 0 && i + 2 < argc && compared.empty()) {
            for (int k = 0; k < 2; ++k) {
                const auto policy = policyNamed(argv[++i]);
                if (!policy)
                    return usageError(program, "\"" + std::string(argv[i]) + notPolicy);
                compared.push_back(*policy);
            }
        } else {
            return usageError(program,
                              "unknown or incomplete option \"" + std::string(argv[i]) + "\"",
                              printUsage);
        }
    }
    if (!compared.empty() && (hold || stake))
        return usageError(program, "give --compare, or --hold and --stake, not both", printUsage);

    // Text in the plot needs fonts, but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);

    if (hold || stake)
        compared.push_back(
            Policy{hold.value_or(HoldRule::Hand), stake.value_or(StakeRule::Advice)});
    if (compared.empty())
        return playAdvice(program, handCount, seed, plot.value_or("orvandel-deckplay.png"));
    return playPolicies(program, compared, handCount, seed, plot);
}
