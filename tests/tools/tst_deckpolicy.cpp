// The policies orvandel-deckplay plays: the stake rules at the edges of their windows and
// counts, the policy names, and the shuffle orders that deal every card alike and let two games
// meet the same cards.
#include "game/CardCodes.h"
#include "game/Game.h"
#include "tests/support/TestFakes.h"
#include "tools/DeckPolicy.h"

#include <QtTest>
#include <bit>

using namespace orvandel;
using namespace orvandel::tool;

namespace {

// A fresh deck less `lows` cards of 2 to 9, `tens` tens and `highs` aces and faces: a deck of
// 52 - lows - tens - highs cards at a running count of lows - 2 x highs.
CardSet deckAfter(int lows, int tens, int highs) {
    CardSet deck = kFullDeck;
    for (int card = 1; card <= kDeckSize; ++card) {
        const int rank = (card - 1) % 13 + 1;
        int& left = rank >= 2 && rank <= 9 ? lows : rank == 10 ? tens : highs;
        if (left > 0) {
            deck &= ~cardBit(card);
            --left;
        }
    }
    return deck;
}

std::array<int, 5> tableCards(const Game& game) {
    std::array<int, 5> cards{};
    for (int i = 0; i < kHandSize; ++i)
        cards[i] = game.state().Card[i];
    return cards;
}

} // namespace

class DeckPolicyTest : public QObject {
    Q_OBJECT

private slots:
    void stakes_data() {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<int>("lows");
        QTest::addColumn<int>("tens");
        QTest::addColumn<int>("highs");
        QTest::addColumn<double>("deckReturn");
        QTest::addColumn<int>("stake");

        QTest::newRow("constant, a rich deck") << "constant" << 20 << 2 << 0 << 1.5 << 5;
        QTest::newRow("advice above 100 %") << "advice" << 0 << 0 << 0 << 1.0001 << 100;
        QTest::newRow("advice at exactly 100 %") << "advice" << 0 << 0 << 0 << 1.0 << 5;
        QTest::newRow("advice below") << "advice" << 30 << 0 << 0 << 0.99 << 5;
        QTest::newRow("window, 15 left") << "window" << 30 << 4 << 3 << 0.5 << 100;
        QTest::newRow("window, 14 left") << "window" << 30 << 4 << 4 << 2.0 << 5;
        QTest::newRow("window, 42 left") << "window" << 10 << 0 << 0 << 0.5 << 100;
        QTest::newRow("window, 43 left") << "window" << 9 << 0 << 0 << 2.0 << 5;
        // 24 and 15 left at counts of -18 and -15: the most whatever the count.
        QTest::newRow("count, 24 left, low count") << "count" << 10 << 4 << 14 << 0.5 << 100;
        QTest::newRow("count, 15 left, low count") << "count" << 17 << 4 << 16 << 0.5 << 100;
        QTest::newRow("count, 14 left at +22") << "count" << 30 << 4 << 4 << 2.0 << 5;
        QTest::newRow("count, 25 left at +1") << "count" << 17 << 2 << 8 << 0.5 << 100;
        QTest::newRow("count, 25 left at 0") << "count" << 16 << 3 << 8 << 2.0 << 5;
        QTest::newRow("count, 49 left at +3") << "count" << 3 << 0 << 0 << 0.5 << 100;
        QTest::newRow("count, 50 left at -1") << "count" << 1 << 0 << 1 << 2.0 << 5;
        QTest::newRow("count, a fresh deck") << "count" << 0 << 0 << 0 << 2.0 << 5;
    }
    void stakes() {
        QFETCH(QString, rule);
        QFETCH(int, lows);
        QFETCH(int, tens);
        QFETCH(int, highs);
        QFETCH(double, deckReturn);
        QFETCH(int, stake);
        const auto stakeRule = stakeRuleNamed(rule.toStdString());
        QVERIFY(stakeRule);
        const CardSet deck = deckAfter(lows, tens, highs);
        QCOMPARE(std::popcount(deck), kDeckSize - lows - tens - highs);
        QCOMPARE(stakeFor(*stakeRule, deck, deckReturn), stake);
    }

