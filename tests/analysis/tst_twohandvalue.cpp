// A hold valued over two hands: this hand's pay and the worth of the next hand, whose deck the
// hold's draw leaves.
#include "analysis/DeckReturn.h"
#include "analysis/PayTableReturn.h"
#include "analysis/TwoHandValue.h"
#include "game/CardCodes.h"
#include "tests/support/CardLists.h"

#include <QtTest>
#include <atomic>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace orvandel;
using namespace orvandel::test;

namespace {

// The subsets of `size` cards of a set, as sets.
std::vector<CardSet> subsets(CardSet set, int size) {
    std::vector<int> list;
    for (int card = 1; card <= 52; ++card) {
        if ((set & cardBit(card)) != 0)
            list.push_back(card);
    }
    std::vector<CardSet> result;
    const unsigned all = (1U << list.size()) - 1;
    for (unsigned positions = 0; positions <= all; ++positions) {
        if (std::popcount(positions) != size)
            continue;
        CardSet chosen = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if ((positions >> i) & 1U)
                chosen |= cardBit(list[i]);
        }
        result.push_back(chosen);
    }
    return result;
}

// The plain definition of the next hand's average worth after a draw of k cards from `pile`:
// every draw, the deck it leaves, that deck's exact return and its worth at the advised stake
// (the maximum, 100, above a return of 1, else the minimum, 5). A deck of 15 cards or more is
// valued by deckReturn; a smaller one, whose draw reshuffles, deal by deal on the fresh deck.
class PlainNextHand {
public:
    PlainNextHand(const PayTable& pay, const PayTableReturn& fresh) : pay_(pay), fresh_(fresh) {}

    double worth(CardSet pile, int k) {
        double sum = 0;
        const std::vector<CardSet> draws = subsets(pile, k);
        for (CardSet drawn : draws) {
            const double r = deckReturn(pile & ~drawn);
            sum += r > 1 ? 100 * (r - 1) : 5 * (r - 1);
        }
        return sum / static_cast<double>(draws.size());
    }

private:
    double deckReturn(CardSet deck) {
        if (std::popcount(deck) >= 15)
            return orvandel::deckReturn(deck, pay_);
        double sum = 0;
        const std::vector<CardSet> deals = subsets(deck, 5);
        for (CardSet deal : deals) {
            auto [known, added] = bestOnFreshDeck_.try_emplace(deal, 0.0);
            if (added) {
                std::array<int, 5> hand{};
                int i = 0;
                for (int card = 1; card <= 52; ++card) {
                    if ((deal & cardBit(card)) != 0)
                        hand[i++] = card;
                }
                known->second = fresh_.analyseHolds(hand, pay_).front().expected;
            }
            sum += known->second;
        }
        return sum / static_cast<double>(deals.size());
    }

    const PayTable& pay_;
    const PayTableReturn& fresh_;
    std::map<CardSet, double> bestOnFreshDeck_;
};

} // namespace

class TwoHandValueTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { fresh_ = std::make_unique<PayTableReturn>(); }

    // Every hold's two-hand value against the plain definition, on decks small enough to count
    // every following deck: one where standing pat leaves a 15-card deck whose draw does not
    // reshuffle and beats the best hold for this hand by far, and ones where the best hold for
    // this hand is also the best over two hands.
    void valuesAgreeWithThePlainDefinition_data() {
        QTest::addColumn<QString>("hand");
        QTest::addColumn<QString>("rest"); // the deck less the hand
        QTest::addColumn<int>("stake");
        QTest::addColumn<unsigned>("bestForThisHand");
        QTest::addColumn<unsigned>("bestForDeck");

        // Holding the kings pays 1.2462 x 5 = 6.23 credits and leaves 12 cards, worth 7.90 on
        // average; standing pat pays 5 and leaves these 15 cards, which return 152.4 %: 52.4
        // credits at the maximum stake.
        QTest::newRow("stand pat beats the kings")
            << "3h 4s Jc Kd Ks"
            << "Jd 4c 7c 9c 8h 2h Qh Th 7s Tc Ad 2s 8d 7d Td" << 5 << 24U << 31U;
        // Every deck this pile can leave has under 15 cards and returns less than 1: the next hand
        // is worth the same after any hold, so this hand decides.
        QTest::newRow("jacks and an eight, the next deck reshuffles")
            << "Jh Js 4d 8c 2h"
            << "Qd Kc Ah 9s 7c 3d 5h Tc 6s 2d 8h Qc" << 100 << 11U << 11U;
    }
    void valuesAgreeWithThePlainDefinition() {
        QFETCH(QString, hand);
        QFETCH(QString, rest);
        QFETCH(int, stake);
        QFETCH(unsigned, bestForThisHand);
        QFETCH(unsigned, bestForDeck);
        const std::vector<int> dealt = cards(hand);
        const std::array<int, 5> hand5{dealt[0], dealt[1], dealt[2], dealt[3], dealt[4]};
        CardSet pile = toSet(cards(rest));
        const CardSet deck = pile | toSet(dealt);
        if (std::popcount(pile) < 10)
            pile = kFullDeck & ~toSet(dealt);

        const PayTable pay = gamePayTable();
        const TwoHandAdvice advice = adviseTwoHands(hand5, deck, stake, pay);
        QVERIFY(advice.exact);
        QCOMPARE(advice.holds.front().mask, bestForThisHand);
        QCOMPARE(advice.twoHands[advice.bestForDeck].mask, bestForDeck);

        PlainNextHand plain(pay, *fresh_);
        std::array<double, 6> worth{};
        for (int k = 0; k <= 5; ++k)
            worth[k] = plain.worth(pile, k);
        for (int i = 0; i < kHoldCount; ++i) {
            const HoldValue& hold = advice.holds[i];
            const TwoHandHold& two = advice.twoHands[i];
            const int k = 5 - hold.cardsKept();
            QCOMPARE(two.mask, hold.mask);
            QCOMPARE(two.nextDeckCards, std::popcount(pile) - k);
            QVERIFY(std::abs(two.thisHand - stake * hold.expected) < 1e-9);
            QVERIFY2(std::abs(two.nextHand - worth[k]) < 1e-9,
                     qPrintable(QStringLiteral("k %1: %2, plain %3")
                                    .arg(k)
                                    .arg(two.nextHand, 0, 'g', 17)
                                    .arg(worth[k], 0, 'g', 17)));
            QVERIFY(two.total() <= advice.twoHands[advice.bestForDeck].total());
        }
    }

    // Exactly 1 is not above 1: the minimum stake.
    void nextHandWorthFollowsTheAdvisedStake_data() {
        QTest::addColumn<double>("R");
        QTest::addColumn<double>("worth");
        QTest::newRow("just below 1") << 0.9999 << -0.0005;
        QTest::newRow("exactly 1") << 1.0 << 0.0;
        QTest::newRow("just above 1") << 1.0001 << 0.01;
        QTest::newRow("a rich deck") << 1.524 << 52.4;
        QTest::newRow("a poor deck") << 0.9 << -0.5;
    }
    void nextHandWorthFollowsTheAdvisedStake() {
        QFETCH(double, R);
        QFETCH(double, worth);
        QVERIFY(std::abs(nextHandWorth(R) - worth) < 1e-9);
    }

    // Too many following decks to count within the budget: those are estimated and the advice
    // says so; the decks it can count are still exact.
    void largeDecksAreEstimated() {
        const std::vector<int> dealt = cards("3h 4s Jc Kd Ks");
        const std::array<int, 5> hand{dealt[0], dealt[1], dealt[2], dealt[3], dealt[4]};
        const CardSet pile = toSet(cards("2c 5c 6c 7c 8c 9c Tc Qc Ac 2d 3d 4d 5d 6d 7d 8d"));
        const PayTable pay = gamePayTable();
        TwoHandOptions options;
        options.exactBudget = 0;
        const TwoHandAdvice advice = adviseTwoHands(hand, pile | toSet(dealt), 5, pay, options);
        QVERIFY(!advice.exact);
        PlainNextHand plain(pay, *fresh_);
        for (int k : {0, 2, 3, 4, 5}) { // 16 cards left (pat), or fewer than 15
            const double worth = plain.worth(pile, k);
            for (int i = 0; i < kHoldCount; ++i) {
                if (advice.holds[i].cardsKept() == 5 - k)
                    QVERIFY(std::abs(advice.twoHands[i].nextHand - worth) < 1e-9);
            }
        }
    }

    void cancelledAdviceReturnsNothing() {
        const std::atomic<bool> cancel{true};
        const std::array<int, 5> hand{1, 2, 3, 4, 5};
        QVERIFY(!adviseTwoHands(hand, kFullDeck, 5, gamePayTable(), cancel).has_value());
    }

private:
    std::unique_ptr<PayTableReturn> fresh_;
};

QTEST_APPLESS_MAIN(TwoHandValueTest)
#include "tst_twohandvalue.moc"
