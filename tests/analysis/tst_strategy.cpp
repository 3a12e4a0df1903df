// The strategy list: its rows' example and counter-example hands; its figures over all deals
// against a reference worked out apart from the game's code, as orvandel-strategy prints them and
// against the list played on a random sample of deals; the help page that shows the list.
#include "analysis/HoldAnalysis.h"
#include "analysis/PayTableReturn.h"
#include "analysis/Strategy.h"
#include "tests/support/ToolRun.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

using namespace orvandel;

namespace {

// The hold of `mask` among the analysed holds.
const HoldValue& holdOf(const std::array<HoldValue, kHoldCount>& holds, unsigned mask) {
    return *std::find_if(holds.begin(), holds.end(),
                         [mask](const HoldValue& h) { return h.mask == mask; });
}

QString percent(double value) {
    return QString::number(value * 100, 'f', 4) + QStringLiteral(" %");
}

QString cardsText(const std::array<int, 5>& hand, unsigned mask) {
    QStringList cards;
    for (int i = 0; i < 5; ++i) {
        if ((mask >> i) & 1U)
            cards << QString::fromStdString(cardText(hand[i]));
    }
    return cards.join(QLatin1Char(' '));
}

// Empty when the list's hold of `hand` is worth as much as the best hold, counted over the 47
// cards left in the deck; otherwise both holds and their values.
QString listHoldShortOfBest(const std::array<int, 5>& hand, const StrategyChoice& choice) {
    CardSet deck = kFullDeck;
    for (int card : hand)
        deck &= ~cardBit(card);
    const auto holds = analyseHolds(hand, deck, gamePayTable());
    const HoldValue& list = holdOf(holds, choice.mask);
    if (!worthLess(list, holds[0]))
        return {};
    return QStringLiteral("%1: row %2 holds %3 (%4), best %5 (%6)")
        .arg(cardsText(hand, 31))
        .arg(choice.row + 1)
        .arg(cardsText(hand, choice.mask))
        .arg(list.expected)
        .arg(cardsText(hand, holds[0].mask))
        .arg(holds[0].expected);
}

// The list's figures over all 2,598,960 deals, from scripts/strategy-reference.cpp: a program
// that shares no code with the game and is not built with it. It scores every five-card hand,
// counts each hold's pay over every draw exactly (by inclusion and exclusion over the discards),
// and plays the list row by row as the help page words it. Run once by hand:
//   g++ -O2 -std=c++20 scripts/strategy-reference.cpp -o /tmp/ref && /tmp/ref
// It printed: list return 0.968053930101, perfect return 0.968070134172, 8772 deals below the
// best (with row 8 read without its exclusion: 0.968029635177 and 11,940 deals).
constexpr double kReferenceListReturn = 0.968053930101;
constexpr double kReferencePerfectReturn = 0.968070134172;
constexpr int kReferenceDealsBelowBest = 8772;
constexpr double kDeals = 2'598'960;

} // namespace

class StrategyTest : public QObject {
    Q_OBJECT

    PayTableReturn values_;
    QString toolOutput_;
    // The tool's figures, as fractions (NaN where it printed none).
    double strategyReturn_ = 0;
    double perfectReturn_ = 0;
    double missedShare_ = 0;

