#include "analysis/DeckReturn.h"
#include "analysis/HoldAnalysis.h"
#include "game/CardCodes.h"
#include "records/SavedGameStore.h"
#include "tests/ui/MainWindowFixture.h"
#include "ui/services/WindowSettings.h"

#include <QDialog>
#include <QFontMetrics>
#include <QStatusBar>
#include <QTableWidget>

using namespace orvandel;
using namespace orvandel::test;

namespace {

// Two of spades, two of hearts, seven of clubs, nine of diamonds, king of clubs: the low pair is
// the best hold.
void dealLowPair(Fixture& f) {
    f.deck.stack({2, 41, 33, 22, 39});
    f.key(Qt::Key_Return);
}

QString advice(Fixture& f) {
    return f.label("lblAdvisor")->text();
}

// At the window's smallest size every line of the advice is shown whole, one under another, and
// the advisor's line stays below the table.
void checkAdviceFitsTheSmallestWindow(Fixture& f) {
    f.window.resize(f.window.minimumSizeHint());
    QCoreApplication::processEvents();
    QLabel* line = f.label("lblAdvisor");
    const QStringList lines = line->text().split(QLatin1Char('\n'));
    QVERIFY(!line->text().isEmpty());
    const QFontMetrics metrics(line->font());
    for (const QString& text : lines)
        QVERIFY2(metrics.horizontalAdvance(text) <= line->contentsRect().width(),
                 qPrintable(
                     QStringLiteral("%1 px wide: %2").arg(line->contentsRect().width()).arg(text)));
    QVERIFY(line->contentsRect().height() >= lines.size() * metrics.height());
    QCOMPARE(line->toolTip(), line->text());
    const QRect table = f.window.centralWidget()->geometry();
    QVERIFY(!f.window.statusBar()->geometry().intersects(table));
    QVERIFY(line->rect().bottom() < f.window.statusBar()->height());
}

// Plays five hands that leave exactly `last` (five to seven cards) in the deck: three hands that
// discard everything, one that holds all but 7 - n cards, and one that discards everything from
// the last ten cards, so that the draw does not shuffle.
void leaveInTheDeck(Fixture& f, const QList<int>& last) {
    for (int card = 1; card <= 52; ++card)
        if (!last.contains(card))
            f.deck.stack({card});
    for (int hand = 1; hand <= 5; ++hand) {
        f.key(Qt::Key_Return);
        if (hand == 4)
            for (int p = 1; p <= last.size() - 2; ++p)
                f.key(Qt::Key_0 + p);
        f.key(Qt::Key_Return);
    }
}

// Opens a game whose deck holds just `deck`, ready to deal at the smallest stake.
void openWithTheDeck(Fixture& f, const QList<int>& deck) {
    SavedGameRecord record = f.window.game().SaveRecord();
    // The table shows five cards of the last hand, none of the deck's.
    int onTable = 0;
    for (int card = 1; card <= kDeckSize && onTable < kHandSize; ++card)
        if (!deck.contains(card))
            record.Card[static_cast<std::size_t>(onTable++)] = static_cast<std::int16_t>(card);
    for (int card = 1; card <= kDeckSize; ++card)
        record.CardDealt[static_cast<std::size_t>(card - 1)] = deck.contains(card) ? 0 : 1;
    record.CardsLeft = static_cast<std::int16_t>(deck.size());
    f.openRecord(record);
}

QList<int> cardsOf(const QString& codes) {
    QList<int> cards;
    for (const QString& code : codes.split(QLatin1Char(' ')))
        cards << cardFromCode(code.toStdString()).value();
    return cards;
}

// Deals the first five cards left in the deck; gives the holds of the hand, best first.
std::array<HoldValue, kHoldCount> dealAnyHand(Fixture& f) {
    const GameState& state = f.window.game().state();
    std::vector<int> cards;
    for (int card = 1; card <= kDeckSize && cards.size() < 5; ++card)
        if (state.CardDealt[card] == 0)
            cards.push_back(card);
    f.deck.stack({cards[0], cards[1], cards[2], cards[3], cards[4]});
    f.key(Qt::Key_Return);
    std::array<int, 5> hand{};
    for (int i = 0; i < 5; ++i)
        hand[i] = state.Card[i];
    return analyseHolds(hand, drawableCards(state), gamePayTable());
}

void hold(Fixture& f, unsigned mask) {
    for (int p = 1; p <= 5; ++p)
        if (mask & (1u << (p - 1)))
            f.key(Qt::Key_0 + p);
}

bool marked(Fixture& f, int position) {
    return f.find<QWidget>(qPrintable(QStringLiteral("advCard%1").arg(position)))->isVisible();
}

} // namespace

