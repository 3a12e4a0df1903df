/*
 * Checks the five-card classifier against chosen hands of each category, the sorted text lists
 * that classifyHand fills in, and a count over every possible five-card hand. Cards are numbered 1
 * to 52 in four runs of thirteen, so a card is its suit offset plus its rank, with 1 the ace and
 * 13 the king. classifyCards returns the category number that the data rows list.
 */
#include "game/Cards.h"
#include "game/HandEvaluator.h"

#include <QtTest>

using namespace orvandel;

namespace {
// Adding a rank gives the card number: H + 1 = 40 is the ace of hearts, and S + 13 = 13 is the
// king of spades.
constexpr int S = 0, D = 13, C = 26, H = 39; // suit offsets of the card numbers
} // namespace

class HandEvaluatorTest : public QObject {
    Q_OBJECT

private slots:
    // Categories as the rows use them: 0 no paying hand, which includes pairs below jacks, then 1
    // jacks or better, 2 two pair, 3 three of a kind, 4 straight, 5 flush, 6 full house, 7 four of
    // a kind, 8 straight flush and 9 royal flush.
    void category_data() {
        QTest::addColumn<QList<int>>("cards");
        QTest::addColumn<int>("category");

        QTest::newRow("pair of tens") << QList<int>{S + 10, H + 10, C + 2, D + 5, S + 7} << 0;
        QTest::newRow("pair of twos") << QList<int>{S + 2, D + 2, C + 9, H + 13, S + 11} << 0;
        QTest::newRow("pair of jacks") << QList<int>{S + 11, H + 11, C + 2, D + 5, S + 7} << 1;
        QTest::newRow("pair of queens") << QList<int>{D + 12, C + 12, C + 2, D + 5, S + 7} << 1;
        QTest::newRow("pair of kings") << QList<int>{D + 13, H + 13, C + 2, D + 5, S + 7} << 1;
        QTest::newRow("pair of aces") << QList<int>{S + 1, H + 1, C + 2, D + 5, S + 7} << 1;
        QTest::newRow("two jacks two threes")
            << QList<int>{S + 11, H + 11, C + 3, D + 3, S + 7} << 2;
        QTest::newRow("two pair low") << QList<int>{S + 2, H + 2, C + 3, D + 3, S + 7} << 2;
        QTest::newRow("three jacks") << QList<int>{S + 11, H + 11, C + 11, D + 3, S + 7} << 3;
        QTest::newRow("three twos") << QList<int>{S + 2, H + 2, C + 2, D + 3, S + 7} << 3;
        QTest::newRow("ace-low straight") << QList<int>{S + 1, H + 2, C + 3, D + 4, S + 5} << 4;
        QTest::newRow("ten to ace straight")
            << QList<int>{S + 10, H + 11, C + 12, D + 13, S + 1} << 4;
        // A straight does not wrap past the king. The ace counts low only in A-2-3-4-5 and high
        // only in 10-J-Q-K-A.
        QTest::newRow("wrap-around is nothing")
            << QList<int>{S + 11, H + 12, C + 13, D + 1, S + 2} << 0;
        QTest::newRow("king to four is nothing")
            << QList<int>{S + 13, H + 1, C + 2, D + 3, S + 4} << 0;
        QTest::newRow("flush 1 5 8 11 13") << QList<int>{1, 5, 8, 11, 13} << 5;
        // 13 is the last spade and 14 the first diamond, so these are four spades and a diamond
        // and make no flush.
        QTest::newRow("cards 13 and 14 are no flush") << QList<int>{9, 11, 12, 13, 14} << 0;
        QTest::newRow("heart flush") << QList<int>{H + 2, H + 4, H + 6, H + 8, H + 13} << 5;
        QTest::newRow("kings full of fives")
            << QList<int>{S + 13, H + 13, C + 13, D + 5, S + 5} << 6;
        QTest::newRow("twos full of aces") << QList<int>{S + 2, H + 2, C + 2, D + 1, S + 1} << 6;
        QTest::newRow("four aces and a king")
            << QList<int>{S + 1, H + 1, C + 1, D + 1, S + 13} << 7;
        QTest::newRow("four kings and a two")
            << QList<int>{S + 13, H + 13, C + 13, D + 13, S + 2} << 7;
        QTest::newRow("ace-to-five straight flush")
            << QList<int>{D + 1, D + 2, D + 3, D + 4, D + 5} << 8;
        QTest::newRow("nine-high straight flush")
            << QList<int>{C + 5, C + 6, C + 7, C + 8, C + 9} << 8;
        QTest::newRow("royal flush") << QList<int>{H + 10, H + 11, H + 12, H + 13, H + 1} << 9;
        QTest::newRow("royal flush in spades") << QList<int>{1, 10, 11, 12, 13} << 9;
    }
    void category() {
        QFETCH(QList<int>, cards);
        QFETCH(int, category);
        // The list is unpacked into the five separate cards that classifyCards takes.
        QCOMPARE(classifyCards({cards[0], cards[1], cards[2], cards[3], cards[4]}), category);
    }

