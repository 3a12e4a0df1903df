// The next hand's return between hands, the deck window and the review of the game, on the real
// main window with a scripted deck.
#include "analysis/DeckReturn.h"
#include "analysis/HoldAnalysis.h"
#include "tests/ui/MainWindowFixture.h"
#include "ui/advisor/NextHandReturn.h"
#include "ui/services/WindowSettings.h"

#include <QCheckBox>
#include <QStatusBar>
#include <QTableWidget>
#include <optional>

using namespace orvandel;
using namespace orvandel::test;

namespace {

QString line(Fixture& f) {
    return f.label("lblAdvisor")->text();
}

NextHandReturn* nextHand(Fixture& f) {
    return f.find<NextHandReturn>("nextHandReturn");
}

// The line the window should show for a known return of the cards left.
QString figureLine(double value, int cardsLeft) {
    return QStringLiteral("Next hand: %1 % of the stake (%2 cards left): %3")
        .arg(value * 100, 0, 'f', 2)
        .arg(cardsLeft)
        .arg(value > 1 ? QStringLiteral("the maximum stake pays best")
                       : QStringLiteral("the minimum stake loses least"));
}

// The next-hand figure as one changed() leaves it: its status and the size of its deck.
QString describe(const NextHandReturn& next) {
    static const QStringList kStatus{QStringLiteral("idle"), QStringLiteral("computing"),
                                     QStringLiteral("known")};
    return QStringLiteral("%1 %2")
        .arg(kStatus[static_cast<int>(next.status())])
        .arg(next.cardsLeft());
}

bool hasFigure(const QString& text) {
    return text.contains(QStringLiteral("% of the stake"));
}

// Two of spades, two of hearts, seven of clubs, nine of diamonds, king of clubs: the low pair is
// the best hold.
constexpr std::array<int, 5> kLowPair{2, 41, 33, 22, 39};

void deal(Fixture& f, const std::array<int, 5>& cards) {
    f.deck.stack({cards[0], cards[1], cards[2], cards[3], cards[4]});
    f.key(Qt::Key_Return);
}

// Draws with the cards at the given positions (1 to 5) held.
void drawHolding(Fixture& f, std::initializer_list<int> positions) {
    for (int p : positions)
        f.key(Qt::Key_0 + p);
    f.key(Qt::Key_Return);
}

QString deckLine(Fixture& f) {
    return f.label("lblDeckReturn")->text();
}

QString cardsLeftLine(int left) {
    return QStringLiteral("%1 cards left in the deck; the greyed cards were dealt since the last "
                          "shuffle. A draw that finds fewer than 10 cards shuffles first.")
        .arg(left);
}

// The 52 cards of the deck window, card 1 first, as a row of marks: 'x' for a dealt card, '.'
// for one still in the deck, '?' for neither. Greyed cards and tool tips are read apart.
QString cardMarks(Fixture& f, bool toolTips) {
    QString marks;
    for (int card = 1; card <= 52; ++card) {
        QLabel* label = f.label(qPrintable(QStringLiteral("deckCard%1").arg(card)));
        if (!toolTips)
            marks += label->isEnabled() ? u'.' : u'x';
        else if (label->toolTip() == QStringLiteral("Dealt since the last shuffle"))
            marks += u'x';
        else
            marks += label->toolTip() == QStringLiteral("Still in the deck") ? u'.' : u'?';
    }
    return marks;
}

QString marksOf(const QList<int>& dealt) {
    QString marks(52, u'.');
    for (int card : dealt)
        marks[card - 1] = u'x';
    return marks;
}

// The count line for a count worked out by hand.
QString countLine(const char* count, int seen, int left) {
    return QStringLiteral("Count: %1 after %2 cards seen since the last shuffle; %3 cards left. "
                          "Each card seen counts: 2 to 9 +1, 10 nothing, A J Q K -2. A count above "
                          "0 leaves a deck rich in high cards.")
        .arg(QLatin1String(count))
        .arg(seen)
        .arg(left);
}

bool openDeckWindow(Fixture& f) {
    f.key(Qt::Key_F7);
    auto* window = f.window.findChild<QWidget*>(QStringLiteral("frmDeck"));
    return window && QTest::qWaitFor([window] { return window->isVisible(); });
}

// Counts the results that workers hand to the window's thread for an object.
class PostedResults : public QObject {
public:
    explicit PostedResults(QObject* watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MetaCall)
            ++count;
        return false;
    }
};

