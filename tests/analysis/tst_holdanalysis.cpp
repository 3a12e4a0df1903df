#include "analysis/FastEvaluator.h"
#include "analysis/HoldAnalysis.h"
#include "game/Game.h"
#include "game/HandEvaluator.h"
#include "tests/support/TestFakes.h"

#include <QtTest>
#include <algorithm>
#include <stdexcept>
#include <vector>

using namespace orvandel;
using namespace orvandel::test;

namespace {

constexpr int S = 0, D = 13, C = 26, H = 39; // suit offsets of the card numbers

using Counts = std::array<qint64, kCategoryCount>;

// The common "9/6" table with 800 for a royal flush, the one published strategies are for.
const PayTable kNineSix{0, 1, 2, 3, 4, 6, 9, 25, 50, 800};

std::array<int, 5> toHand(const QList<int>& cards) {
    return {cards[0], cards[1], cards[2], cards[3], cards[4]};
}

CardSet toSet(const QList<int>& cards) {
    CardSet set = 0;
    for (int card : cards)
        set |= cardBit(card);
    return set;
}

CardSet freshDeckWithout(const std::array<int, 5>& hand) {
    CardSet set = kFullDeck;
    for (int card : hand)
        set &= ~cardBit(card);
    return set;
}

QList<int> keptCards(const std::array<int, 5>& hand, unsigned mask) {
    QList<int> kept;
    for (int i = 0; i < 5; ++i) {
        if ((mask >> i) & 1U)
            kept.append(hand[i]);
    }
    std::sort(kept.begin(), kept.end());
    return kept;
}

QList<int> sorted(QList<int> cards) {
    std::sort(cards.begin(), cards.end());
    return cards;
}

// The game's own category of every five-card hand, by the colex rank of its card indices.
const std::vector<std::int8_t>& gameCategories() {
    static const std::vector<std::int8_t> table = [] {
        std::vector<std::int8_t> categories;
        categories.reserve(2'598'960);
        for (int e = 5; e <= 52; ++e)
            for (int d = 4; d < e; ++d)
                for (int c = 3; c < d; ++c)
                    for (int b = 2; b < c; ++b)
                        for (int a = 1; a < b; ++a)
                            categories.push_back(
                                static_cast<std::int8_t>(classifyCards({a, b, c, d, e})));
        return categories;
    }();
    return table;
}

long binomial(int n, int k) {
    if (k > n)
        return 0;
    long result = 1;
    for (int j = 1; j <= k; ++j)
        result = result * (n - k + j) / j;
    return result;
}

int gameCategory(std::array<int, 5> cards) {
    std::sort(cards.begin(), cards.end());
    long rank = 0;
    for (int i = 0; i < 5; ++i)
        rank += binomial(cards[i] - 1, i + 1);
    return gameCategories()[static_cast<std::size_t>(rank)];
}

// Plain enumeration: every draw of every hold, one by one, judged by the game's own evaluator.
std::array<Counts, kHoldCount> enumerateDraws(const std::array<int, 5>& hand, CardSet drawable) {
    std::vector<int> deck;
    for (int card = 1; card <= kDeckSize; ++card) {
        if (drawable & cardBit(card))
            deck.push_back(card);
    }
    const int size = static_cast<int>(deck.size());
    std::array<Counts, kHoldCount> counts{};
    for (unsigned mask = 0; mask < kHoldCount; ++mask) {
        std::array<int, 5> final{};
        int kept = 0;
        for (int i = 0; i < 5; ++i) {
            if ((mask >> i) & 1U)
                final[kept++] = hand[i];
        }
        const int draw = 5 - kept;
        std::array<int, 5> pick{};
        for (int i = 0; i < draw; ++i)
            pick[i] = i;
        while (draw <= size) {
            for (int i = 0; i < draw; ++i)
                final[kept + i] = deck[pick[i]];
            ++counts[mask][gameCategory(final)];
            int i = draw - 1;
            while (i >= 0 && pick[i] == size - draw + i)
                --i;
            if (i < 0)
                break;
            ++pick[i];
            for (int j = i + 1; j < draw; ++j)
                pick[j] = pick[j - 1] + 1;
        }
    }
    return counts;
}

double expectedPay(const Counts& counts, const PayTable& pay) {
    double sum = 0;
    qint64 draws = 0;
    for (int c = 0; c < kCategoryCount; ++c) {
        sum += counts[c] * pay[c];
        draws += counts[c];
    }
    return sum / static_cast<double>(draws);
}

// Every hold's category counts must be those of the plain enumeration.
void compareWithEnumeration(const std::array<Counts, kHoldCount>& plain,
                            const std::array<HoldValue, kHoldCount>& holds) {
    for (const HoldValue& hold : holds) {
        Counts counts{};
        std::copy(hold.categoryCount.begin(), hold.categoryCount.end(), counts.begin());
        QVERIFY2(counts == plain[hold.mask], qPrintable(QStringLiteral("hold %1").arg(hold.mask)));
        qint64 draws = 0;
        for (qint64 count : plain[hold.mask])
            draws += count;
        QCOMPARE(hold.drawCount, draws);
    }
}

} // namespace

