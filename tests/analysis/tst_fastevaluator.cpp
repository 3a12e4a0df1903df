/*
 * Checks the fast categorizer against the game's own classifyCards. The first test walks every
 * five-card hand and fails at the first disagreement, printing the cards and both categories. The
 * second gives two hands with their cards out of order.
 */
#include "analysis/FastEvaluator.h"
#include "game/HandEvaluator.h"

#include <QtTest>

using namespace orvandel;

class FastEvaluatorTest : public QObject {
    Q_OBJECT

private slots:
    // The fast categorizer must give the game's own answer for every one of the 2,598,960 hands.
    void agreesWithTheGameOnEveryHand() {
        long hands = 0;
        // Each card must be above the one before, and each loop stops where four, three, two or
        // one higher cards are still needed. So each set of five distinct cards from 1 to 52 comes
        // once, in ascending order.
        for (int a = 1; a <= 48; ++a)
            for (int b = a + 1; b <= 49; ++b)
                for (int c = b + 1; c <= 50; ++c)
                    for (int d = c + 1; d <= 51; ++d)
                        for (int e = d + 1; e <= 52; ++e) {
                            const std::array<int, 5> hand{a, b, c, d, e};
                            const int game = classifyCards(hand);
                            const int fast = fastCategory(hand);
                            if (fast != game)
                                QFAIL(qPrintable(
                                    QStringLiteral("cards %1 %2 %3 %4 %5: game %6, fast %7")
                                        .arg(a)
                                        .arg(b)
                                        .arg(c)
                                        .arg(d)
                                        .arg(e)
                                        .arg(game)
                                        .arg(fast)));
                            ++hands;
                        }
        // The count proves the loops reached every hand once: C(52,5) = 2,598,960.
        QCOMPARE(hands, 2'598'960L);
    }

    // Card order must not matter.
    void orderDoesNotMatter() {
        std::array<int, 5> royal{52, 49, 40, 51, 50};
        QCOMPARE(fastCategory(royal), int(RoyalFlush));
        // Both hands list their cards unsorted, so the result cannot depend on the ascending order
        // the first test always uses.
        std::array<int, 5> wheel{18, 1, 4, 3, 15}; // 5, A, 4, 3, 2 in two suits
        QCOMPARE(fastCategory(wheel), int(Straight));
    }
};

QTEST_APPLESS_MAIN(FastEvaluatorTest)
#include "tst_fastevaluator.moc"