// A deck of the first `cards` card numbers: small decks are computed in a few milliseconds.
CardSet firstCards(int cards) {
    return (CardSet{1} << cards) - 1;
}

} // namespace

class DeckPlayTest : public QObject {
    Q_OBJECT

private slots:
    void figureAppearsAfterTheDrawWithoutBlocking_data() {
        QTest::addColumn<bool>("smallestWindow");
        QTest::newRow("design size") << false;
        QTest::newRow("smallest window") << true;
    }
    void figureAppearsAfterTheDrawWithoutBlocking() {
        QFETCH(bool, smallestWindow);
        Fixture f;
        f.key(Qt::Key_A, Qt::ControlModifier);
        // The fresh deck of a new game is computed as soon as the advisor is on.
        QTRY_COMPARE(line(f), figureLine(deckReturn(kFullDeck, gamePayTable()), 52));
        deal(f, kLowPair);
        QVERIFY2(!line(f).contains(QStringLiteral("Next hand")), qPrintable(line(f)));
        drawHolding(f, {1, 2});
        // The draw returns at once: the place says the figure is on its way, and no older one.
        QVERIFY2(line(f).contains(QStringLiteral("Next hand: computing its return from the 44 "
                                                 "cards left...")),
                 qPrintable(line(f)));
        QVERIFY(!hasFigure(line(f)));
        const CardSet left = undealtCards(f.window.game().state());
        QCOMPARE(std::popcount(left), 44);
        QTRY_VERIFY2(line(f).endsWith(figureLine(deckReturn(left, gamePayTable()), 44)),
                     qPrintable(line(f)));

        if (smallestWindow)
            f.window.resize(f.window.minimumSizeHint());
        QCoreApplication::processEvents();
        QLabel* label = f.label("lblAdvisor");
        const QFontMetrics metrics(label->font());
        const QStringList lines = line(f).split(QLatin1Char('\n'));
        for (const QString& text : lines)
            QVERIFY2(metrics.horizontalAdvance(text) <= label->contentsRect().width(),
                     qPrintable(text));
        QVERIFY(label->contentsRect().height() >= lines.size() * metrics.height());
        QVERIFY(!f.window.statusBar()->geometry().intersects(f.window.centralWidget()->geometry()));
    }

    void onlyTheNewestDeckIsShown() {
        Fixture f;
        f.key(Qt::Key_A, Qt::ControlModifier);
        NextHandReturn* next = nextHand(f);
        QStringList shown;
        connect(next, &NextHandReturn::changed, [&] { shown << line(f); });
        deal(f, kLowPair);
        drawHolding(f, {1, 2}); // 44 cards left
        // The older computation has every chance to finish, and its result waits in the queue,
        // before New Game asks for the fresh deck.
        QTest::qSleep(500);
        f.key(Qt::Key_F2);
        QTRY_COMPARE(next->status(), NextHandReturn::Status::Known);
        QTest::qWait(50);
        QCOMPARE(line(f), figureLine(deckReturn(kFullDeck, gamePayTable()), 52));
        for (const QString& text : shown)
            QVERIFY2(!text.contains(QStringLiteral("44 cards left):")), qPrintable(text));

        // The window closes while the next figure is being computed: the worker is cancelled and
        // waited for, and nothing reaches the window once it is gone.
        f.key(Qt::Key_Return);
        f.key(Qt::Key_Return);
        QCOMPARE(next->status(), NextHandReturn::Status::Computing);
    }