class AdvisorTest : public QObject {
    Q_OBJECT

private slots:
    void offChangesNothing() {
        Fixture f;
        QVERIFY(!f.action("mnuAdvisor")->isChecked());
        QCOMPARE(f.action("mnuAdvisor")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
        QVERIFY(!f.window.statusBar()->isVisible());
        dealLowPair(f);
        for (int p = 1; p <= 5; ++p)
            QVERIFY(!marked(f, p));
        QCOMPARE(f.button("btnCard1")->text(), QStringLiteral("Hold")); // nothing held for us
        f.key(Qt::Key_Return);
        QVERIFY(!f.window.statusBar()->isVisible());
    }

    void marksTheBestHoldAndCountsMistakes() {
        Fixture f;
        f.key(Qt::Key_A, Qt::ControlModifier);
        QVERIFY(f.window.statusBar()->isVisible());
        dealLowPair(f);
        QVERIFY(marked(f, 1) && marked(f, 2));
        QVERIFY(!marked(f, 3) && !marked(f, 4) && !marked(f, 5));
        QVERIFY(f.label("lblCard1")->text().isEmpty()); // a mark is not a hold
        QVERIFY2(advice(f).contains(QStringLiteral("2\u2660 2\u2665")), qPrintable(advice(f)));

        f.key(Qt::Key_5); // keep the king instead
        f.key(Qt::Key_Return);
        QVERIFY(!marked(f, 1));
        QVERIFY2(advice(f).contains(QStringLiteral("your hold, K\u2663")), qPrintable(advice(f)));
        QVERIFY2(advice(f).contains(QStringLiteral("best hold, 2\u2660 2\u2665")),
                 qPrintable(advice(f)));
        QVERIFY2(advice(f).contains(QStringLiteral("Mistakes this game: 1")),
                 qPrintable(advice(f)));

        // The next hand, held as the marks say, is no mistake.
        f.key(Qt::Key_Return);
        for (int p = 1; p <= 5; ++p)
            if (marked(f, p))
                f.key(Qt::Key_0 + p);
        f.key(Qt::Key_Return);
        QVERIFY2(advice(f).startsWith(QStringLiteral("Advisor: you played the best hold")),
                 qPrintable(advice(f)));
        QVERIFY2(advice(f).contains(QStringLiteral("Mistakes this game: 1")),
                 qPrintable(advice(f)));

        f.key(Qt::Key_F2); // a new game starts its tally again; only the next hand is told
        QVERIFY2(advice(f).startsWith(QStringLiteral("Next hand:")), qPrintable(advice(f)));
        QVERIFY(!advice(f).contains(QLatin1Char('\n')));
        dealLowPair(f);
        f.key(Qt::Key_Return);
        QVERIFY2(advice(f).contains(QStringLiteral("Mistakes this game: 1,")),
                 qPrintable(advice(f)));
    }

    // The maximum stake is advised only above 100 %: at exactly 100 % a stake neither wins nor
    // loses on average, and the minimum loses least. Each deck's return is the exact fraction
    // (over its deals, of the best hold's pays over the draws from the 47 cards off the table)
    // worked out once outside the game.
    void nextHandAdviceAroundEven_data() {
        QTest::addColumn<QString>("deck");
        QTest::addColumn<QString>("line");
        // The decks of five to seven cards that come nearest to 100 % from either side: no such
        // deck returns exactly 100 %. Both read 100.00 %.
        QTest::newRow("99.99984 %")
            << "2s 3s Qs 4d Jd Qd Tc"
            << "Next hand: 100.00 % of the stake (7 cards left): the minimum stake loses least";
        QTest::newRow("100.00007 %")
            << "As 2s 4s Ts Js 3d 6d"
            << "Next hand: 100.00 % of the stake (7 cards left): the maximum stake pays best";
        QTest::newRow("99.83 %") << "As 2s Js Qs 2d 3d"
                                 << "Next hand: 99.83 % of the stake (6 cards left): the minimum "
                                    "stake loses least";
    }
    void nextHandAdviceAroundEven() {
        QFETCH(QString, deck);
        QFETCH(QString, line);
        Fixture f;
        leaveInTheDeck(f, cardsOf(deck));
        QCOMPARE(std::popcount(undealtCards(f.window.game().state())), cardsOf(deck).size());
        f.key(Qt::Key_A, Qt::ControlModifier);
        // The next hand's line comes last, under any verdict on the hand just played.
        QTRY_COMPARE(advice(f).split(QLatin1Char('\n')).last(), line);
    }

    void adviceFitsTheSmallestWindow() {
        Fixture f;
        f.key(Qt::Key_A, Qt::ControlModifier);
        // Three tens, the queen and the two of spades: every card held is a long mistake.
        f.deck.stack({10, 23, 36, 12, 2});
        f.key(Qt::Key_Return);
        checkAdviceFitsTheSmallestWindow(f);
        if (QTest::currentTestFailed())
            return;
        for (int p = 1; p <= 5; ++p)
            f.key(Qt::Key_0 + p);
        f.key(Qt::Key_Return);
        QVERIFY2(advice(f).contains(QStringLiteral("Mistakes this game: 1")),
                 qPrintable(advice(f)));
        checkAdviceFitsTheSmallestWindow(f);
    }

    void handAnalysisListsEveryHold() {
        Fixture f;
        QVERIFY(!f.action("mnuHandAnalysis")->isEnabled());
        dealLowPair(f);
        f.key(Qt::Key_F6);
        auto* window = f.window.findChild<QDialog*>(QStringLiteral("frmHandAnalysis"));
        QVERIFY(window);
        QTRY_VERIFY(window->isVisible());
        auto* grid = window->findChild<QTableWidget*>(QStringLiteral("fgHandAnalysis"));
        QCOMPARE(grid->rowCount(), 32);
        QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("2\u2660 2\u2665"));
        double previous = 1e9;
        QSet<QString> holds;
        for (int row = 0; row < 32; ++row) {
            const double value = grid->item(row, 1)->text().toDouble();
            QVERIFY(value <= previous);
            previous = value;
            holds.insert(grid->item(row, 0)->text());
        }
        QCOMPARE(holds.size(), 32);
        // Keeping all five cards, a hand of nothing, returns nothing: the last line.
        QCOMPARE(grid->item(31, 0)->text(),
                 QStringLiteral("2\u2660 2\u2665 7\u2663 9\u2666 K\u2663"));
        QCOMPARE(grid->item(31, 1)->text().toDouble(), 0.0);
        window->close();
    }