class HoldAnalysisTest : public QObject {
    Q_OBJECT

private slots:
    // Hands whose best hold every strategy table agrees on, dealt from a fresh deck, 9/6 table.
    // Where the value can be worked out by hand it is given (draws paying x 800, x 6, x 4, x 1
    // over 47 cards); the plain enumeration checks all 32 holds of every hand.
    void bestHold_data() {
        QTest::addColumn<QList<int>>("hand");
        QTest::addColumn<QList<int>>("kept");
        QTest::addColumn<double>("exactValue"); // negative: none given

        QTest::newRow("dealt royal flush is kept")
            << QList<int>{S + 1, S + 10, S + 11, S + 12, S + 13}
            << QList<int>{S + 1, S + 10, S + 11, S + 12, S + 13} << 800.0;
        // Ten of spades: royal; seven other spades: flush; three other tens: straight; twelve
        // aces, kings, queens and jacks: a high pair.
        QTest::newRow("four to a royal over a pat flush")
            << QList<int>{S + 1, S + 13, S + 12, S + 11, S + 3}
            << QList<int>{S + 1, S + 11, S + 12, S + 13} << (800 + 7 * 6 + 3 * 4 + 12) / 47.0;
        // Nine spades left make a flush, three jacks a high pair.
        QTest::newRow("four to a flush over a low pair")
            << QList<int>{S + 5, H + 5, S + 8, S + 11, S + 2}
            << QList<int>{S + 2, S + 5, S + 8, S + 11} << (9 * 6 + 3) / 47.0;
        QTest::newRow("high pair over three to a royal")
            << QList<int>{S + 13, H + 13, S + 12, S + 11, C + 4} << QList<int>{S + 13, H + 13}
            << -1.0;
        QTest::newRow("low pair over nothing")
            << QList<int>{S + 3, H + 3, D + 8, C + 9, S + 2} << QList<int>{S + 3, H + 3} << -1.0;
        QTest::newRow("nothing worth keeping: draw five")
            << QList<int>{S + 2, D + 4, H + 7, C + 8, S + 10} << QList<int>{} << -1.0;
    }
    void bestHold() {
        QFETCH(QList<int>, hand);
        QFETCH(QList<int>, kept);
        QFETCH(double, exactValue);
        const auto cards = toHand(hand);
        const CardSet deck = freshDeckWithout(cards);
        const auto holds = analyseHolds(cards, deck, kNineSix);
        QCOMPARE(keptCards(cards, holds[0].mask), kept);
        if (exactValue >= 0)
            QCOMPARE(holds[0].expected, exactValue);

        const auto plain = enumerateDraws(cards, deck);
        compareWithEnumeration(plain, holds);
        for (unsigned mask = 0; mask < kHoldCount; ++mask) {
            if (mask != holds[0].mask)
                QVERIFY(expectedPay(plain[mask], kNineSix) <
                        expectedPay(plain[holds[0].mask], kNineSix));
        }
        QCOMPARE(holds[0].expected, expectedPay(plain[holds[0].mask], kNineSix));
    }

