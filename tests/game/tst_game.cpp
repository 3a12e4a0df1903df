/*
 * Drives a Game through the same actions the window uses: Load, Deal, CardClick, bet changes,
 * tips, new game, and saving or opening a record. It checks both the numbers in GameState and the
 * ControlState the window would show. Most tests go through Table, which pairs the game with a
 * StackedDeck and RecordingMessages, so a test chooses the cards each deal hands out and sees
 * every message the game shows. A hand takes two Deal calls: the first deals five cards and takes
 * the bet, and the second replaces the cards not held and pays the win. The last two tests use
 * SeededRandom instead to check fairness and consistency over many hands.
 */
#include "game/Game.h"
#include "game/SystemRandom.h"
#include "tests/support/TestFakes.h"

#include <QtTest>
#include <set>

using namespace orvandel;
using namespace orvandel::test;

namespace {

// A game on a stacked deck, loaded as the window's load handler does.
struct Table {
    // Hands out the cards stacked on it first and, with none stacked, the lowest undealt card; its
    // shuffles counter tells how often the game shuffled.
    StackedDeck deck;
    RecordingMessages messages;
    // Declared last because members are built in declaration order and the game is constructed
    // from the deck and the messages, so both must exist first.
    Game game{deck, messages};
    // Load runs once here, as in the window, so every test begins from the start-up state: bet 5,
    // total 1000 and all 52 cards in the deck.
    Table() {
        deck.watch(game);
        game.Load();
    }
    const ControlState& c() const { return game.controls(); }
    const GameState& s() const { return game.state(); }
    // Suits a first deal of five; for a draw, tests stack the replacements on deck themselves and
    // then call Deal.
    void dealStacked(std::initializer_list<int> cards) {
        deck.stack(cards);
        game.Deal();
    }
    // Leaves exactly `left` cards in the deck: the lowest card numbers stay undealt, so the stacked
    // deck, which deals the lowest undealt card, would hand out a card on the table again if a
    // shuffle let it back in.
    void leaveInDeck(int left) {
        // Writes the state directly, so none of the game's own bookkeeping runs, and the flags and
        // the count have to be made to agree here.
        GameState& st = game.mutableStateForTest();
        // Flags are indexed by card number from 1 to kDeckSize. With left = 14, cards 1 to 14 stay
        // undealt and cards 15 to 52 are flagged.
        for (int card = 1; card <= kDeckSize; ++card)
            st.CardDealt[card] = card > left ? 1 : 0;
        st.CardsLeft = static_cast<std::int16_t>(left);
    }
    // Counts the flagged cards; together with CardsLeft they should make 52.
    int dealtFlags() const {
        int n = 0;
        for (int card = 1; card <= kDeckSize; ++card)
            n += s().CardDealt[card];
        return n;
    }
    // Copies the five positions into an array, so a whole hand compares in one QCOMPARE.
    std::array<int, 5> hand() const {
        return {s().Card[0], s().Card[1], s().Card[2], s().Card[3], s().Card[4]};
    }
};

// Counts lit pay lines; the tests expect zero or one, the line of the hint or of the win.
int highlightedCount(const ControlState& c) {
    int n = 0;
    for (bool h : c.payLabelHighlighted)
        n += h ? 1 : 0;
    return n;
}

} // namespace

