// The review's stake rule and its totals, on hands whose holds are made up for the purpose.
#include "analysis/GameReview.h"
#include "game/Game.h"

#include <QtTest>

using namespace orvandel;

namespace {

// 32 holds, best first: the best (mask 0x03) returns 1.5 of the stake, every other one 0.5.
std::array<HoldValue, kHoldCount> holds() {
    std::array<HoldValue, kHoldCount> all{};
    all[0].mask = 0x03;
    unsigned mask = 0;
    for (int i = 1; i < kHoldCount; ++i, ++mask) {
        if (mask == 0x03)
            ++mask;
        all[i].mask = mask;
    }
    for (HoldValue& hold : all) {
        hold.drawCount = 2;
        hold.paySum = hold.mask == 0x03 ? 3 : 1;
        hold.expected = hold.paySum / 2;
    }
    return all;
}

GameState stateAt(int stake) {
    GameState state;
    state.Bet = stake;
    state.Card = {1, 2, 3, 4, 5};
    return state;
}

} // namespace

class GameReviewTest : public QObject {
    Q_OBJECT

private slots:
    // The maximum stake only when the hand returns more than the stake.
    void advisedStake_data() {
        QTest::addColumn<double>("deckReturn");
        QTest::addColumn<int>("stake");
        QTest::newRow("poor deck") << 0.5 << 5;
        QTest::newRow("just below 100 %") << 0.9999 << 5;
        QTest::newRow("exactly 100 %") << 1.0 << 5;
        QTest::newRow("just above 100 %") << 1.0001 << 100;
        QTest::newRow("rich deck") << 7.46 << 100;
    }
    void advisedStake() {
        QFETCH(double, deckReturn);
        QFETCH(int, stake);
        QCOMPARE(orvandel::advisedStake(deckReturn), stake);
    }

    void stakeAgainstTheAdvice_data() {
        QTest::addColumn<double>("deckReturn"); // 0: not known at the deal
        QTest::addColumn<int>("stake");
        QTest::addColumn<bool>("followed");
        QTest::addColumn<double>("cost");

        QTest::newRow("rich deck, maximum stake") << 1.10 << 100 << true << 0.0;
        QTest::newRow("rich deck, minimum stake") << 1.10 << 5 << false << 9.5;
        QTest::newRow("rich deck, stake between") << 1.10 << 50 << false << 5.0;
        QTest::newRow("poor deck, minimum stake") << 0.90 << 5 << true << 0.0;
        QTest::newRow("poor deck, maximum stake") << 0.90 << 100 << false << 9.5;
        QTest::newRow("return not known") << 0.0 << 100 << true << 0.0;
        // At exactly 100 % a stake neither wins nor loses on average: the minimum is advised.
        QTest::newRow("even deck, minimum stake") << 1.0 << 5 << true << 0.0;
        QTest::newRow("even deck, maximum stake") << 1.0 << 100 << false << 0.0;
        QTest::newRow("just above even, minimum stake") << 1.0001 << 5 << false << 0.0095;
        QTest::newRow("just below even, maximum stake") << 0.9999 << 100 << false << 0.0095;
    }
    void stakeAgainstTheAdvice() {
        QFETCH(double, deckReturn);
        QFETCH(int, stake);
        QFETCH(bool, followed);
        QFETCH(double, cost);

        GameReview review;
        review.dealt(stateAt(stake),
                     deckReturn > 0 ? std::optional<double>(deckReturn) : std::nullopt);
        review.drawn(holds(), 0x03);
        QCOMPARE(review.hands().size(), std::size_t{1});
        QCOMPARE(review.hands()[0].followedAdvice, followed);
        QVERIFY(std::abs(review.hands()[0].stakeCost - cost) < 1e-9);
        QCOMPARE(review.totals().stakesAgainst, followed ? 0 : 1);
        QVERIFY(std::abs(review.totals().stakeCost - cost) < 1e-9);
    }

    void holdsAndTotals() {
        GameReview review;
        review.drawn(holds(), 0x03); // a hand dealt before the review began is not reviewed
        QCOMPARE(review.hands().size(), std::size_t{0});

        review.dealt(stateAt(10), std::nullopt);
        review.drawn(holds(), 0x01); // worth 0.5 against 1.5: 10 credits at a stake of 10
        review.dealt(stateAt(20), std::nullopt);
        review.drawn(holds(), 0x03);
        review.dealt(stateAt(5), std::nullopt);
        review.drawn(holds(), 0x1f); // 5 credits
        QCOMPARE(review.hands()[2].number, 3);
        QCOMPARE(review.hands()[0].holdCost, 10.0);
        QCOMPARE(review.hands()[1].holdCost, 0.0);
        const ReviewTotals totals = review.totals();
        QCOMPARE(totals.hands, 3);
        QCOMPARE(totals.costlyHolds, 2);
        QCOMPARE(totals.holdCost, 15.0);

        review.clear();
        QCOMPARE(review.totals().hands, 0);
    }
};

QTEST_APPLESS_MAIN(GameReviewTest)
#include "tst_gamereview.moc"
