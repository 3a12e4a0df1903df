// Playing a hand at its best hold, as the simulations and benchmarks do.
#include "analysis/BestPlay.h"
#include "game/CardCodes.h"
#include "game/Game.h"
#include "tests/support/TestFakes.h"

#include <QtTest>

using namespace orvandel;
using namespace orvandel::test;

namespace {
int card(const char* code) {
    return *cardFromCode(code);
}
} // namespace

class BestPlayTest : public QObject {
    Q_OBJECT

private slots:
    // The hold played is the advisor's best: the cards it keeps stay on the table, the others
    // are replaced by the next cards of the deck.
    void playsTheBestHold_data() {
        QTest::addColumn<QStringList>("dealt");
        QTest::addColumn<QStringList>("after"); // the hand after the draw, by position
        QTest::newRow("a dealt royal flush is kept whole")
            << QStringList{"Ks", "Ts", "As", "Qs", "Js"}
            << QStringList{"Ks", "Ts", "As", "Qs", "Js"};
        QTest::newRow("a high pair is kept, three new cards")
            << QStringList{"2c", "Qd", "7h", "Qs", "9d"}
            << QStringList{"2s", "Qd", "3s", "Qs", "4s"};
    }
    void playsTheBestHold() {
        QFETCH(QStringList, dealt);
        QFETCH(QStringList, after);
        StackedDeck deck;
        RecordingMessages messages;
        Game game(deck, messages);
        deck.watch(game);
        game.Load();
        for (const QString& code : dealt)
            deck.stack({card(code.toLatin1().constData())});
        deck.stack({card("2s"), card("3s"), card("4s")});
        Advisor advisor;
        playBestHold(game, advisor);
        QVERIFY(!game.awaitingDraw());
        for (int i = 0; i < kHandSize; ++i)
            QCOMPARE(cardCode(game.state().Card[i]), after[i].toStdString());
    }

    void stakeFollowsTheButtons_data() {
        QTest::addColumn<int>("stake");
        QTest::newRow("maximum") << 100;
        QTest::newRow("minimum") << 5;
        QTest::newRow("between") << 35;
    }
    void stakeFollowsTheButtons() {
        QFETCH(int, stake);
        SeededRandom random(3);
        RecordingMessages messages;
        Game game(random, messages);
        game.Load();
        setStake(game, 50);
        setStake(game, stake);
        QCOMPARE(game.state().Bet, stake);
        QCOMPARE(game.controls().txtBet, std::to_string(stake));
    }
};

QTEST_APPLESS_MAIN(BestPlayTest)
#include "tst_bestplay.moc"