class GameTest : public QObject {
    Q_OBJECT

private slots:
    // Start-up state after Load: no cards dealt, the bet at its lowest so only raising works, Tips
    // on, saving off until a hand is dealt, and every hold button off and showing Hold.
    void startUp() {
        Table t;
        QCOMPARE(t.s().Bet, 5);
        QCOMPARE(t.s().Total, 1000);
        QCOMPARE(t.s().CardsLeft, 52);
        QCOMPARE(t.dealtFlags(), 0);
        // Cards 1, 13, 12, 11 and 10 are the ace, king, queen, jack and ten of spades, in the
        // numbering where spades are 1 to 13.
        QCOMPARE(t.c().imgCard, (std::array<int, 5>{1, 13, 12, 11, 10}));
        QCOMPARE(t.c().txtBet, std::string("5"));
        QCOMPARE(t.c().txtTotal, std::string("1000"));
        // At load the caption carries the & shortcut marker; after a draw it reads plain Deal.
        QCOMPARE(t.c().btnDeal.caption, std::string("&Deal"));
        QVERIFY(t.c().btnDeal.enabled && t.c().mnuDeal.enabled);
        QVERIFY(t.c().btnDeal.tag.empty());
        QVERIFY(t.c().btnIncreaseEnabled);
        QVERIFY(!t.c().btnDecreaseEnabled);
        QVERIFY(t.c().mnuTips.enabled && t.c().mnuTips.checked);
        QVERIFY(!t.c().mnuSaveGameEnabled && !t.c().toolbarSaveGameEnabled);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(t.c().btnCard[i].caption, std::string("Hold"));
            QCOMPARE(t.c().btnCard[i].tag, std::string("0"));
            QCOMPARE(t.c().btnCard[i].toolTip, std::string("Hold this card"));
            QVERIFY(!t.c().btnCard[i].enabled && !t.c().mnuCard[i].enabled);
        }
        QCOMPARE(highlightedCount(t.c()), 0);
    }

    void firstDealSetsTheTableForTheDraw() {
        Table t;
        // Stacked cards arrive in order, so position 1 gets card 2 and position 5 gets card 9.
        t.dealStacked({2, 17, 33, 48, 9});
        QCOMPARE(t.hand(), (std::array<int, 5>{2, 17, 33, 48, 9}));
        QCOMPARE(t.c().imgCard, (std::array<int, 5>{2, 17, 33, 48, 9}));
        // Five cards leave the deck, 52 - 5 = 47, and the bet of 5 is taken at once, 1000 - 5 =
        // 995.
        QCOMPARE(t.s().CardsLeft, 47);
        QCOMPARE(t.dealtFlags(), 5);
        QCOMPARE(t.c().btnDeal.tag, std::string("dealt"));
        QCOMPARE(t.c().btnDeal.caption, std::string("Draw"));
        QCOMPARE(t.c().mnuDeal.caption, std::string("Draw"));
        QCOMPARE(t.c().txtTotal, std::string("995"));
        // Both bet buttons and the Tips menu lock until the draw, so the stake and the hint
        // setting stay as they were when the hand was dealt.
        QVERIFY(!t.c().btnIncreaseEnabled && !t.c().btnDecreaseEnabled);
        QVERIFY(!t.c().mnuTips.enabled);
        QVERIFY(t.c().mnuSaveGameEnabled && t.c().toolbarSaveGameEnabled);
        for (int i = 0; i < 5; ++i) {
            QVERIFY(t.c().btnCard[i].enabled && t.c().mnuCard[i].enabled);
            QVERIFY(!t.c().mnuCard[i].checked);
            QVERIFY(t.c().lblCard[i].caption.empty() && t.c().lblCard[i].enabled);
        }
        QCOMPARE(t.s().Stats.at(1, 1), 0); // a hand counts when it is drawn
    }

    // CardClick takes positions 1 to 5 while the control arrays count from 0, so clicking 3
    // changes index 2.
    void holdToggle() {
        Table t;
        t.game.CardClick(3); // ready to deal: nothing happens
        QVERIFY(t.c().lblCard[2].caption.empty());
        QCOMPARE(t.c().btnCard[2].tag, std::string("0"));

        t.dealStacked({2, 17, 33, 48, 9});
        // Holding sets the label and the button to Held, the tag to "1" and the tooltip to the
        // opposite action; a second click undoes each of these.
        t.game.CardClick(3);
        QCOMPARE(t.c().lblCard[2].caption, std::string("Held"));
        QCOMPARE(t.c().btnCard[2].tag, std::string("1"));
        QCOMPARE(t.c().btnCard[2].caption, std::string("Held"));
        QCOMPARE(t.c().btnCard[2].toolTip, std::string("Discard this card"));
        QVERIFY(t.c().mnuCard[2].checked);

        t.game.CardClick(3);
        QVERIFY(t.c().lblCard[2].caption.empty());
        QCOMPARE(t.c().btnCard[2].tag, std::string("0"));
        QCOMPARE(t.c().btnCard[2].caption, std::string("Hold"));
        QCOMPARE(t.c().btnCard[2].toolTip, std::string("Hold this card"));
        QVERIFY(!t.c().mnuCard[2].checked);
    }

    // Cards left after the draw are 47 minus the cards replaced: with none held 47 - 5 = 42, with
    // two held 47 - 3 = 44, and with all held 47.
    void drawReplacesWhatIsNotHeld_data() {
        QTest::addColumn<QList<int>>("held");
        QTest::addColumn<int>("cardsLeftAfter");
        QTest::newRow("hold nothing") << QList<int>{} << 42;
        QTest::newRow("hold two and five") << QList<int>{2, 5} << 44;
        QTest::newRow("hold all") << QList<int>{1, 2, 3, 4, 5} << 47;
    }
    void drawReplacesWhatIsNotHeld() {
        QFETCH(QList<int>, held);
        QFETCH(int, cardsLeftAfter);
        Table t;
        t.dealStacked({2, 17, 33, 48, 9});
        const auto first = t.hand();
        for (int p : held)
            t.game.CardClick(p);
        t.game.Deal();
        QCOMPARE(t.s().CardsLeft, cardsLeftAfter);
        // The flags must keep in step with the count: with two held, 52 - 44 = 8 cards are
        // flagged.
        QCOMPARE(t.dealtFlags(), 52 - cardsLeftAfter);
        for (int p = 1; p <= 5; ++p) {
            const bool kept = held.contains(p);
            // A replaced card can never equal the card it replaces, because dealt cards stay
            // flagged; a held card stays the same.
            QCOMPARE(t.s().Card[p - 1] == first[p - 1], kept);
            QCOMPARE(t.c().imgCard[p - 1], int(t.s().Card[p - 1]));
            // The Held labels remain to show what was kept, but labels, buttons and menus turn off
            // and the tags return to "0".
            QCOMPARE(t.c().lblCard[p - 1].caption, std::string(kept ? "Held" : ""));
            QVERIFY(!t.c().lblCard[p - 1].enabled);
            QCOMPARE(t.c().btnCard[p - 1].tag, std::string("0"));
            QVERIFY(!t.c().btnCard[p - 1].enabled && !t.c().mnuCard[p - 1].enabled);
        }
        // The draw ends the hand: Deal comes back, the bet can be raised, Tips and saving are
        // available, and row 1 of the statistics counts the hand.
        QVERIFY(t.c().btnDeal.tag.empty());
        QCOMPARE(t.c().btnDeal.caption, std::string("Deal"));
        QCOMPARE(t.c().mnuDeal.caption, std::string("Deal"));
        QVERIFY(t.c().mnuTips.enabled);
        QVERIFY(t.c().btnIncreaseEnabled && !t.c().btnDecreaseEnabled);
        QVERIFY(t.c().mnuSaveGameEnabled);
        QCOMPARE(t.s().Stats.at(1, 1), 1);
        t.game.CardClick(1); // after the draw the holds no longer toggle
        QCOMPARE(t.c().btnCard[0].tag, std::string("0"));
    }

    // A draw shuffles when fewer than 10 cards are left, before any replacement, and keeps the
    // cards on the table out of the fresh deck.
    void reshuffleAtTheDraw_data() {
        // With 9 or 0 cards left at the draw, the deck is refilled with the 47 cards not on the
        // table and five are drawn, leaving 47 - 5 = 42; with 10 left there is no shuffle and 10 -
        // 5 = 5 remain.
        QTest::addColumn<int>("leftAtDraw");
        QTest::addColumn<bool>("shuffles");
        QTest::addColumn<int>("cardsLeftAfter");
        QTest::newRow("9 left") << 9 << true << 47 - 5;
        QTest::newRow("10 left") << 10 << false << 5;
        QTest::newRow("0 left") << 0 << true << 47 - 5;
    }
    void reshuffleAtTheDraw() {
        QFETCH(int, leftAtDraw);
        QFETCH(bool, shuffles);
        QFETCH(int, cardsLeftAfter);
        Table t;
        // Leaves five more cards than wanted, so the five taken by the first deal leave exactly
        // leftAtDraw.
        t.leaveInDeck(leftAtDraw + 5);
        t.game.Deal(); // takes the five lowest undealt cards
        QCOMPARE(t.s().CardsLeft, leftAtDraw);
        const auto first = t.hand();
        const int before = t.deck.shuffles;
        // Nothing is held, so all five positions are drawn afresh.
        t.game.Deal();
        QCOMPARE(t.deck.shuffles - before, shuffles ? 1 : 0);
        QCOMPARE(t.s().CardsLeft, cardsLeftAfter);
        const auto final = t.hand();
        // The stacked deck deals the lowest undealt card, so a discarded card let back into a
        // fresh deck would be dealt again and fail this check.
        for (int i = 0; i < 5; ++i)
            QVERIFY(std::find(first.begin(), first.end(), final[i]) == first.end());
        // No card may appear twice in the final hand.
        QCOMPARE(std::set<int>(final.begin(), final.end()).size(), size_t(5));
    }

    // Trace: with 14 left, the deal takes cards 1 to 5 and leaves 9, so the draw shuffles. Holding
    // positions 1 to 4 keeps cards 1 to 4. The fresh deck holds 47 cards, every card but the five
    // on the table, and one replacement leaves 46.
    void reshuffleKeepsHeldCardsOutOfTheDeck() {
        Table t;
        t.leaveInDeck(14);
        t.game.Deal();
        for (int p = 1; p <= 4; ++p)
            t.game.CardClick(p);
        const auto held = t.hand();
        t.game.Deal();
        QCOMPARE(t.s().CardsLeft, 47 - 1);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(t.s().Card[i], held[i]);
            // Held cards stay flagged through the shuffle.
            QCOMPARE(t.s().CardDealt[held[i]], 1);
        }
        QCOMPARE(t.s().Card[4], 6); // neither a held card nor the discarded 5
    }

    // With exactly 5 left, the first deal takes cards 1 to 5 without shuffling and empties the
    // deck. The shuffle waits for the draw, which refills the deck to 47 and takes five, leaving
    // 42.
    void firstDealNeverShuffles() {
        Table t;
        t.leaveInDeck(5);
        const int before = t.deck.shuffles;
        t.game.Deal();
        QCOMPARE(t.deck.shuffles, before);
        QCOMPARE(t.s().CardsLeft, 0);
        QCOMPARE(t.hand(), (std::array<int, 5>{1, 2, 3, 4, 5}));
        t.game.Deal();
        QCOMPARE(t.deck.shuffles, before + 1);
        QCOMPARE(t.s().CardsLeft, 42);
    }

    // Each row holds the starting total and bet, the cards, the total shown right after the deal
    // (total - bet), the total after the draw (total - bet + bet × factor) and whether the game
    // ends.
    void creditAndGameOver_data() {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("bet");
        QTest::addColumn<QList<int>>("cards");
        QTest::addColumn<QString>("shownAfterDeal");
        QTest::addColumn<int>("totalAfterDraw");
        QTest::addColumn<bool>("gameOver");
        const QList<int> nothing{2, 17, 33, 48, 9};
        // The jack of spades 11 and the jack of diamonds 13 + 11 = 24 make a pair of jacks.
        const QList<int> jacks{11, 24, 33, 45, 3};
        // Jacks 11 and 24 with threes 3 and 26 + 3 = 29 make two pair.
        const QList<int> twoPair{11, 24, 3, 29, 9};
        QTest::newRow("5 at 5, losing") << 5 << 5 << nothing << "0" << 0 << true;
        QTest::newRow("5 at 5, jacks") << 5 << 5 << jacks << "0" << 5 << false;
        QTest::newRow("30 at 100, losing") << 30 << 100 << nothing << "-70" << -70 << true;
        // 20 - 50 = -30 after the deal, then -30 + 50 × 2 = 70 after the draw. Across the rows,
        // the game ends at totals of 0 and -70 but not at 1.
        QTest::newRow("20 at 50, two pair") << 20 << 50 << twoPair << "-30" << 70 << false;
        QTest::newRow("6 at 5, losing leaves 1") << 6 << 5 << nothing << "1" << 1 << false;
    }
    void creditAndGameOver() {
        QFETCH(int, total);
        QFETCH(int, bet);
        QFETCH(QList<int>, cards);
        QFETCH(QString, shownAfterDeal);
        QFETCH(int, totalAfterDraw);
        QFETCH(bool, gameOver);
        Table t;
        t.game.mutableStateForTest().Total = total;
        t.game.mutableStateForTest().Bet = bet;
        // Stacked before the first deal; holding all five below means the draw deals nothing, so
        // the hand is scored as dealt.
        t.deck.stack({cards[0], cards[1], cards[2], cards[3], cards[4]});
        t.game.Deal();
        QCOMPARE(QString::fromStdString(t.c().txtTotal), shownAfterDeal);
        for (int p = 1; p <= 5; ++p)
            t.game.CardClick(p);
        t.game.Deal();
        QCOMPARE(t.s().Total, totalAfterDraw);
        QCOMPARE(t.c().txtTotal, std::to_string(totalAfterDraw));
        if (gameOver) {
            // The game shows exactly one message through RecordingMessages.
            QCOMPARE(t.messages.shown, std::vector<std::string>{"Game Over"});
            QVERIFY(!t.c().btnDeal.enabled && !t.c().mnuDeal.enabled);
            QCOMPARE(t.c().btnDeal.caption, std::string("Deal"));
            for (int i = 0; i < 5; ++i)
                QVERIFY(!t.c().btnCard[i].enabled && !t.c().mnuCard[i].enabled);
            // The bet can still be changed, but Deal does nothing until a new game.
            QCOMPARE(t.c().btnIncreaseEnabled, bet < 100);
            const auto hand = t.hand();
            // Deal is turned off, so this call leaves the hand unchanged.
            t.game.Deal();
            QCOMPARE(t.hand(), hand);
            // Only NewGame brings back Deal and the starting total of 1000.
            t.game.NewGame();
            QVERIFY(t.c().btnDeal.enabled && t.c().mnuDeal.enabled);
            QCOMPARE(t.s().Total, 1000);
        } else {
            // No message is shown while credit remains.
            QVERIFY(t.messages.shown.empty());
            QVERIFY(t.c().btnDeal.enabled);
        }
    }

    // The factors are the pay table as the player reads it, not the game's constant.
    void payTableAndStatistics_data() {
        // Cards for each category: 13, 26 and 39 are the kings of spades, diamonds and clubs; 5,
        // 19, 33, 47 and 9 run from 5 to 9 across the suits; 1, 5, 8, 11 and 13 are all spades; 2
        // to 6 is a spade straight flush; 40 and 49 to 52 are the ace, ten, jack, queen and king
        // of hearts.
        QTest::addColumn<QList<int>>("cards");
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("factor");
        QTest::newRow("nothing") << QList<int>{2, 17, 33, 48, 9} << 0 << 0;
        QTest::newRow("jacks") << QList<int>{11, 24, 33, 45, 3} << 1 << 1;
        QTest::newRow("two pair") << QList<int>{11, 24, 5, 18, 33} << 2 << 2;
        QTest::newRow("three of a kind") << QList<int>{13, 26, 39, 5, 20} << 3 << 3;
        QTest::newRow("straight") << QList<int>{5, 19, 33, 47, 9} << 4 << 4;
        QTest::newRow("flush") << QList<int>{1, 5, 8, 11, 13} << 5 << 5;
        QTest::newRow("full house") << QList<int>{13, 26, 39, 5, 18} << 6 << 8;
        QTest::newRow("four of a kind") << QList<int>{13, 26, 39, 52, 5} << 7 << 25;
        QTest::newRow("straight flush") << QList<int>{2, 3, 4, 5, 6} << 8 << 50;
        QTest::newRow("royal") << QList<int>{40, 49, 50, 51, 52} << 9 << 600;
    }
    void payTableAndStatistics() {
        QFETCH(QList<int>, cards);
        QFETCH(int, category);
        QFETCH(int, factor);
        Table t;
        t.deck.stack({cards[0], cards[1], cards[2], cards[3], cards[4]});
        t.game.Deal();
        for (int p = 1; p <= 5; ++p)
            t.game.CardClick(p);
        t.game.Deal();
        QCOMPARE(int(t.s().WinningHand), category);
        // The total after the draw is 1000 - 5 + 5 × factor: a full house gives 995 + 40 = 1035
        // and a royal gives 995 + 3000 = 3995.
        QCOMPARE(t.s().Total, 1000 - 5 + 5 * factor);
        QCOMPARE(highlightedCount(t.c()), category == 0 ? 0 : 1);
        // The category number indexes the pay lines; category 0, no win, lights none.
        QCOMPARE(t.c().payLabelHighlighted[category], category != 0);
        QCOMPARE(t.s().Stats.at(1, 1), 1);
        // Statistics row c + 1 counts wins of category c, so jacks land in row 2 and a royal in
        // row 10. Row 11 counts all wins, and column 1 is the current game.
        for (int c = 1; c <= 9; ++c)
            QCOMPARE(int(t.s().Stats.at(c + 1, 1)), c == category ? 1 : 0);
        QCOMPARE(int(t.s().Stats.at(11, 1)), category == 0 ? 0 : 1);
    }

    // With Tips on, the first deal lights the line of the hand already made: queens 12 and 25 make
    // category 1, and 1 with 10 to 13 is the spade royal, category 9.
    void tipsHint_data() {
        QTest::addColumn<bool>("tips");
        QTest::addColumn<QList<int>>("cards");
        QTest::addColumn<int>("hint");
        QTest::newRow("pair of queens") << true << QList<int>{12, 25, 3, 30, 44} << 1;
        QTest::newRow("dealt royal") << true << QList<int>{1, 10, 11, 12, 13} << 9;
        QTest::newRow("nothing") << true << QList<int>{2, 17, 33, 48, 9} << 0;
        QTest::newRow("tips off") << false << QList<int>{12, 25, 3, 30, 44} << 0;
    }
    void tipsHint() {
        QFETCH(bool, tips);
        QFETCH(QList<int>, cards);
        QFETCH(int, hint);
        Table t;
        if (!tips)
            t.game.ToggleTips();
        t.deck.stack({cards[0], cards[1], cards[2], cards[3], cards[4]});
        t.game.Deal();
        // The hint lights at most one line but pays nothing and counts no win.
        QCOMPARE(highlightedCount(t.c()), hint == 0 ? 0 : 1);
        QCOMPARE(t.c().payLabelHighlighted[hint], hint != 0);
        QCOMPARE(t.s().Total, 995); // the hint pays nothing
        QCOMPARE(t.s().Stats.at(11, 1), 0);
        // Both lists hold five entries with Tips on and stay empty with Tips off.
        QCOMPARE(t.game.lstFlush1().size(), tips ? 5 : 0);
        QCOMPARE(t.game.lstHand1().size(), tips ? 5 : 0);
        t.game.ToggleTips(); // disabled during the hand
        QCOMPARE(t.c().mnuTips.checked, tips);
    }

    // Trace: 2, 16, 30, 44 and 6 are the 2 of spades, 3 of diamonds, 4 of clubs, 5 of hearts and 6
    // of spades, a straight that the hint lights. Holding the two spades and drawing three more
    // spades makes a flush paying 5, so 995 + 5 × 5 = 1020, and the lit line moves from 4 to 5.
    void straightHintThenFlushPaysFlush() {
        Table t;
        t.dealStacked({2, 16, 30, 44, 6}); // 2 to 6, mixed suits
        QVERIFY(t.c().payLabelHighlighted[4]);
        t.game.CardClick(1);
        t.game.CardClick(5);
        t.deck.stack({8, 10, 12}); // spades 8, 10, queen: a flush with the 2 and 6 of spades
        t.game.Deal();
        QCOMPARE(int(t.s().WinningHand), 5);
        // No straight is recorded once the draw has broken it.
        QCOMPARE(int(t.s().StraightFound), 0);
        QCOMPARE(t.s().Total, 995 + 25);
        QVERIFY(t.c().payLabelHighlighted[5] && !t.c().payLabelHighlighted[4]);
    }

    // A NewGame in mid-hand drops the dealt cards and the holds and restores a full deck and 1000
    // credit without drawing.
    void newGameAbandonsTheHand() {
        Table t;
        t.dealStacked({2, 17, 33, 48, 9});
        t.game.CardClick(1);
        t.game.CardClick(4);
        t.game.NewGame();
        QCOMPARE(t.c().imgCard, (std::array<int, 5>{1, 13, 12, 11, 10}));
        QCOMPARE(t.s().Total, 1000);
        QCOMPARE(t.s().CardsLeft, 52);
        QVERIFY(t.c().mnuTips.enabled);
        QVERIFY(t.c().btnDeal.tag.empty());
        QCOMPARE(t.c().btnDeal.caption, std::string("Deal"));
        QCOMPARE(t.c().mnuDeal.caption, std::string("Deal"));
        QVERIFY(!t.c().mnuSaveGameEnabled);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(t.c().btnCard[i].tag, std::string("0"));
            QVERIFY(t.c().lblCard[i].caption.empty() && !t.c().mnuCard[i].checked);
            QVERIFY(!t.c().btnCard[i].enabled);
            // The abandoned holds leave no "Held" on the buttons.
            QCOMPARE(t.c().btnCard[i].caption, std::string("Hold"));
            QCOMPARE(t.c().btnCard[i].toolTip, std::string("Hold this card"));
        }
        // The next hand replaces every card the player does not hold.
        t.dealStacked({3, 4, 5, 6, 7});
        // No holds are made, so all five replacements come from this stack; a hold left over from
        // the abandoned hand would keep one of the cards 3 to 7.
        t.deck.stack({20, 21, 22, 23, 24});
        t.game.Deal();
        QCOMPARE(t.hand(), (std::array<int, 5>{20, 21, 22, 23, 24}));
    }

    // The line of the last hand's win goes dark at the next first deal and at a new game.
    void winningLineGoesDark_data() {
        QTest::addColumn<bool>("newGame");
        QTest::newRow("next first deal") << false;
        QTest::newRow("new game") << true;
    }
    // Tips are turned off, so only the jacks win from the draw lights a line.
    void winningLineGoesDark() {
        QFETCH(bool, newGame);
        Table t;
        t.game.ToggleTips(); // no hint lights a line at the deal
        t.dealStacked({11, 24, 33, 45, 3});
        for (int p = 1; p <= 5; ++p)
            t.game.CardClick(p);
        t.game.Deal();
        QVERIFY(t.c().payLabelHighlighted[JacksOrBetter]);
        if (newGame)
            t.game.NewGame();
        else
            t.dealStacked({2, 17, 34, 48, 6});
        // Either way, every pay line is dark.
        QCOMPARE(highlightedCount(t.c()), 0);
    }

    // A new game abandoning a hand sets the bet buttons from the bet, not from the hand.
    void newGameSetsTheBetButtons_data() {
        // Each raise adds 5 to the starting bet of 5: 9 raises give 50, and 19 give 100, the top.
        QTest::addColumn<int>("raises");
        QTest::addColumn<bool>("increase");
        QTest::addColumn<bool>("decrease");
        QTest::newRow("bet 5") << 0 << true << false;
        QTest::newRow("bet 50") << 9 << true << true;
        QTest::newRow("bet 100") << 19 << false << true;
    }
    void newGameSetsTheBetButtons() {
        QFETCH(int, raises);
        QFETCH(bool, increase);
        QFETCH(bool, decrease);
        Table t;
        for (int i = 0; i < raises; ++i)
            t.game.IncreaseBet();
        t.dealStacked({2, 17, 33, 48, 9});
        // The deal locks both buttons, so NewGame has to unlock them from the bet alone.
        QVERIFY(!t.c().btnIncreaseEnabled && !t.c().btnDecreaseEnabled);
        t.game.NewGame();
        QCOMPARE(t.c().btnIncreaseEnabled, increase);
        QCOMPARE(t.c().btnDecreaseEnabled, decrease);
    }

    // Only a saved 1 checks Tips.
    void savedTipsSetting_data() {
        QTest::addColumn<int>("tipsOn");
        QTest::addColumn<bool>("checked");
        QTest::newRow("0") << 0 << false;
        QTest::newRow("1") << 1 << true;
        QTest::newRow("2") << 2 << false;
        QTest::newRow("-1") << -1 << false;
    }
    // A round trip through a saved record, with only the Tips field changed before opening.
    void savedTipsSetting() {
        QFETCH(int, tipsOn);
        QFETCH(bool, checked);
        Table t;
        SavedGameRecord record = t.game.SaveRecord();
        record.TipsOn = static_cast<decltype(record.TipsOn)>(tipsOn);
        t.game.OpenRecord(record);
        QCOMPARE(t.c().mnuTips.checked, checked);
    }

    // The generator of real play starts a new sequence at every shuffle: a copy that reseeds
    // leaves the sequence its original goes on with.
    void realGeneratorReseedsAtEveryShuffle() {
        SystemRandom original;
        SystemRandom copy = original;
        // The copy reseeds only after copying, so if reseeding left the sequence alone, both
        // generators would draw the same numbers.
        copy.reseed();
        std::vector<std::uint32_t> a, b;
        for (int i = 0; i < 8; ++i) {
            a.push_back(original.below(1u << 31));
            b.push_back(copy.below(1u << 31));
        }
        // The reseeded copy must draw differently from the original.
        QVERIFY(a != b);
        // A second generator built on its own must also start on a different sequence.
        SystemRandom other;
        std::vector<std::uint32_t> c;
        for (int i = 0; i < 8; ++i)
            c.push_back(other.below(1u << 31));
        QVERIFY(a != c); // two games never start on the same deck
    }

    // 14 raises give 5 + 14 × 5 = 75. Statistics keep columns 1 to 10, newest game first, and each
    // NewGame shifts them: after four new games the 7 in column 1 sits in column 5, and the 3 in
    // column 10 has dropped out.
    void newGameKeepsBetAndAgesStatistics() {
        Table t;
        for (int i = 0; i < 14; ++i)
            t.game.IncreaseBet();
        QCOMPARE(t.s().Bet, 75);
        t.game.mutableStateForTest().Stats.set(1, 1, 7);
        t.game.mutableStateForTest().Stats.set(11, 10, 3);
        for (int i = 0; i < 4; ++i)
            t.game.NewGame();
        // NewGame keeps the bet.
        QCOMPARE(t.s().Bet, 75);
        QCOMPARE(t.c().txtBet, std::string("75"));
        QCOMPARE(t.s().Stats.at(1, 5), 7);
        for (int g = 1; g <= 4; ++g)
            QCOMPARE(t.s().Stats.at(1, g), 0);
        for (int g = 1; g <= 10; ++g)
            QCOMPARE(t.s().Stats.at(11, g), 0); // game 10 fell off the table
    }

    // 19 raises from 5 reach 100, where raising turns off; one lowering gives 95, which NewGame
    // keeps.
    void betSteps() {
        Table t;
        for (int i = 0; i < 19; ++i)
            t.game.IncreaseBet();
        QCOMPARE(t.s().Bet, 100);
        QVERIFY(!t.c().btnIncreaseEnabled && t.c().btnDecreaseEnabled);
        t.game.IncreaseBet(); // disabled: no change
        QCOMPARE(t.c().txtBet, std::string("100"));
        t.game.DecreaseBet();
        QCOMPARE(t.s().Bet, 95);
        QVERIFY(t.c().btnIncreaseEnabled);
        t.game.NewGame();
        QCOMPARE(t.c().txtBet, std::string("95"));

        // A fresh table checks the lower bound: 5 up to 10 and back to 5, where lowering turns
        // off.
        Table low;
        low.game.IncreaseBet();
        low.game.DecreaseBet();
        QCOMPARE(low.s().Bet, 5);
        QVERIFY(!low.c().btnDecreaseEnabled && low.c().btnIncreaseEnabled);
    }

    // Bets off the multiples of 5 still move in steps of 5 from the odd value, so 12 goes to 17 or
    // 7, and they clamp at the bounds: 97 up stops at 100 and 8 down stops at 5.
    void betClampsOddValues_data() {
        QTest::addColumn<int>("bet");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("expected");
        QTest::newRow("97 up") << 97 << true << 100;
        QTest::newRow("8 down") << 8 << false << 5;
        QTest::newRow("12 up") << 12 << true << 17;
        QTest::newRow("12 down") << 12 << false << 7;
    }
    void betClampsOddValues() {
        QFETCH(int, bet);
        QFETCH(bool, up);
        QFETCH(int, expected);
        Table t;
        // Such a bet comes only from a saved game.
        SavedGameRecord record = t.game.SaveRecord();
        record.Bet = bet;
        t.game.OpenRecord(record);
        up ? t.game.IncreaseBet() : t.game.DecreaseBet();
        QCOMPARE(t.s().Bet, expected);
        QCOMPARE(t.c().txtBet, std::to_string(expected));
    }

    // Trace: the total starts at max - 10, the deal takes 5, and a spade royal held whole pays 5 ×
    // 600 = 3000, far past the int32 maximum, so the total stops at that maximum. Rows 1, 10 and
    // 11 already at 32767, the largest 16-bit signed value, stay there instead of wrapping.
    void creditAndCountersSaturate() {
        Table t;
        t.game.mutableStateForTest().Total = std::numeric_limits<std::int32_t>::max() - 10;
        t.game.mutableStateForTest().Stats.set(1, 1, 32767);
        t.game.mutableStateForTest().Stats.set(10, 1, 32767);
        t.game.mutableStateForTest().Stats.set(11, 1, 32767);
        t.dealStacked({1, 10, 11, 12, 13});
        for (int p = 1; p <= 5; ++p)
            t.game.CardClick(p);
        t.game.Deal();
        QCOMPARE(t.s().Total, std::numeric_limits<std::int32_t>::max());
        QCOMPARE(t.s().Stats.at(1, 1), 32767);
        QCOMPARE(t.s().Stats.at(10, 1), 32767);
        QCOMPARE(t.s().Stats.at(11, 1), 32767);

        // The next first deal takes 5 from min + 2, and the total stops at the int32 minimum
        // instead of wrapping.
        t.game.mutableStateForTest().Total = std::numeric_limits<std::int32_t>::min() + 2;
        t.game.Deal();
        QCOMPARE(t.s().Total, std::numeric_limits<std::int32_t>::min());
    }

    // Save between deal and draw, continue in a fresh game, draw: the same deck, the same holds,
    // the same statistics, and a hand that looks as the first deal left it.
    void savedHandPlaysOnInAFreshGame() {
        // Trace: one raise makes the bet 10 and the deal leaves 1000 - 10 = 990; holding positions
        // 2 and 5 puts hold tags "1" at indices 1 and 4.
        Table first;
        first.game.IncreaseBet();
        first.dealStacked({2, 17, 33, 48, 9});
        first.game.CardClick(2);
        first.game.CardClick(5);
        const SavedGameRecord saved = first.game.SaveRecord();
        QCOMPARE(saved.DealTag, std::string("dealt"));
        QCOMPARE(saved.HoldTag, (std::array<std::string, 5>{"0", "1", "0", "0", "1"}));
        QCOMPARE(saved.Bet, 10);
        QCOMPARE(saved.Total, 990);
        QCOMPARE(saved.TipsOn, 1);

        Table second;
        // The second game's own bet of 15 has to give way to the saved 10.
        second.game.IncreaseBet();
        second.game.IncreaseBet();
        second.game.OpenRecord(saved);
        const ControlState& c = second.c();
        QCOMPARE(c.imgCard, (std::array<int, 5>{2, 17, 33, 48, 9}));
        QCOMPARE(c.txtBet, std::string("10"));
        QCOMPARE(c.txtTotal, std::string("990"));
        QCOMPARE(c.btnDeal.caption, std::string("Draw"));
        QCOMPARE(c.mnuDeal.caption, std::string("Draw"));
        QVERIFY(!c.btnIncreaseEnabled && !c.btnDecreaseEnabled); // the stake stays as dealt
        QVERIFY(!c.mnuTips.enabled);
        QVERIFY(c.mnuSaveGameEnabled);
        for (int i = 0; i < 5; ++i) {
            const bool held = i == 1 || i == 4;
            QCOMPARE(c.lblCard[i].caption, std::string(held ? "Held" : ""));
            QCOMPARE(c.btnCard[i].caption, std::string(held ? "Held" : "Hold"));
            QCOMPARE(c.btnCard[i].toolTip,
                     std::string(held ? "Discard this card" : "Hold this card"));
            QCOMPARE(c.mnuCard[i].checked, held);
            QVERIFY(c.btnCard[i].enabled && c.mnuCard[i].enabled);
        }
        // Opening recomputes neither a win nor a hint: WinningHand stays 0 and both lists stay
        // empty.
        QCOMPARE(int(second.s().WinningHand), 0);
        QVERIFY(second.game.lstHand1().empty() && second.game.lstFlush().empty());

        // Both games draw the same replacements from the same remaining deck.
        first.deck.stack({20, 30, 40});
        second.deck.stack({20, 30, 40});
        first.game.Deal();
        second.game.Deal();
        // Matching hands, totals, deck state, statistics and whole records show that saving and
        // opening lost nothing.
        QCOMPARE(second.hand(), first.hand());
        QCOMPARE(second.s().Total, first.s().Total);
        QCOMPARE(second.s().CardsLeft, first.s().CardsLeft);
        QCOMPARE(second.s().CardDealt, first.s().CardDealt);
        QVERIFY(second.s().Stats == first.s().Stats);
        QCOMPARE(second.game.SaveRecord(), first.game.SaveRecord());
    }

    // For a record saved with WinningHand 7, the line lights when opened ready to deal, or
    // awaiting the draw with Tips on, and stays dark awaiting the draw with Tips off.
    void openedReadyHandShowsItsLastResult_data() {
        QTest::addColumn<QString>("dealTag");
        QTest::addColumn<int>("tipsOn");
        QTest::addColumn<bool>("highlighted");
        QTest::newRow("ready to deal") << "" << 0 << true;
        QTest::newRow("awaiting draw, tips on") << "dealt" << 1 << true;
        QTest::newRow("awaiting draw, tips off") << "dealt" << 0 << false;
    }
    void openedReadyHandShowsItsLastResult() {
        QFETCH(QString, dealTag);
        QFETCH(int, tipsOn);
        QFETCH(bool, highlighted);
        Table t;
        SavedGameRecord r = t.game.SaveRecord();
        r.Bet = 100;
        r.Total = 0; // saved at game over
        // Cards 1, 14, 27 and 40 are the four aces and 2 is the two of spades, a four of a kind
        // that matches WinningHand 7.
        r.Card = {1, 14, 27, 40, 2};
        // Record flags are indexed from 0, card - 1, while the state's flags are indexed by card
        // number.
        for (int card : r.Card)
            r.CardDealt[card - 1] = 1;
        // 52 - 5 = 47 keeps the count in step with the five flags.
        r.CardsLeft = 47;
        r.WinningHand = 7;
        r.TipsOn = static_cast<std::int16_t>(tipsOn);
        r.DealTag = dealTag.toStdString();
        t.game.OpenRecord(r);
        QCOMPARE(t.c().payLabelHighlighted[7], highlighted);
        QCOMPARE(highlightedCount(t.c()), highlighted ? 1 : 0);
        // The lit line comes from the record, yet WinningHand reads back as 0 once the record is
        // opened.
        QCOMPARE(int(t.s().WinningHand), 0);
        // Deal stays on even though the total is 0.
        QVERIFY(t.c().btnDeal.enabled && t.c().mnuDeal.enabled);
        QCOMPARE(t.c().mnuTips.checked, tipsOn == 1);
        const bool dealt = !dealTag.isEmpty();
        QCOMPARE(t.c().btnDeal.caption, std::string(dealt ? "Draw" : "Deal"));
        QCOMPARE(t.c().mnuTips.enabled, !dealt);
        // A bet of 100 keeps raising off; lowering is on only when no hand awaits the draw.
        QCOMPARE(t.c().btnDecreaseEnabled, !dealt);
        QVERIFY(!t.c().btnIncreaseEnabled);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(t.c().btnCard[i].enabled, dealt);
    }

    // Every card is equally likely in every position of a first deal (chi-square, 51 degrees of
    // freedom, 99 % critical value 76.15).
    void dealIsFair() {
        // A fixed seed makes the run repeatable, and a NewGame before each Deal makes every deal a
        // first deal from a full deck.
        SeededRandom random(20261212);
        RecordingMessages messages;
        Game game(random, messages);
        game.Load();
        constexpr int kDeals = 26'000;
        std::array<std::array<int, 53>, 5> counts{};
        for (int n = 0; n < kDeals; ++n) {
            game.NewGame();
            game.Deal();
            for (int p = 1; p <= 5; ++p)
                ++counts[p - 1][game.state().Card[p - 1]];
        }
        // 26000 / 52 = 500 expected counts for each card in each position.
        const double expected = kDeals / 52.0;
        for (int p = 0; p < 5; ++p) {
            double chi2 = 0;
            for (int card = 1; card <= 52; ++card) {
                const double d = counts[p][card] - expected;
                // Pearson's sum of (observed - expected)² / expected over the 52 cards.
                chi2 += d * d / expected;
            }
            QVERIFY2(chi2 < 76.15,
                     qPrintable(QStringLiteral("position %1: chi-square %2").arg(p + 1).arg(chi2)));
        }
    }

    // Many hands with random holds and bets: the deck's count agrees with its flags, no card is
    // twice in a hand, and the statistics keep their sums.
    void soak() {
        // A fixed seed for the game and a separate generator, choices, for the player's moves keep
        // the run repeatable.
        SeededRandom random(7);
        RecordingMessages messages;
        Game game(random, messages);
        game.Load();
        std::mt19937 choices(11);
        for (int hand = 0; hand < 200'000; ++hand) {
            // After Game Over, Deal is off, so a new game starts.
            if (!game.controls().btnDeal.enabled)
                game.NewGame();
            // 0 leaves the bet alone, 1 raises it and 2 lowers it; at a bound the call changes
            // nothing.
            const int betMove = static_cast<int>(choices() % 3);
            if (betMove == 1)
                game.IncreaseBet();
            else if (betMove == 2)
                game.DecreaseBet();
            game.Deal();
            // Five bits, one per position: bit p - 1 holds position p, so 5 = 0b00101 holds
            // positions 1 and 3.
            const unsigned holds = choices() % 32;
            for (int p = 1; p <= 5; ++p)
                if (holds & (1u << (p - 1)))
                    game.CardClick(p);
            game.Deal();

            const GameState& s = game.state();
            int dealt = 0;
            for (int card = 1; card <= 52; ++card)
                dealt += s.CardDealt[card];
            // At least 5 cards remain after a draw: a draw with 10 or more left takes at most 5,
            // and one with fewer shuffles to 47 first.
            if (s.CardsLeft != 52 - dealt || s.CardsLeft < 5)
                QFAIL(qPrintable(QStringLiteral("hand %1: deck count broken").arg(hand)));
            if (std::set<int>(s.Card.begin(), s.Card.end()).size() != 5)
                QFAIL(qPrintable(QStringLiteral("hand %1: a card twice in the hand").arg(hand)));
            // Statistics are checked only every 97th hand and at the last hand, to keep the run
            // short.
            if (hand % 97 == 0 || hand == 199'999) {
                for (int g = 1; g <= 10; ++g) {
                    int sum = 0;
                    // Rows 2 to 10 are the nine win categories; their sum must equal row 11, and
                    // none may exceed the hands counted in row 1.
                    for (int row = 2; row <= 10; ++row) {
                        QVERIFY(s.Stats.at(row, g) <= s.Stats.at(1, g));
                        sum += s.Stats.at(row, g);
                    }
                    QCOMPARE(sum, int(s.Stats.at(11, g)));
                    QVERIFY(s.Stats.at(11, g) <= s.Stats.at(1, g));
                }
            }
        }
    }
};

// Needs no application object.
QTEST_APPLESS_MAIN(GameTest)
#include "tst_game.moc"