    double figure(const QString& label) {
        const QRegularExpression line(QRegularExpression::escape(label) +
                                      QStringLiteral(": (\\d+\\.\\d{4}) %\n"));
        const auto match = line.match(toolOutput_);
        if (!match.hasMatch())
            return std::nan("");
        return match.captured(1).toDouble() / 100;
    }

private slots:
    // The tool plays the list over every deal once; the tests below check what it prints.
    void initTestCase() {
        const auto run =
            orvandel::test::runTool(QStringLiteral(ORVANDEL_STRATEGY_TOOL), {}, 300'000);
        QVERIFY(run.endedNormally);
        QCOMPARE(run.exitCode, 0);
        toolOutput_ = run.out;
        strategyReturn_ = figure(QStringLiteral("Strategy return"));
        perfectReturn_ = figure(QStringLiteral("Perfect play"));
        missedShare_ = figure(QStringLiteral("Deals where the list's hold is not the best"));
        QVERIFY2(!std::isnan(strategyReturn_ + perfectReturn_ + missedShare_),
                 qPrintable(toolOutput_));
    }

    // Each row's example is decided by that row at the best hold. Its counter-example, a hand on
    // the edge of the previous row's words, is not taken by the previous row, and the list holds
    // it at the best hold too: where a row's words and the code part, one of the two shows it.
    void exampleAndCounterExampleAreHeldAtTheBest_data() {
        QTest::addColumn<int>("row");
        const auto& rows = strategyRows();
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            QTest::newRow(std::string(rows[r].hand).c_str()) << r;
    }
    void exampleAndCounterExampleAreHeldAtTheBest() {
        QFETCH(int, row);
        const StrategyRow& r = strategyRows()[row];
        const StrategyChoice choice = strategyHold(r.example);
        QCOMPARE(choice.row, row);
        const QString exampleShort = listHoldShortOfBest(r.example, choice);
        QVERIFY2(exampleShort.isEmpty(), qPrintable(exampleShort));
        if (row == 0)
            return;
        const StrategyChoice counter = strategyHold(r.counterExample);
        QVERIFY2(
            counter.row != row - 1,
            qPrintable(
                QStringLiteral("row %1 takes %2").arg(row).arg(cardsText(r.counterExample, 31))));
        const QString counterShort = listHoldShortOfBest(r.counterExample, counter);
        QVERIFY2(counterShort.isEmpty(), qPrintable(counterShort));
    }

    // The list played over every deal returns what the reference counted, to the last digit it
    // printed, and plays as many deals below the best; the tool prints the same figures.
    void figuresMatchTheReference() {
        const StrategyFigures figures = playStrategy(strategyRows(), values_, gamePayTable(), 2, 0);
        QVERIFY2(std::abs(figures.strategyReturn - kReferenceListReturn) < 1e-12,
                 qPrintable(QString::number(figures.strategyReturn, 'f', 12)));
        QVERIFY2(std::abs(figures.perfectReturn - kReferencePerfectReturn) < 1e-12,
                 qPrintable(QString::number(figures.perfectReturn, 'f', 12)));
        QCOMPARE(std::llround(figures.missedShare * kDeals), kReferenceDealsBelowBest);
        QCOMPARE(percent(strategyReturn_), percent(kReferenceListReturn));
        QCOMPARE(percent(perfectReturn_), percent(kReferencePerfectReturn));
        QCOMPARE(percent(missedShare_), percent(kReferenceDealsBelowBest / kDeals));
    }

    // The tool's figures over all deals agree with the list played on 20,000 random deals, within
    // four standard errors (the tool's rounding is far smaller). The cost per deal (best value
    // less the list's) varies far less than the pay, so it checks the strategy return closely.
    void returnAgreesWithRandomDeals() {
        constexpr int kSample = 20'000;
        std::mt19937_64 random(20241213);
        std::array<int, kDeckSize> deck;
        std::iota(deck.begin(), deck.end(), 1);
        double value = 0, valueSquares = 0, cost = 0, costSquares = 0, missed = 0;
        for (int n = 0; n < kSample; ++n) {
            std::array<int, 5> hand;
            for (int i = 0; i < 5; ++i) {
                std::uniform_int_distribution<int> pick(i, kDeckSize - 1);
                std::swap(deck[i], deck[pick(random)]);
                hand[i] = deck[i];
            }
            const auto holds = values_.analyseHolds(hand, gamePayTable());
            const double list = holdOf(holds, strategyHold(hand).mask).expected;
            const double loss = holds[0].expected - list;
            value += list;
            valueSquares += list * list;
            cost += loss;
            costSquares += loss * loss;
            missed += loss > 1e-9 ? 1 : 0;
        }
        const auto within = [](double mean, double squares, double expected, const char* what) {
            const double m = mean / kSample;
            const double error = std::sqrt((squares / kSample - m * m) / kSample);
            QVERIFY2(std::abs(m - expected) <= 4 * error,
                     qPrintable(QStringLiteral("%1: sample %2, all deals %3, standard error %4")
                                    .arg(what)
                                    .arg(m, 0, 'f', 6)
                                    .arg(expected, 0, 'f', 6)
                                    .arg(error, 0, 'f', 6)));
        };
        within(value, valueSquares, strategyReturn_, "return");
        within(cost, costSquares, perfectReturn_ - strategyReturn_, "cost");
        within(missed, missed, missedShare_, "deals below the best");
    }

    void toolListsTheTenCostliestDeals() {
        static const QRegularExpression deal(
            QStringLiteral("\\n *(\\d+)\\. .*: row \\d+ holds .*, best .*, costs (\\d+\\.\\d+);"));
        QList<double> costs;
        for (auto it = deal.globalMatch(toolOutput_); it.hasNext();) {
            const auto match = it.next();
            QCOMPARE(match.captured(1).toInt(), costs.size() + 1);
            costs << match.captured(2).toDouble();
        }
        QCOMPARE(costs.size(), 10);
        QVERIFY(std::is_sorted(costs.rbegin(), costs.rend()));
        QVERIFY(costs.last() > 0);
    }

    // The page's table is the list, row by row, with each example's held cards in bold, and the
    // page shows both returns.
    // An argument the tool does not know is named on standard error, and nothing is played.
    void toolRefusesAnUnknownArgument() {
        const auto run = orvandel::test::runTool(QStringLiteral(ORVANDEL_STRATEGY_TOOL),
                                                 {QStringLiteral("--fast")}, 30'000);
        QVERIFY(run.endedNormally);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.contains(QStringLiteral("the one argument it takes is --derive")),
                 qPrintable(run.err));
    }

    void pageShowsTheList() {
        QFile file(QStringLiteral(ORVANDEL_STRATEGY_PAGE));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(file.readAll());
        static const QRegularExpression rowPattern(
            QStringLiteral("<tr[^>]*><td>(\\d+)</td><td>([^<]*)</td><td>([^<]*)</td><td "
                           "class=\"hand\">(.*)</td></tr>"));
        static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
        static const QRegularExpression bold(QStringLiteral("<b>(.*?)</b>"));
        const auto& rows = strategyRows();
        int r = 0;
        for (auto it = rowPattern.globalMatch(page); it.hasNext(); ++r) {
            const auto match = it.next();
            QVERIFY2(r < static_cast<int>(rows.size()), "more rows on the page than in the list");
            const StrategyRow& row = rows[r];
            QCOMPARE(match.captured(1).toInt(), r + 1);
            QCOMPARE(match.captured(2), QString::fromUtf8(row.hand.data(), row.hand.size()));
            QCOMPARE(match.captured(3), QString::fromUtf8(row.hold.data(), row.hold.size()));
            const QString cells = match.captured(4);
            QCOMPARE(QString(cells).remove(tag), cardsText(row.example, 31));
            QStringList held;
            for (auto b = bold.globalMatch(cells); b.hasNext();)
                held << b.next().captured(1).remove(tag);
            QCOMPARE(held.join(QLatin1Char(' ')),
                     cardsText(row.example, strategyHold(row.example).mask));
        }
        QCOMPARE(r, static_cast<int>(rows.size()));
        QVERIFY(page.contains(percent(strategyReturn_)));
        QVERIFY(page.contains(percent(perfectReturn_)));
    }
};

QTEST_GUILESS_MAIN(StrategyTest)
#include "tst_strategy.moc"