    // Switched on between hands, the advisor shows the verdict on the last hand, played while it
    // was off, and counts the costly holds as the review does.
    void switchedOnBetweenHandsItJudgesTheLastHand() {
        Fixture f;
        auto reviewTotals = [&] {
            f.key(Qt::Key_F8);
            const QString totals = f.label("lblReviewTotals")->text();
            f.key(Qt::Key_F8);
            return totals;
        };
        f.key(Qt::Key_A, Qt::ControlModifier);
        dealLowPair(f);
        f.key(Qt::Key_5); // the king alone: a costly hold
        f.key(Qt::Key_Return);
        f.key(Qt::Key_A, Qt::ControlModifier); // off
        hold(f, dealAnyHand(f).front().mask);
        f.key(Qt::Key_Return);
        f.key(Qt::Key_A, Qt::ControlModifier); // on again
        QVERIFY2(advice(f).startsWith(QStringLiteral("Advisor: you played the best hold")),
                 qPrintable(advice(f)));
        QVERIFY2(advice(f).contains(QStringLiteral("Mistakes this game: 1,")),
                 qPrintable(advice(f)));
        QVERIFY2(reviewTotals().contains(QStringLiteral("Holds that cost credits: 1,")),
                 qPrintable(reviewTotals()));

        f.key(Qt::Key_A, Qt::ControlModifier); // off
        hold(f, dealAnyHand(f).back().mask);   // the worst hold: costly again
        f.key(Qt::Key_Return);
        f.key(Qt::Key_A, Qt::ControlModifier);
        QVERIFY2(advice(f).startsWith(QStringLiteral("Advisor: your hold, ")),
                 qPrintable(advice(f)));
        QVERIFY2(advice(f).contains(QStringLiteral("Mistakes this game: 2,")),
                 qPrintable(advice(f)));
        QVERIFY2(reviewTotals().contains(QStringLiteral("Holds that cost credits: 2,")),
                 qPrintable(reviewTotals()));
    }