    // Decks other than a fresh one, with straights, flushes, straight and royal flushes still
    // possible or no longer so.
    void smallDecks_data() {
        QTest::addColumn<QList<int>>("hand");
        QTest::addColumn<QList<int>>("deck");

        QTest::newRow("three sevens, twelve cards left")
            << QList<int>{S + 7, H + 7, D + 7, C + 2, S + 13}
            << QList<int>{C + 7,  D + 2, H + 2, S + 1,  D + 13, H + 13,
                          C + 13, S + 8, S + 9, S + 10, S + 11, S + 12};
        QTest::newRow("ace to four in diamonds, low cards and diamond faces left")
            << QList<int>{D + 1, D + 2, D + 3, D + 4, S + 9}
            << QList<int>{D + 5,  S + 5,  H + 5,  C + 5,  S + 1,  H + 2,  C + 3,  S + 4,
                          D + 10, D + 11, D + 12, D + 13, H + 10, C + 11, S + 12, D + 9};
        QTest::newRow("straight flush draw in hearts, no hearts left")
            << QList<int>{H + 5, H + 6, H + 7, H + 8, C + 13}
            << QList<int>{S + 4, S + 9, D + 4, D + 9, C + 4, C + 9, S + 13, D + 13, S + 5, C + 6};
        QTest::newRow("five cards left, one draw each")
            << QList<int>{S + 10, S + 11, S + 12, S + 13, D + 2}
            << QList<int>{S + 1, S + 9, D + 11, C + 3, H + 1};
    }
    void smallDecks() {
        QFETCH(QList<int>, hand);
        QFETCH(QList<int>, deck);
        const auto cards = toHand(hand);
        const auto plain = enumerateDraws(cards, toSet(deck));
        for (const PayTable& pay : {kNineSix, gamePayTable()})
            compareWithEnumeration(plain, analyseHolds(cards, toSet(deck), pay));
    }

    // The same five cards, different cards left to draw: with every spade gone the flush draw is
    // dead and the pair is kept; when fewer than ten cards are left the draw reshuffles all but
    // the table, the spades come back and the flush draw is best again.
    void deckChangesTheBestHold_data() {
        QTest::addColumn<QList<int>>("alsoDealt");
        QTest::addColumn<int>("deckSize");
        QTest::addColumn<QList<int>>("kept");

        const QList<int> fourSpades{S + 2, S + 5, S + 8, S + 11};
        QList<int> spades;
        for (int rank = 1; rank <= 13; ++rank) {
            if (rank != 2 && rank != 5 && rank != 8 && rank != 11)
                spades.append(S + rank);
        }
        QList<int> spadesAndMore = spades;
        for (int card = D + 1; spadesAndMore.size() < 9 + 29; ++card) {
            if (card != H + 5)
                spadesAndMore.append(card);
        }
        QTest::newRow("fresh deck") << QList<int>{} << 47 << fourSpades;
        QTest::newRow("every spade dealt") << spades << 38 << QList<int>{S + 5, H + 5};
        QTest::newRow("every spade dealt, nine cards left: reshuffle")
            << spadesAndMore << 47 << fourSpades;
    }
    void deckChangesTheBestHold() {
        QFETCH(QList<int>, alsoDealt);
        QFETCH(int, deckSize);
        QFETCH(QList<int>, kept);

        StackedDeck deck;
        RecordingMessages messages;
        Game game(deck, messages);
        deck.watch(game);
        game.Load();
        deck.stack({S + 5, H + 5, S + 8, S + 11, S + 2});
        game.Deal();
        GameState& state = game.mutableStateForTest();
        for (int card : alsoDealt) {
            state.CardDealt[card] = 1;
            --state.CardsLeft;
        }
        std::array<int, 5> hand{};
        std::copy(state.Card.begin(), state.Card.end(), hand.begin());
        const CardSet drawable = drawableCards(state);
        QCOMPARE(std::popcount(drawable), deckSize);
        const auto holds = analyseHolds(hand, drawable, kNineSix);
        QCOMPARE(keptCards(hand, holds[0].mask), sorted(kept));
    }