    void offShowsNothingAndComputesNothing() {
        Fixture f;
        NextHandReturn* next = nextHand(f);
        QSignalSpy changes(next, &NextHandReturn::changed);
        deal(f, kLowPair);
        drawHolding(f, {1, 2});
        f.key(Qt::Key_F2);
        QTest::qWait(50);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(next->status(), NextHandReturn::Status::Idle);
        QVERIFY(!f.window.statusBar()->isVisible());

        // On between hands: the cards left are computed at once; off again: nothing shows.
        f.key(Qt::Key_A, Qt::ControlModifier);
        QTRY_VERIFY(hasFigure(line(f)));
        f.key(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(next->status(), NextHandReturn::Status::Idle);
        QVERIFY(!f.window.statusBar()->isVisible());
    }

    void reviewTotalsAScriptedGame() {
        Fixture f;
        f.key(Qt::Key_A, Qt::ControlModifier);
        QTRY_VERIFY(hasFigure(line(f))); // the fresh deck: 96.81 %, the minimum stake
        // Hand 1 at the advised stake of 5: the king kept instead of the low pair.
        deal(f, kLowPair);
        drawHolding(f, {5});
        CardSet drawable = kFullDeck;
        for (int card : kLowPair)
            drawable &= ~cardBit(card);
        const auto holds = analyseHolds(kLowPair, drawable, gamePayTable());
        const double holdCost =
            (holds[0].expected - std::find_if(holds.begin(), holds.end(),
                                              [](const HoldValue& h) { return h.mask == 0x10; })
                                     ->expected) *
            5;
        // Hand 2 at a stake of 10, held at its best, from a deck whose return is known.
        const CardSet deck2 = undealtCards(f.window.game().state());
        QTRY_VERIFY(hasFigure(line(f)));
        f.button("btnIncrease")->click();
        QCOMPARE(f.text("txtBet"), QStringLiteral("10"));
        deal(f, {40, 49, 50, 51, 52}); // a royal flush in hearts, all held
        drawHolding(f, {1, 2, 3, 4, 5});
        const double r2 = deckReturn(deck2, gamePayTable());
        const double stakeCost = (r2 - 1) * ((r2 > 1 ? 100 : 5) - 10);
        // Hand 3 with the advisor off: no return is known.
        f.key(Qt::Key_A, Qt::ControlModifier);
        deal(f, {14, 23, 24, 25, 26}); // a royal flush in diamonds
        drawHolding(f, {1, 2, 3, 4, 5});

        f.key(Qt::Key_F8);
        auto* window = f.window.findChild<QWidget*>(QStringLiteral("frmReview"));
        QVERIFY(window);
        QTRY_VERIFY(window->isVisible());
        auto* grid = window->findChild<QTableWidget*>(QStringLiteral("fgReview"));
        QCOMPARE(grid->rowCount(), 3);
        QCOMPARE(grid->item(0, 3)->text(), QStringLiteral("K\u2663"));
        QCOMPARE(grid->item(0, 4)->text(), QStringLiteral("2\u2660 2\u2665"));
        QCOMPARE(grid->item(0, 7)->text(), QString::number(holdCost, 'f', 2));
        QCOMPARE(grid->item(0, 9)->text(), QStringLiteral("5 (followed)"));
        QCOMPARE(grid->item(1, 7)->text(), QStringLiteral("0.00"));
        QCOMPARE(grid->item(1, 8)->text(),
                 QString::number(r2 * 100, 'f', 2) + QStringLiteral(" %"));
        QCOMPARE(grid->item(1, 9)->text(),
                 QStringLiteral("%1 (not followed)").arg(r2 > 1 ? 100 : 5));
        QCOMPARE(grid->item(2, 8)->text(), QStringLiteral("-"));
        const QString totals = f.label("lblReviewTotals")->text();
        QVERIFY2(totals.startsWith(QStringLiteral("Hands played: 3. Holds that cost credits: 1, "
                                                  "losing %1 credits")
                                       .arg(holdCost, 0, 'f', 2)),
                 qPrintable(totals));
        QVERIFY2(totals.contains(QStringLiteral("Stakes against the advice: 1, losing %1 credits")
                                     .arg(stakeCost, 0, 'f', 2)),
                 qPrintable(totals));

        // A new game starts a new review; the open window follows.
        f.key(Qt::Key_F2);
        QCOMPARE(grid->rowCount(), 0);
        QVERIFY2(f.label("lblReviewTotals")->text().startsWith(QStringLiteral("Hands played: 0.")),
                 qPrintable(f.label("lblReviewTotals")->text()));
    }

    // Every column of every row of a scripted game, worked out by hand. Hand 1, from the fresh
    // deck (96.8070 %, so a stake of 5 is advised) at a stake of 10: a straight flush from nine
    // to king in hearts, the ten to king held; of the 47 cards the ace of hearts makes a royal
    // flush (600), seven hearts a flush (5), three nines and three aces a straight (4), nine
    // jacks, queens and kings a pair (1): 668 / 47. Hand 2, advisor off: four aces and a king,
    // the aces held, worth the same 25. Hand 3 at a stake of 5: a full house of nines and threes
    // with the nines held; of the 35 cards left 43 of the 595 pairs of draws make a full house
    // (8), the rest leave three of a kind (3): 2000 / 595.
    void reviewRowsOfAScriptedGame() {
        Fixture f;
        f.key(Qt::Key_A, Qt::ControlModifier);
        QTRY_COMPARE(nextHand(f)->status(), NextHandReturn::Status::Known);
        f.button("btnIncrease")->click();
        deal(f, {48, 49, 50, 51, 52});
        f.deck.stack({2}); // the two of spades
        drawHolding(f, {2, 3, 4, 5});
        f.key(Qt::Key_A, Qt::ControlModifier);
        deal(f, {1, 14, 27, 40, 13});
        f.deck.stack({26}); // the king of diamonds
        drawHolding(f, {1, 2, 3, 4});
        f.button("btnDecrease")->click();
        deal(f, {9, 22, 35, 3, 16});
        drawHolding(f, {1, 2, 3});

        f.key(Qt::Key_F8);
        auto* grid = f.window.findChild<QTableWidget*>(QStringLiteral("fgReview"));
        QVERIFY(grid);
        const QList<QStringList> expected{
            {"1", "10", "9♥ 10♥ J♥ Q♥ K♥", "10♥ J♥ Q♥ K♥", "9♥ 10♥ J♥ Q♥ K♥", "50.0000", "14.2128",
             "357.87", "96.81 %", "5 (not followed)", "0.16"},
            {"2", "10", "A♠ A♦ A♣ A♥ K♠", "A♠ A♦ A♣ A♥", "A♠ A♦ A♣ A♥ K♠", "25.0000", "25.0000",
             "0.00", "-", "-", "-"},
            {"3", "5", "9♠ 9♦ 9♣ 3♠ 3♦", "9♠ 9♦ 9♣", "9♠ 9♦ 9♣ 3♠ 3♦", "8.0000", "3.3613", "23.19",
             "-", "-", "-"},
        };
        // The four two-hand columns follow; their figures are checked with the two-hand values.
        QCOMPARE(grid->columnCount(), 15);
        QCOMPARE(grid->rowCount(), expected.size());
        for (int row = 0; row < grid->rowCount(); ++row) {
            QStringList shown;
            for (int column = 0; column < 11; ++column)
                shown << grid->item(row, column)->text();
            QCOMPARE(shown, expected[row]);
        }
        QVERIFY2(f.label("lblReviewTotals")
                     ->text()
                     .startsWith(QStringLiteral(
                         "Hands played: 3. Holds that cost credits: 2, losing 381.07 credits "
                         "on average.\nStakes against the advice: 1, losing 0.16 credits on "
                         "average (the return above or below 100 %, times the stake short "
                         "of or beyond the advised one).\nOver two hands")),
                 qPrintable(f.label("lblReviewTotals")->text()));
    }

    // An opened game starts an empty review. Opened between hands, its deck's figure is computed;
    // opened with a hand on the table, the hand's advice shows at once, the hand enters the review
    // at its draw with its deck's return unknown, and the figure waits for the draw.
    void openedGameStartsAnEmptyReview_data() {
        QTest::addColumn<bool>("savedMidHand");
        QTest::newRow("saved between hands") << false;
        QTest::newRow("saved with a hand dealt") << true;
    }
    void openedGameStartsAnEmptyReview() {
        QFETCH(bool, savedMidHand);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("game.opg"));
        Fixture f;
        f.key(Qt::Key_A, Qt::ControlModifier);
        deal(f, kLowPair);
        drawHolding(f, {1, 2});
        if (savedMidHand)
            f.key(Qt::Key_Return);
        f.files.answers.push_back(path);
        f.key(Qt::Key_S, Qt::ControlModifier);
        const CardSet saved = undealtCards(f.window.game().state());
        if (savedMidHand)
            drawHolding(f, {});
        f.key(Qt::Key_F8);
        auto* grid = f.window.findChild<QTableWidget*>(QStringLiteral("fgReview"));
        QVERIFY(grid);
        QCOMPARE(grid->rowCount(), savedMidHand ? 2 : 1);

        f.files.answers.push_back(path);
        f.key(Qt::Key_O, Qt::ControlModifier);
        QVERIFY(f.messages.shown.empty());
        QCOMPARE(grid->rowCount(), 0);
        if (savedMidHand) {
            QCOMPARE(nextHand(f)->status(), NextHandReturn::Status::Idle);
            QVERIFY2(line(f).startsWith(QStringLiteral("Advisor: the best hold is")),
                     qPrintable(line(f)));
            drawHolding(f, {});
            QCOMPARE(grid->rowCount(), 1);
            QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("1"));
            for (int column : {8, 9, 10})
                QCOMPARE(grid->item(0, column)->text(), QStringLiteral("-"));
            QVERIFY2(
                f.label("lblReviewTotals")->text().startsWith(QStringLiteral("Hands played: 1.")),
                qPrintable(f.label("lblReviewTotals")->text()));
            QTRY_VERIFY2(hasFigure(line(f)), qPrintable(line(f)));
        } else {
            QTRY_COMPARE(line(f),
                         figureLine(deckReturn(saved, gamePayTable()), std::popcount(saved)));
        }
    }

    void deckWindowGreysTheDealtCards() {
        Fixture f;
        f.key(Qt::Key_F7);
        auto* window = f.window.findChild<QWidget*>(QStringLiteral("frmDeck"));
        QVERIFY(window);
        QTRY_VERIFY(window->isVisible());
        auto greyed = [&] {
            QList<int> cards;
            for (int card = 1; card <= 52; ++card)
                if (!f.label(qPrintable(QStringLiteral("deckCard%1").arg(card)))->isEnabled())
                    cards << card;
            return cards;
        };
        QCOMPARE(greyed(), QList<int>());
        deal(f, kLowPair);
        QCOMPARE(greyed(), (QList<int>{2, 22, 33, 39, 41}));
        QVERIFY(f.label("lblCardsLeft")->text().startsWith(QStringLiteral("47 cards left")));
        drawHolding(f, {1, 2}); // the scripted deck gives the lowest cards left: ace, three, four
        QCOMPARE(greyed(), (QList<int>{1, 2, 3, 4, 22, 33, 39, 41}));
        QVERIFY(f.label("lblCardsLeft")->text().startsWith(QStringLiteral("44 cards left")));
        f.key(Qt::Key_F2);
        QCOMPARE(greyed(), QList<int>());
    }

    // The count, shown on request, through a game: signed, zero at a fresh deck, and after a
    // shuffle at a draw counting the five cards that were on the table as seen. Hands worked out
    // by hand, with the cards numbered ace to king in spades, diamonds, clubs, hearts.
    void deckWindowKeepsTheCount() {
        Fixture f;
        QVERIFY(openDeckWindow(f));
        auto* box = f.find<QCheckBox>("chkCount");
        QLabel* count = f.label("lblCount");
        QVERIFY(!box->isChecked());
        QVERIFY(!count->isVisible());
        box->click();
        QVERIFY(count->isVisible());
        QCOMPARE(count->text(), countLine("0", 0, 52));
        QCOMPARE(count->accessibleName(), count->text());

        deal(f, kLowPair); // 2 2 7 9 K: four low cards and a king
        QCOMPARE(count->text(), countLine("+2", 5, 47));
        drawHolding(f, {1, 2}); // the ace, three and four of spades come: -2 +1 +1
        QCOMPARE(count->text(), countLine("+2", 8, 44));
        QCOMPARE(count->accessibleName(), count->text());
        f.key(Qt::Key_F2);
        deal(f, {52, 1, 13, 40, 26}); // three kings and two aces
        QCOMPARE(count->text(), countLine("-10", 5, 47));
        drawHolding(f, {1, 2, 3, 4, 5});

        // With nothing stacked the deck gives its lowest cards: four hands of ten cards take
        // card 1 to 40, the fifth deal 41 to 45, the two to six of hearts, leaving the seven to
        // king of hearts: +1 +1 +1 0 -2 -2 -2 left, so +3 seen.
        f.key(Qt::Key_F2);
        for (int hand = 0; hand < 4; ++hand) {
            f.key(Qt::Key_Return);
            f.key(Qt::Key_Return);
        }
        f.key(Qt::Key_Return);
        QCOMPARE(count->text(), countLine("+3", 45, 7));
        // Seven cards left: the draw shuffles first, the hand's five cards staying out, and
        // draws the ace to five of spades: +5 for the hearts, -2 +4 for the spades.
        const int shuffles = f.deck.shuffles;
        f.key(Qt::Key_Return);
        QCOMPARE(f.deck.shuffles, shuffles + 1);
        QCOMPARE(count->text(), countLine("+7", 10, 42));

        box->click();
        QVERIFY(!count->isVisible());
    }

    // Whether the count shows is kept between runs: hidden at first, then as the player left it.
    void countShownIsRemembered() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("orvandel-poker.conf"));
        for (const bool shownBefore : {false, true, false}) {
            WindowSettings settings(file);
            Fixture f(&settings);
            QVERIFY(openDeckWindow(f));
            auto* box = f.find<QCheckBox>("chkCount");
            QCOMPARE(box->isChecked(), shownBefore);
            QCOMPARE(f.label("lblCount")->isVisible(), shownBefore);
            box->click(); // shown after the first run, hidden again after the second
        }
    }

    // The figure's signal, in order: computing, then known; an unchanged deck asked again neither
    // restarts nor signals; stop() signals once, and never while idle.
    void changesAreSignalledOnce() {
        NextHandReturn next;
        QStringList seen;
        connect(&next, &NextHandReturn::changed, [&] { seen << describe(next); });
        const CardSet deck = firstCards(20);
        next.stop();
        QCOMPARE(seen, QStringList());
        next.compute(deck);
        next.compute(deck); // while computing
        QCOMPARE(seen, QStringList{"computing 20"});
        QTRY_COMPARE(next.status(), NextHandReturn::Status::Known);
        QCOMPARE(next.value(), deckReturn(deck, gamePayTable()));
        QCOMPARE(next.valueFor(deck), std::optional<double>(next.value()));
        QCOMPARE(next.valueFor(firstCards(21)), std::nullopt);
        next.compute(deck); // once known
        QTest::qWait(50);
        QCOMPARE(seen, (QStringList{"computing 20", "known 20"}));
        next.stop();
        next.stop();
        QCOMPARE(seen, (QStringList{"computing 20", "known 20", "idle 0"}));
        QCOMPARE(next.valueFor(deck), std::nullopt);
    }

    // A newer deck cancels the older computation: its worker stops without a result, or, when it
    // has already finished, the result waiting in the queue is dropped. Only the newer deck's
    // figure is ever shown.
    void newerDeckCancelsTheOlder_data() {
        QTest::addColumn<bool>("olderFinished");
        QTest::newRow("newer deck asked at once") << false;
        QTest::newRow("older result waiting") << true;
    }
    void newerDeckCancelsTheOlder() {
        QFETCH(bool, olderFinished);
        NextHandReturn next;
        PostedResults posted(&next);
        QStringList seen;
        connect(&next, &NextHandReturn::changed, [&] { seen << describe(next); });
        const CardSet older = olderFinished ? firstCards(21) : kFullDeck;
        const CardSet newer = firstCards(20);
        next.compute(older);
        if (olderFinished)
            QTest::qSleep(500); // the worker finishes; its result waits for the event loop
        next.compute(newer);
        QTRY_COMPARE(next.status(), NextHandReturn::Status::Known);
        QTest::qWait(50);
        QCOMPARE(seen, (QStringList{QStringLiteral("computing %1").arg(std::popcount(older)),
                                    "computing 20", "known 20"}));
        QCOMPARE(next.value(), deckReturn(newer, gamePayTable()));
        // The single worker ran the older computation first: its result, if any, came first.
        if (!olderFinished)
            QCOMPARE(posted.count, 1);
    }

    // The deck window's texts and greyed cards in every state: advisor off, computing, known,
    // during a hand, and after a draw that took no card.
    void deckWindowFollowsThePlay() {
        Fixture f;
        f.key(Qt::Key_F7);
        auto* window = f.window.findChild<QWidget*>(QStringLiteral("frmDeck"));
        QVERIFY(window);
        QTRY_VERIFY(window->isVisible());
        // The player goes back to the table; the deck window stays open beside it.
        f.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        const QString off =
            QStringLiteral("Return of the next hand: shown while the Advisor is on (Ctrl+A).");
        const QString computing = QStringLiteral("Return of the next hand: computing...");
        QCOMPARE(deckLine(f), off);
        QCOMPARE(f.label("lblCardsLeft")->text(), cardsLeftLine(52));
        QCOMPARE(cardMarks(f, false), marksOf({}));
        QCOMPARE(cardMarks(f, true), marksOf({}));

        f.key(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(deckLine(f), computing);
        // The fresh deck returns 96.8070 % at its best hold.
        QTRY_COMPARE(deckLine(f), QStringLiteral("Return of the next hand: 96.81 % of the stake, "
                                                 "at its best hold."));

        // The king of hearts, the aces and kings at the ends of the suits' blocks.
        const QList<int> hand{52, 1, 13, 40, 26};
        deal(f, {52, 1, 13, 40, 26});
        QCOMPARE(deckLine(f), QStringLiteral("Return of the next hand: known after the draw."));
        QCOMPARE(f.label("lblCardsLeft")->text(), cardsLeftLine(47));
        QCOMPARE(cardMarks(f, false), marksOf(hand));
        QCOMPARE(cardMarks(f, true), marksOf(hand));

        drawHolding(f, {1, 2, 3, 4, 5});
        QCOMPARE(deckLine(f), computing);
        QCOMPARE(f.label("lblCardsLeft")->text(), cardsLeftLine(47));
        QCOMPARE(cardMarks(f, false), marksOf(hand));
        QCOMPARE(cardMarks(f, true), marksOf(hand));
        const CardSet left = undealtCards(f.window.game().state());
        QTRY_COMPARE(deckLine(f), QStringLiteral("Return of the next hand: %1 % of the stake, at "
                                                 "its best hold.")
                                      .arg(deckReturn(left, gamePayTable()) * 100, 0, 'f', 2));

        f.key(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(deckLine(f), off);
        f.key(Qt::Key_F2);
        QCOMPARE(f.label("lblCardsLeft")->text(), cardsLeftLine(52));
        QCOMPARE(cardMarks(f, false), marksOf({}));
        QCOMPARE(cardMarks(f, true), marksOf({}));
    }

    // A deck too small to deal from has no figure: the worker reports none instead of ending the
    // program, and the place stops saying that it computes.
    void deckTooSmallShowsNoFigure() {
        NextHandReturn next;
        QSignalSpy changes(&next, &NextHandReturn::changed);
        next.compute(CardSet{0b1111});
        QCOMPARE(next.status(), NextHandReturn::Status::Computing);
        QTRY_COMPARE(next.status(), NextHandReturn::Status::Idle);
        QCOMPARE(changes.count(), 2);
    }
};

QTEST_MAIN(DeckPlayTest)
#include "tst_deckplay.moc"