    // "Game Over" stands over the verdict on the last hand and a deck window that knows the game
    // has ended, not over the advice before the draw.
    void gameOverStandsOverTheLastHandsAdvice() {
        Fixture f;
        f.key(Qt::Key_A, Qt::ControlModifier);
        dealAnyHand(f);
        f.key(Qt::Key_Return);
        SavedGameRecord record = f.window.game().SaveRecord();
        record.Total = 5;
        f.openRecord(record);
        f.key(Qt::Key_F7);
        QString lineThen, deckThen;
        f.messages.whileShown = [&] {
            lineThen = advice(f);
            deckThen = f.label("lblDeckReturn")->text();
        };
        QCOMPARE(f.messages.shown, std::vector<std::string>{});
        const auto losing = firstLosingHand(f.window.game().state());
        f.deck.stack({losing[0], losing[1], losing[2], losing[3], losing[4]});
        f.key(Qt::Key_Return);
        hold(f, 0x1f); // the losing hand kept whole
        f.key(Qt::Key_Return);
        QCOMPARE(f.text("txtTotal"), QStringLiteral("0"));
        QCOMPARE(f.messages.shown, std::vector<std::string>{"Game Over"});
        QVERIFY2(lineThen.startsWith(QStringLiteral("Advisor: your hold, ")) ||
                     lineThen.startsWith(QStringLiteral("Advisor: you played the best hold")),
                 qPrintable(lineThen));
        QCOMPARE(deckThen, QStringLiteral("Return of the next hand: none, the game is over."));
    }

    // The stake from the keyboard: + and = raise it a step, - lowers it, Page Up and Page Down
    // set the largest and the smallest, between hands only; Enter still deals.
    void stakeKeys() {
        Fixture f;
        const QList<QPair<int, QString>> presses{
            {Qt::Key_Plus, "10"},    {Qt::Key_Equal, "15"},   {Qt::Key_Minus, "10"},
            {Qt::Key_PageUp, "100"}, {Qt::Key_Plus, "100"},   {Qt::Key_PageDown, "5"},
            {Qt::Key_Minus, "5"},    {Qt::Key_PageUp, "100"},
        };
        for (const auto& [key, bet] : presses) {
            f.key(key);
            QCOMPARE(f.text("txtBet"), bet);
        }
        QVERIFY(!f.action("mnuIncreaseBet")->isEnabled() &&
                !f.action("mnuMaximumBet")->isEnabled());
        QVERIFY(!f.button("btnIncrease")->isEnabled());
        dealLowPair(f);
        QCOMPARE(f.text("txtTotal"), QStringLiteral("900"));
        f.key(Qt::Key_PageDown); // during a hand the stake stays
        f.key(Qt::Key_Minus);
        QCOMPARE(f.text("txtBet"), QStringLiteral("100"));
        QVERIFY(!f.action("mnuMinimumBet")->isEnabled());
    }