    void rankListAndStraightMark() {
        SortedTextList ranks;
        SortedTextList flush;
        // Both lists get the same two-digit card texts. The flush list keeps card numbers, so its
        // sorted order is 07, 13, 23, 40, 52.
        for (int card : {40, 7, 23, 52, 13}) {
            ranks.insert(twoDigitText(card));
            flush.insert(twoDigitText(card));
        }
        QCOMPARE(flush.text(0), std::string("07"));
        QCOMPARE(flush.text(1), std::string("13"));
        const Evaluation e = classifyHand(ranks, flush);
        // 40 is the ace of hearts: rank text "01"; 23 the ten of diamonds; 52 the king of hearts.
        QCOMPARE(ranks.text(0), std::string("01"));
        // The sorted ranks are ace, seven, ten, king and king. The two kings make a
        // jacks-or-better pair, category 1, and there is no straight.
        const std::array<std::int16_t, 5> expected{1, 7, 10, 13, 13};
        QCOMPARE(e.handRanks, expected);
        QCOMPARE(e.straightFound, 0);
        QCOMPARE(e.winningHand, 1);

        SortedTextList r2, f2;
        // Cards 2, 16, 30, 44 and 6 are ranks 2 to 6 spread over four suits: a straight, category
        // 4, which also sets straightFound.
        for (int card : {2, 16, 30, 44, 6}) {
            r2.insert(twoDigitText(card));
            f2.insert(twoDigitText(card));
        }
        const Evaluation s = classifyHand(r2, f2);
        QCOMPARE(s.winningHand, 4);
        QCOMPARE(s.straightFound, 1);
    }

    // Every five-card hand, counted per category against the published numbers.
    void allHandsMatchPublishedCounts() {
        std::array<long, kCategoryCount> counts{};
        // Strictly rising indices visit each of the C(52,5) = 2,598,960 hands exactly once.
        for (int a = 1; a <= 48; ++a)
            for (int b = a + 1; b <= 49; ++b)
                for (int c = b + 1; c <= 50; ++c)
                    for (int d = c + 1; d <= 51; ++d)
                        for (int e = d + 1; e <= 52; ++e)
                            ++counts[classifyCards({a, b, c, d, e})];
        // The counts add up to 2,598,960. The first one joins high cards and low pairs (1,302,540
        // + 760,320). Straights leave out straight flushes, and straight flushes leave out the
        // four royal flushes.
        const std::array<long, kCategoryCount> published{
            2'062'860, 337'920, 123'552, 54'912, 10'200, 5'108, 3'744, 624, 36, 4};
        for (int category = 0; category < kCategoryCount; ++category)
            QCOMPARE(counts[category], published[category]);
    }
};

// No application object is made, because the classifier needs no widgets.
QTEST_APPLESS_MAIN(HandEvaluatorTest)
#include "tst_handevaluator.moc"
