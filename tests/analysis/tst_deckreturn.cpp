// The return of the next hand from the cards left in the deck.
#include "analysis/DeckReturn.h"
#include "analysis/PayTableReturn.h"
#include "game/CardCodes.h"
#include "game/Game.h"
#include "game/HandEvaluator.h"
#include "tests/support/CardLists.h"
#include "tests/support/TestFakes.h"

#include <QtTest>
#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace orvandel;
using namespace orvandel::test;

namespace {

const PayTable kNineSix{0, 1, 2, 3, 4, 6, 9, 25, 50, 800};

double choose(int n, int k) {
    double result = 1;
    for (int i = 1; i <= k; ++i)
        result = result * (n - k + i) / i;
    return result;
}

// The plain definition: every deal from the deck, the best of its 32 holds, each hold valued by
// every draw it can get. Decks that leave at least ten cards after the deal draw from those,
// judged one by one by the game's own evaluator; smaller decks draw from the 47 cards off the
// table, valued by the fresh-deck analysis.
double plainReturn(const std::vector<int>& deck, const PayTable& pay, const PayTableReturn& fresh) {
    const int n = static_cast<int>(deck.size());
    const unsigned all = (1U << n) - 1;
    auto handOf = [&](unsigned positions) {
        std::array<int, 5> hand{};
        int i = 0;
        for (int p = 0; p < n; ++p) {
            if ((positions >> p) & 1U)
                hand[i++] = deck[p];
        }
        return hand;
    };
    std::vector<double> payOf(std::size_t{1} << n, 0.0);
    if (n - 5 >= 10) {
        for (unsigned positions = 0; positions <= all; ++positions) {
            if (std::popcount(positions) == 5)
                payOf[positions] = pay[classifyCards(handOf(positions))];
        }
    }
    double total = 0;
    for (unsigned dealt = 0; dealt <= all; ++dealt) {
        if (std::popcount(dealt) != 5)
            continue;
        if (n - 5 < 10) {
            total += fresh.analyseHolds(handOf(dealt), pay).front().expected;
            continue;
        }
        const unsigned rest = all & ~dealt;
        std::array<std::vector<unsigned>, 6> drawsOfSize;
        for (unsigned draw = rest;; draw = (draw - 1) & rest) {
            if (std::popcount(draw) <= 5)
                drawsOfSize[std::popcount(draw)].push_back(draw);
            if (draw == 0)
                break;
        }
        double best = 0;
        for (unsigned kept = dealt;; kept = (kept - 1) & dealt) {
            const auto& draws = drawsOfSize[5 - std::popcount(kept)];
            double sum = 0;
            for (unsigned draw : draws)
                sum += payOf[kept | draw];
            best = std::max(best, sum / static_cast<double>(draws.size()));
            if (kept == 0)
                break;
        }
        total += best;
    }
    return total / choose(n, 5);
}

} // namespace

Q_DECLARE_METATYPE(orvandel::PayTable)

class DeckReturnTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { fresh_ = std::make_unique<PayTableReturn>(); }

    // Small decks on both sides of the reshuffle (14 cards leave 9 after the deal and the draw
    // shuffles; 15 leave 10 and it does not), decks whose suits can be renamed into each other
    // and decks whose suits cannot.
    void smallDecksAgreeWithThePlainDefinition_data() {
        QTest::addColumn<QString>("deck");
        QTest::addColumn<PayTable>("pay");
        QTest::addColumn<bool>("symmetry");

        const PayTable game = gamePayTable();
        QTest::newRow("5 cards, a royal flush") << "As Ks Qs Js Ts" << kNineSix << true;
        QTest::newRow("5 cards, nothing") << "2s 4d 7h 8c Ts" << game << true;
        QTest::newRow("6 cards") << "Ah Kd 7h 7c 2s 9d" << kNineSix << true;
        QTest::newRow("8 cards, aces and kings of every suit")
            << "As Ks Ad Kd Ac Kc Ah Kh" << game << true;
        QTest::newRow("8 cards, aces and kings, suits not renamed")
            << "As Ks Ad Kd Ac Kc Ah Kh" << game << false;
        QTest::newRow("11 cards") << "2s 3s 4s 5s 6s 9h 9d 9c Jh Qd Kc" << kNineSix << true;
        QTest::newRow("13 cards, a whole suit")
            << "As 2s 3s 4s 5s 6s 7s 8s 9s Ts Js Qs Ks" << game << true;
        QTest::newRow("14 cards, seven ranks in two suits")
            << "Ad 2d 5d 9d Td Jd Kd Ah 2h 5h 9h Th Jh Kh" << kNineSix << true;
        QTest::newRow("14 cards, no two suits alike")
            << "As 3s 8s Ts Qd Kd Jd 4d 4c 6c 7c Th 5h 2h" << game << true;
        QTest::newRow("15 cards, ace to five in three suits")
            << "As 2s 3s 4s 5s Ad 2d 3d 4d 5d Ac 2c 3c 4c 5c" << game << true;
        QTest::newRow("15 cards, no two suits alike")
            << "As 3s 8s Ts Qd Kd Jd 4d 4c 6c 7c Th 5h 2h Jc" << kNineSix << true;
        QTest::newRow("16 cards, tens to kings of every suit")
            << "Ts Js Qs Ks Td Jd Qd Kd Tc Jc Qc Kc Th Jh Qh Kh" << kNineSix << true;
        QTest::newRow("16 cards, tens to kings, suits not renamed")
            << "Ts Js Qs Ks Td Jd Qd Kd Tc Jc Qc Kc Th Jh Qh Kh" << kNineSix << false;
        QTest::newRow("16 cards, no two suits alike")
            << "As 3s 8s Ts Qd Kd Jd 4d 4c 6c 7c Th 5h 2h Jc 9s" << game << true;
    }
    void smallDecksAgreeWithThePlainDefinition() {
        QFETCH(QString, deck);
        QFETCH(PayTable, pay);
        QFETCH(bool, symmetry);
        const std::vector<int> list = cards(deck);
        const double plain = plainReturn(list, pay, *fresh_);
        const double fast = deckReturn(toSet(list), pay, {2, symmetry});
        QVERIFY2(
            std::abs(fast - plain) <= 1e-12 * plain,
            qPrintable(
                QStringLiteral("fast %1, plain %2").arg(fast, 0, 'g', 17).arg(plain, 0, 'g', 17)));
    }

    // A fresh deck returns what the pay table returns over a whole game: the published figure
    // to four decimals, and to 1e-12 the figure of the whole-game computation (PayTableReturn,
    // which counts the final categories of every hold from the fresh deck; run once, 17 digits).
    void freshDeckIsTheWholeGame_data() {
        QTest::addColumn<PayTable>("pay");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<double>("wholeGame");
        QTest::newRow("9/6 with 800 for a royal") << kNineSix << "99.5439" << 0.9954390436948688;
        QTest::newRow("the game's table") << gamePayTable() << "96.8070" << 0.96807013417159227;
    }
    void freshDeckIsTheWholeGame() {
        QFETCH(PayTable, pay);
        QFETCH(QString, percent);
        QFETCH(double, wholeGame);
        const double fresh = deckReturn(kFullDeck, pay);
        QCOMPARE(QString::number(fresh * 100, 'f', 4), percent);
        QVERIFY2(std::abs(fresh - wholeGame) <= 1e-12, qPrintable(QString::number(fresh, 'g', 17)));
    }

    // A set flag stops the computation: nothing comes back.
    void cancelledComputationReturnsNothing() {
        const std::atomic<bool> cancel{true};
        QVERIFY(!deckReturn(kFullDeck, gamePayTable(), cancel, {2, true}).has_value());
        QVERIFY(!deckReturn(toSet(cards("As Ks Qs Js Ts 9s")), gamePayTable(), cancel, {1, false})
                     .has_value());
    }

    // A flag set while the computation runs, at any point of it, gives either nothing or the
    // exact figure, never the sum of the passes done so far. The delays sweep the whole length
    // of one computation, timed on this machine first.
    void cancelAtAnyMomentGivesNothingOrTheFigure_data() {
        QTest::addColumn<quint64>("deck");
        QTest::addColumn<bool>("symmetry");
        QTest::newRow("fresh deck, suits renamed") << quint64{kFullDeck} << true;
        QTest::newRow("44 cards, suits not renamed")
            << quint64{kFullDeck & ~toSet(cards("As 7d 7c 2h Kh Qs Jd 9h"))} << false;
    }
    void cancelAtAnyMomentGivesNothingOrTheFigure() {
        QFETCH(quint64, deck);
        QFETCH(bool, symmetry);
        const DeckReturnOptions options{2, symmetry};
        const auto started = std::chrono::steady_clock::now();
        const double exact = deckReturn(deck, gamePayTable(), options);
        const auto length = std::chrono::steady_clock::now() - started;
        constexpr int kSteps = 40;
        int cancelled = 0;
        for (int step = 0; step <= kSteps; ++step) {
            std::atomic<bool> cancel{false};
            std::optional<double> result;
            std::thread worker([&] { result = deckReturn(deck, gamePayTable(), cancel, options); });
            std::this_thread::sleep_for(length * step / kSteps);
            cancel = true;
            worker.join();
            if (!result) {
                ++cancelled;
                continue;
            }
            QVERIFY2(*result == exact, qPrintable(QStringLiteral("at step %1: %2 instead of %3")
                                                      .arg(step)
                                                      .arg(*result, 0, 'g', 17)
                                                      .arg(exact, 0, 'g', 17)));
        }
        QVERIFY(cancelled > 0); // at least the flag set at once stops it
    }

    void decksThatAreNotDecks_data() {
        QTest::addColumn<quint64>("deck");
        QTest::newRow("four cards") << quint64{toSet(cards("As Ks Qs Js"))};
        QTest::newRow("no cards") << quint64{0};
        QTest::newRow("a card number above 52") << quint64{kFullDeck | (CardSet{1} << 52)};
    }
    void decksThatAreNotDecks() {
        QFETCH(quint64, deck);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, deckReturn(deck, gamePayTable()));
    }

    // The next hand is dealt from the cards not seen since the shuffle, the cards on the table
    // among the seen.
    void theGameDealsFromTheUndealtCards() {
        StackedDeck deck;
        RecordingMessages messages;
        Game game(deck, messages);
        deck.watch(game);
        game.Load();
        QCOMPARE(undealtCards(game.state()), kFullDeck);
        const std::vector<int> dealt = cards("As 7d 7c 2h Kh");
        deck.stack({dealt[0], dealt[1], dealt[2], dealt[3], dealt[4]});
        game.Deal();
        game.CardClick(2);
        game.CardClick(3);
        const std::vector<int> drawn = cards("Qs Jd 9h");
        deck.stack({drawn[0], drawn[1], drawn[2]});
        game.Deal();
        QCOMPARE(undealtCards(game.state()), kFullDeck & ~toSet(dealt) & ~toSet(drawn));
    }

private:
    std::unique_ptr<PayTableReturn> fresh_;
};

QTEST_APPLESS_MAIN(DeckReturnTest)
#include "tst_deckreturn.moc"
