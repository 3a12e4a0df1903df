/*
 * Checks the whole-deck return tables of PayTableReturn against published figures for two common
 * pay tables, and against the per-hand hold analysis on random deals. One PayTableReturn is built
 * in initTestCase and shared by every test through tables_. compute yields ReturnFigures: the
 * expected return, each category's chance and the hit frequency. analyseHolds lists every hold of
 * a dealt hand, and each hold is compared field by field with the free analyseHolds.
 */
#include "analysis/HoldAnalysis.h"
#include "analysis/PayTableReturn.h"

#include <QtTest>
#include <memory>
#include <random>

using namespace orvandel;

namespace {
// Entries follow the category order, from a losing hand up to a royal flush, so the flush and full
// house entries (6 and 9 here, 5 and 8 below) give each table its name.
const PayTable kNineSix{0, 1, 2, 3, 4, 6, 9, 25, 50, 800};
const PayTable kEightFive{0, 1, 2, 3, 4, 5, 8, 25, 50, 800};
} // namespace

// Needed so that a PayTable can serve as a QTest data column.
Q_DECLARE_METATYPE(orvandel::PayTable)

class PayTableReturnTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase before every other slot, so tables_ exists before any test uses
    // it.
    void initTestCase() { tables_ = std::make_unique<PayTableReturn>(); }

    // Published returns of the common tables under the best play.
    void returnOfPublishedTables_data() {
        QTest::addColumn<PayTable>("pay");
        QTest::addColumn<int>("threads");
        QTest::addColumn<QString>("percent");
        QTest::newRow("9/6 with 800 for a royal, two threads") << kNineSix << 2 << "99.5439";
        QTest::newRow("8/5 with 800 for a royal, one thread") << kEightFive << 1 << "97.2984";
    }
    void returnOfPublishedTables() {
        QFETCH(PayTable, pay);
        QFETCH(int, threads);
        QFETCH(QString, percent);
        const ReturnFigures figures = tables_->compute(pay, threads);
        // Compared as text at four decimals, so the published rounding decides the outcome; for
        // example, an expected return of 0.9954390 becomes "99.5439".
        QCOMPARE(QString::number(figures.expected * 100, 'f', 4), percent);
    }

    // The published chance of each final hand for 9/6, to six decimals, and the hit frequency.
    void finalHandsOfNineSix() {
        const ReturnFigures figures = tables_->compute(kNineSix, 1);
        const std::array<QString, kCategoryCount> published{
            "0.545435", "0.214585", "0.129279", "0.074449", "0.011229",
            "0.011015", "0.011512", "0.002363", "0.000109", "0.000025"};
        // categoryChance is indexed like the pay table, so the first published figure is the
        // chance of a losing hand.
        for (int c = 0; c < kCategoryCount; ++c)
            QCOMPARE(QString::number(figures.categoryChance[c], 'f', 6), published[c]);
        // This is one less the losing-hand chance: 1 − 0.545435 = 0.454565.
        QCOMPARE(QString::number(figures.hitFrequency, 'f', 6), QString("0.454565"));
    }

    // The whole-deck tables and the per-hand analysis are two independent ways to the same
    // numbers: every hold of many dealt hands must agree, count for count, in the same order.
    void tablesAgreeWithThePerHandAnalysis() {
        // The fixed seed deals the same 400 hands on every run.
        std::mt19937 random(2024);
        for (int round = 0; round < 400; ++round) {
            std::array<int, kDeckSize> deck{};
            for (int i = 0; i < kDeckSize; ++i)
                deck[i] = i + 1;
            std::shuffle(deck.begin(), deck.end(), random);
            const std::array<int, 5> hand{deck[0], deck[1], deck[2], deck[3], deck[4]};
            // The per-hand analysis draws only from the 47 cards not dealt.
            CardSet drawable = kFullDeck;
            for (int card : hand)
                drawable &= ~cardBit(card);
            // Alternates the 9/6 table with the game's own table.
            const PayTable& pay = round % 2 == 0 ? kNineSix : gamePayTable();
            const auto fromTables = tables_->analyseHolds(hand, pay);
            const auto perHand = analyseHolds(hand, drawable, pay);
            for (int i = 0; i < kHoldCount; ++i) {
                QCOMPARE(fromTables[i].mask, perHand[i].mask);
                QCOMPARE(fromTables[i].drawCount, perHand[i].drawCount);
                QVERIFY(fromTables[i].categoryCount == perHand[i].categoryCount);
            }
        }
    }

private:
    std::unique_ptr<PayTableReturn> tables_;
};

QTEST_APPLESS_MAIN(PayTableReturnTest)
#include "tst_paytablereturn.moc"