    // The helper's deck is exactly where the game's draw takes its replacements from: discarding
    // all five over many seeded draws brings every card of it and no other.
    void drawableCardsAreWhatTheDrawTakes_data() {
        QTest::addColumn<int>("cardsLeft");
        QTest::addColumn<int>("deckSize");
        QTest::newRow("ten left: the undealt cards") << 10 << 10;
        QTest::newRow("nine left: a fresh deck less the table") << 9 << 47;
        QTest::newRow("forty-seven left") << 47 << 47;
    }
    void drawableCardsAreWhatTheDrawTakes() {
        QFETCH(int, cardsLeft);
        QFETCH(int, deckSize);
        const std::array<std::int16_t, 5> table{S + 5, H + 5, S + 8, S + 11, S + 2};
        CardSet tableSet = 0;
        for (int card : table)
            tableSet |= cardBit(card);

        CardSet expected = 0;
        CardSet drawnFrom = 0;
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            SeededRandom random(seed);
            RecordingMessages messages;
            Game game(random, messages);
            game.Load();
            game.Deal();
            // The table is the hand above; the highest `cardsLeft` other cards are undealt.
            GameState& state = game.mutableStateForTest();
            state.Card = table;
            int undealt = 0;
            for (int card = kDeckSize; card >= 1; --card) {
                const bool left = (tableSet & cardBit(card)) == 0 && undealt < cardsLeft;
                state.CardDealt[card] = left ? 0 : 1;
                undealt += left ? 1 : 0;
            }
            state.CardsLeft = static_cast<std::int16_t>(undealt);
            expected = drawableCards(state);
            game.Deal(); // nothing held: five new cards
            for (int card : game.state().Card) {
                QVERIFY(expected & cardBit(card));
                drawnFrom |= cardBit(card);
            }
        }
        QCOMPARE(std::popcount(expected), deckSize);
        QCOMPARE(expected & tableSet, CardSet{0});
        QCOMPARE(drawnFrom, expected);
    }

    // Ties: equal expectations are settled by keeping more cards, then by the lower variance.
    void tiesKeepMoreCardsThenLowerVariance() {
        HoldValue one, two;
        one.mask = 0b00001;
        one.drawCount = 100;
        one.categoryCount[NoWin] = 50;
        one.categoryCount[JacksOrBetter] = 50;
        two.mask = 0b00011;
        two.drawCount = 40;
        two.categoryCount[NoWin] = 20;
        two.categoryCount[JacksOrBetter] = 20;
        priceHold(one, kNineSix);
        priceHold(two, kNineSix);
        QCOMPARE(one.expected, two.expected);
        QVERIFY(betterHold(two, one));
        QVERIFY(!betterHold(one, two));

        HoldValue wild = two; // half as often, twice the pay
        wild.mask = 0b00101;
        wild.categoryCount = {};
        wild.categoryCount[NoWin] = 30;
        wild.categoryCount[TwoPair] = 10;
        priceHold(wild, kNineSix);
        QCOMPARE(wild.expected, two.expected);
        QVERIFY(wild.variance > two.variance);
        QVERIFY(betterHold(two, wild));
        QVERIFY(!betterHold(wild, two));
    }

    void rejectsImpossibleHandsAndDecks_data() {
        QTest::addColumn<QList<int>>("hand");
        QTest::addColumn<QList<int>>("deck");
        QTest::newRow("card twice in the hand")
            << QList<int>{1, 1, 2, 3, 4} << QList<int>{10, 11, 12, 13, 14};
        QTest::newRow("card 0") << QList<int>{0, 1, 2, 3, 4} << QList<int>{10, 11, 12, 13, 14};
        QTest::newRow("card 53") << QList<int>{53, 1, 2, 3, 4} << QList<int>{10, 11, 12, 13, 14};
        QTest::newRow("hand card in the deck")
            << QList<int>{1, 2, 3, 4, 5} << QList<int>{5, 11, 12, 13, 14};
        QTest::newRow("four cards to draw from")
            << QList<int>{1, 2, 3, 4, 5} << QList<int>{11, 12, 13, 14};
    }
    void rejectsImpossibleHandsAndDecks() {
        QFETCH(QList<int>, hand);
        QFETCH(QList<int>, deck);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 analyseHolds(toHand(hand), toSet(deck), kNineSix));
    }
};

QTEST_APPLESS_MAIN(HoldAnalysisTest)
#include "tst_holdanalysis.moc"