    void policyNames_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("deck hold, advised stake") << "deck:advice" << true;
        QTest::newRow("hand hold, count") << "hand:count" << true;
        QTest::newRow("hand hold, constant") << "hand:constant" << true;
        QTest::newRow("deck hold, window") << "deck:window" << true;
        QTest::newRow("no stake") << "deck" << false;
        QTest::newRow("empty stake") << "deck:" << false;
        QTest::newRow("empty hold") << ":advice" << false;
        QTest::newRow("upper case") << "Deck:advice" << false;
        QTest::newRow("a third part") << "deck:advice:count" << false;
        QTest::newRow("unknown hold") << "best:advice" << false;
    }
    void policyNames() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        const auto policy = policyNamed(text.toStdString());
        QCOMPARE(policy.has_value(), valid);
        if (valid)
            QCOMPARE(QString::fromStdString(policyName(*policy)), text);
    }

    // Every card is as likely as any other in a deal from a fresh deck and in a draw of five
    // after it, over hands numbered one after another.
    void everyCardAlike() {
        HandOrderRandom random(7);
        test::RecordingMessages messages;
        Game game(random, messages);
        random.watch(game.state());
        game.Load();
        constexpr int kHands = 5200;
        std::array<int, kDeckSize + 1> dealt{}, drawn{};
        for (int h = 0; h < kHands; ++h) {
            game.NewGame(); // a fresh deck
            random.startDeal(h);
            game.Deal();
            const auto deal = tableCards(game);
            for (int card : deal)
                ++dealt[card];
            random.startDraw(h);
            game.Deal(); // nothing held
            for (int card : tableCards(game)) {
                QVERIFY(std::find(deal.begin(), deal.end(), card) == deal.end());
                ++drawn[card];
            }
        }
        // Chi-square with 51 degrees of freedom: above 100 happens by chance once in 10^4.
        const double expected = kHands * 5.0 / kDeckSize;
        double dealSquares = 0, drawSquares = 0;
        for (int card = 1; card <= kDeckSize; ++card) {
            dealSquares += (dealt[card] - expected) * (dealt[card] - expected) / expected;
            drawSquares += (drawn[card] - expected) * (drawn[card] - expected) / expected;
        }
        QVERIFY2(dealSquares < 100, qPrintable(QString::number(dealSquares)));
        QVERIFY2(drawSquares < 100, qPrintable(QString::number(drawSquares)));
    }

    // Two games with the same seed: one keeps its first hand whole, the other draws five, so the
    // second game's deck is the first's less five cards. At the next hand every card the first
    // game is dealt that is still in the second's deck is dealt there too.
    void sameCardsWhileDecksAgree() {
        int shared = 0;
        for (std::uint64_t seed = 1; seed <= 50; ++seed) {
            HandOrderRandom randomA(seed), randomB(seed);
            test::RecordingMessages messages;
            Game a(randomA, messages), b(randomB, messages);
            randomA.watch(a.state());
            randomB.watch(b.state());
            a.Load();
            b.Load();
            randomA.startDeal(0);
            randomB.startDeal(0);
            a.Deal();
            b.Deal();
            QCOMPARE(tableCards(a), tableCards(b));
            for (int i = 1; i <= kHandSize; ++i)
                a.CardClick(i);
            randomA.startDraw(0);
            randomB.startDraw(0);
            a.Deal();
            b.Deal();
            QVERIFY(tableCards(a) != tableCards(b));

            CardSet deckB = kFullDeck;
            for (int card = 1; card <= kDeckSize; ++card) {
                if (b.state().CardDealt[card] != 0)
                    deckB &= ~cardBit(card);
            }
            randomA.startDeal(1);
            randomB.startDeal(1);
            a.Deal();
            b.Deal();
            const auto dealA = tableCards(a), dealB = tableCards(b);
            for (int card : dealA) {
                if ((deckB & cardBit(card)) != 0) {
                    QVERIFY(std::find(dealB.begin(), dealB.end(), card) != dealB.end());
                    ++shared;
                }
            }
        }
        // Five of 47 cards are gone from the second deck: most cards are still shared.
        QVERIFY2(shared > 50 * 5 / 2, qPrintable(QString::number(shared)));
    }
};

QTEST_GUILESS_MAIN(DeckPolicyTest)
#include "tst_deckpolicy.moc"