    // The advisor's line keeps one height whatever it says, so the table does not move.
    void theTableStaysPutAsTheAdviceChanges() {
        Fixture f;
        f.key(Qt::Key_A, Qt::ControlModifier);
        QCoreApplication::processEvents();
        const QRect table = f.window.centralWidget()->geometry();
        const QSize window = f.window.size();
        auto verifySame = [&](const char* when) {
            QCoreApplication::processEvents();
            QVERIFY2(f.window.centralWidget()->geometry() == table && f.window.size() == window,
                     when);
        };
        // Three tens, the queen and the two of spades: every card held is a long mistake.
        f.deck.stack({10, 23, 36, 12, 2});
        f.key(Qt::Key_Return);
        verifySame("dealt");
        for (int p = 1; p <= 5; ++p)
            f.key(Qt::Key_0 + p);
        f.key(Qt::Key_Return);
        QTRY_VERIFY(advice(f).contains(QStringLiteral(" % of the stake")));
        QCOMPARE(advice(f).count(QLatin1Char('\n')), 3);
        verifySame("four lines");
        f.key(Qt::Key_F2);
        verifySame("new game");
    }

    // Advising for this hand and the next: a deck of 20 cards where standing pat leaves exactly 15
    // for a next hand at 152.4 %, worth far more at the maximum stake than the kings' better pay
    // now. The choice is remembered; the gold frames and the line follow it.
    void advisesForTheDeck() {
        QTemporaryDir dir;
        WindowSettings settings(dir.filePath(QStringLiteral("orvandel-poker.conf")));
        {
            Fixture f(&settings);
            QVERIFY(f.action("mnuAdviseHand")->isChecked());
            f.key(Qt::Key_A, Qt::ControlModifier);
            f.action("mnuAdviseDeck")->trigger();
            openWithTheDeck(f, cardsOf(QStringLiteral(
                                   "3h 4s Jc Kd Ks Jd 4c 7c 9c 8h 2h Qh Th 7s Tc Ad 2s 8d 7d Td")));
            QCOMPARE(f.text("txtBet"), QStringLiteral("5"));
            for (int card : cardsOf(QStringLiteral("3h 4s Jc Kd Ks")))
                f.deck.stack({card});
            f.key(Qt::Key_Return);
            // The first advice of a run also builds the fresh deck's table: a second or so, far
            // longer on a loaded machine or under the sanitizers.
            QTRY_VERIFY2_WITH_TIMEOUT(
                advice(f).contains(QStringLiteral("best for the deck: stand pat")),
                qPrintable(advice(f)), 120000);
            const QStringList lines = advice(f).split(QLatin1Char('\n'));
            QCOMPARE(lines.value(0),
                     QStringLiteral("Best for this hand: K\u2666 K\u2660 (6.23 credits);"));
            QCOMPARE(lines.value(1),
                     QStringLiteral("best for the deck: stand pat, leaving 15 cards"));
            QCOMPARE(lines.value(2), QStringLiteral("for a next hand at 152.4 % (52.40 credits):"));
            QVERIFY2(
                lines.value(3).endsWith(QStringLiteral(" against 14.13 credits over two hands.")),
                qPrintable(lines.value(3)));
            for (int p = 1; p <= 5; ++p)
                QVERIFY(marked(f, p));
            checkAdviceFitsTheSmallestWindow(f);
            // For this hand alone the kings are marked, and the line says only that.
            f.action("mnuAdviseHand")->trigger();
            QVERIFY(!marked(f, 1) && !marked(f, 2) && !marked(f, 3));
            QVERIFY(marked(f, 4) && marked(f, 5));
            QVERIFY2(
                advice(f).startsWith(QStringLiteral("Advisor: the best hold is K\u2666 K\u2660")),
                qPrintable(advice(f)));
            f.action("mnuAdviseDeck")->trigger();
            // Standing pat as the deck advises is the best hold over two hands.
            hold(f, 0x1f);
            f.key(Qt::Key_Return);
            QVERIFY2(advice(f).startsWith(
                         QStringLiteral("Advisor: you played the best hold for the deck")),
                     qPrintable(advice(f)));
            f.key(Qt::Key_F8);
            QVERIFY2(f.label("lblReviewTotals")
                         ->text()
                         .contains(QStringLiteral("holds worth less than the deck's best: 0,")),
                     qPrintable(f.label("lblReviewTotals")->text()));
        }
        Fixture again(&settings);
        QVERIFY(again.action("mnuAdviseDeck")->isChecked());
    }
};

QTEST_MAIN(AdvisorTest)
#include "tst_advisor.moc"
