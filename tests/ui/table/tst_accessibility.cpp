#include "records/SavedGameStore.h"
#include "tests/support/AccessibleEventSpy.h"
#include "tests/ui/MainWindowFixture.h"
#include "ui/records/StatisticsWindow.h"
#include "ui/table/TableAccessibility.h"

#include <QAccessible>
#include <QTableWidget>

using namespace orvandel;
using namespace orvandel::test;

namespace {

// Card numbers: spades 1 to 13, diamonds 14 to 26, clubs 27 to 39, hearts 40 to 52, each from
// the ace to the king.
constexpr int kAceOfHearts = 40, kAceOfSpades = 1, kAceOfDiamonds = 14, kKingOfSpades = 13,
              kKingOfDiamonds = 26, kTwoOfSpades = 2, kSevenOfDiamonds = 20, kNineOfClubs = 35,
              kJackOfHearts = 50, kFourOfSpades = 4, kJackOfSpades = 11;

QAccessibleInterface* accessible(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return iface;
}

QString name(QObject* object) {
    return accessible(object)->text(QAccessible::Name);
}

QString name(Fixture& f, const QString& control) {
    return name(f.find<QWidget>(qPrintable(control)));
}

// Whether the focus rectangle shows on the green just left of a control, halfway down: a few
// white pixels where there is only the green without it.
bool focusMarked(QWidget* control) {
    const QRect r = control->geometry();
    const QImage shot = control->parentWidget()->grab().toImage();
    int white = 0;
    for (int x = r.left() - 3; x < r.left() - 1; ++x)
        for (int y = r.center().y() - 3; y <= r.center().y() + 3; ++y)
            white += shot.pixelColor(x, y).lightness() > 200 ? 1 : 0;
    return white >= 3;
}

// Deals the given cards and holds every one of them, so that the draw keeps the hand.
void dealAndHoldAll(Fixture& f, std::initializer_list<int> cards) {
    f.deck.stack(cards);
    f.key(Qt::Key_Return);
    for (int key = Qt::Key_1; key <= Qt::Key_5; ++key)
        f.key(key);
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void cardPictureNames_data() {
        QTest::addColumn<int>("picture");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first card") << 1 << "Ace of Spades";
        QTest::newRow("last spade") << 13 << "King of Spades";
        QTest::newRow("first diamond") << 14 << "Ace of Diamonds";
        QTest::newRow("ten of clubs") << 36 << "Ten of Clubs";
        QTest::newRow("jack of hearts") << 50 << "Jack of Hearts";
        QTest::newRow("last card") << 52 << "King of Hearts";
        QTest::newRow("first back") << 58 << "face down";
        QTest::newRow("last back") << 68 << "face down";
    }
    void cardPictureNames() {
        QFETCH(int, picture);
        QFETCH(QString, expected);
        QCOMPARE(cardPictureName(picture), expected);
    }

    // The names follow the table: the cards and their holds, the bet and credit, the pay lines.
    void namesFollowTheGame() {
        Fixture f;
        QCOMPARE(name(f, "imgCard1"), QStringLiteral("Ace of Spades, not held"));
        QCOMPARE(name(f, "imgCard2"), QStringLiteral("King of Spades, not held"));
        QCOMPARE(name(f, "txtBet"), QStringLiteral("Bet: $5"));
        QCOMPARE(name(f, "txtTotal"), QStringLiteral("Total: $1000"));
        QCOMPARE(name(f, "lblFullHouse"), QStringLiteral("Full House, pays 8 times the bet"));

        QTest::mouseClick(f.button("btnIncrease"), Qt::LeftButton);
        QCOMPARE(name(f, "txtBet"), QStringLiteral("Bet: $10"));
        QTest::mouseClick(f.button("btnDecrease"), Qt::LeftButton);

        f.deck.stack({kAceOfHearts, kTwoOfSpades, kNineOfClubs, kJackOfHearts, kFourOfSpades});
        f.key(Qt::Key_Return);
        f.key(Qt::Key_1);
        QCOMPARE(name(f, "imgCard1"), QStringLiteral("Ace of Hearts, held"));
        QCOMPARE(name(f, "btnCard1"), QStringLiteral("Hold card 1: Ace of Hearts, held"));
        QCOMPARE(name(f, "lblCard1"), QStringLiteral("Card 1 marker: Held"));
        QCOMPARE(name(f, "imgCard4"), QStringLiteral("Jack of Hearts, not held"));
        QCOMPARE(name(f, "btnCard4"), QStringLiteral("Hold card 4: Jack of Hearts, not held"));
        QCOMPARE(name(f, "lblCard4"), QStringLiteral("Card 4 marker: blank"));
        QCOMPARE(name(f, "txtTotal"), QStringLiteral("Total: $995"));
        f.key(Qt::Key_1);
        QCOMPARE(name(f, "imgCard1"), QStringLiteral("Ace of Hearts, not held"));
        // The value of a box is the number it shows.
        QCOMPARE(accessible(f.find<QWidget>("txtTotal"))->text(QAccessible::Value),
                 QStringLiteral("995"));
    }

    // After the draw a held card is read as its marker shows it: held, greyed but still "Held".
    void heldCardsAreReadAsTheirMarkersShowThem() {
        Fixture f;
        f.deck.stack({kAceOfHearts, kTwoOfSpades, kNineOfClubs, kJackOfHearts, kFourOfSpades});
        f.key(Qt::Key_Return);
        f.key(Qt::Key_1);
        f.key(Qt::Key_Return);
        QCOMPARE(f.label("lblCard1")->text(), QStringLiteral("Held"));
        QCOMPARE(name(f, "imgCard1"), QStringLiteral("Ace of Hearts, held"));
        QCOMPARE(name(f, "btnCard1"), QStringLiteral("Hold card 1: Ace of Hearts, held"));
        QCOMPARE(f.label("lblCard2")->text(), QString());
        QVERIFY2(name(f, "imgCard2").endsWith(QStringLiteral(", not held")),
                 qPrintable(name(f, "imgCard2")));
    }

    // The advisor's line is read as it shows, after every change: the verdict, the next hand's
    // figure when it arrives, and nothing once a new game clears it.
    void theAdvisorLineIsReadAsItShows() {
        Fixture f;
        auto* line = f.label("lblAdvisor");
        auto readAsShown = [&] { return name(line) == line->text(); };
        f.key(Qt::Key_A, Qt::ControlModifier);
        f.deck.stack({kAceOfHearts, kTwoOfSpades, kNineOfClubs, kJackOfHearts, kFourOfSpades});
        f.key(Qt::Key_Return);
        QVERIFY2(line->text().startsWith(QStringLiteral("Advisor: the best hold")),
                 qPrintable(line->text()));
        QVERIFY2(readAsShown(), qPrintable(name(line)));
        f.key(Qt::Key_Return);
        QTRY_VERIFY2(line->text().contains(QStringLiteral(" % of the stake")),
                     qPrintable(line->text()));
        QVERIFY2(readAsShown(), qPrintable(name(line)));
        QVERIFY(name(line).contains(QStringLiteral(" % of the stake")));
        f.key(Qt::Key_F2);
        QTRY_VERIFY(line->text().contains(QStringLiteral(" % of the stake")));
        QVERIFY2(readAsShown(), qPrintable(name(line)));
    }

    // New Game clears the table, and with it the last result a reader would hear.
    void newGameClearsTheLastResult() {
        Fixture f;
        dealAndHoldAll(
            f, {kJackOfHearts, kJackOfSpades, kTwoOfSpades, kSevenOfDiamonds, kNineOfClubs});
        f.key(Qt::Key_Return);
        QCOMPARE(name(f, "lblAnnouncement"), QStringLiteral("Jacks or Better: 5 credits won"));
        f.key(Qt::Key_F2);
        QCOMPARE(name(f, "lblAnnouncement"), QString());
    }

    // The pay line the hand makes says so: the dealt hand's with Tips on, then the winning line.
    void payLinesSayWhichLineWins() {
        Fixture f;
        dealAndHoldAll(
            f, {kAceOfHearts, kAceOfSpades, kAceOfDiamonds, kKingOfSpades, kKingOfDiamonds});
        QCOMPARE(name(f, "lblFullHouse"),
                 QStringLiteral("Full House, pays 8 times the bet, made by the dealt hand"));
        f.key(Qt::Key_Return);
        QCOMPARE(name(f, "lblFullHouse"),
                 QStringLiteral("Full House, pays 8 times the bet, winning line"));
        QCOMPARE(name(f, "lblRoyalFlush"), QStringLiteral("Royal Flush, pays 600 times the bet"));
        QCOMPARE(name(f, "lblJacksOrBetter"),
                 QStringLiteral("Jacks or Better, pays 1 times the bet"));
    }

    // Each draw's result is announced once, and nothing else is: not the deal, not a hold.
    void theResultOfEachDrawIsAnnounced_data() {
        QTest::addColumn<QList<int>>("cards");
        QTest::addColumn<QString>("announced");
        QTest::newRow("full house") << QList<int>{kAceOfHearts, kAceOfSpades, kAceOfDiamonds,
                                                  kKingOfSpades, kKingOfDiamonds}
                                    << "Full House: 40 credits won";
        QTest::newRow("jacks or better") << QList<int>{kJackOfHearts, kJackOfSpades, kTwoOfSpades,
                                                       kSevenOfDiamonds, kNineOfClubs}
                                         << "Jacks or Better: 5 credits won";
        QTest::newRow("losing hand") << QList<int>{kTwoOfSpades, kSevenOfDiamonds, kNineOfClubs,
                                                   kJackOfHearts, kFourOfSpades}
                                     << "No Win";
    }
    void theResultOfEachDrawIsAnnounced() {
        QFETCH(QList<int>, cards);
        QFETCH(QString, announced);
        Fixture f;
        AccessibleEventSpy spy;
        dealAndHoldAll(f, {cards[0], cards[1], cards[2], cards[3], cards[4]});
        QCOMPARE(spy.alerts(), QStringList());
        f.key(Qt::Key_Return);
        QCOMPARE(spy.alerts(), QStringList{announced});
        // The next deal announces nothing more.
        f.key(Qt::Key_Return);
        QCOMPARE(spy.alerts(), QStringList{announced});
    }

    // The last hand's result, then the end of the game, in that order.
    void gameOverIsAnnounced() {
        Fixture f;
        dealAndHoldAll(
            f, {kTwoOfSpades, kSevenOfDiamonds, kNineOfClubs, kJackOfHearts, kFourOfSpades});
        f.key(Qt::Key_Return);
        SavedGameRecord record = f.window.game().SaveRecord();
        record.Total = 5;
        f.openRecord(record);
        QCOMPARE(name(f, "txtTotal"), QStringLiteral("Total: $5"));

        AccessibleEventSpy spy;
        dealAndHoldAll(f, {3, 21, 36, 51, 5}); // three, eight, ten, queen and five: no win
        f.key(Qt::Key_Return);
        QCOMPARE(spy.alerts(), (QStringList{"No Win", "Game Over"}));
        QCOMPARE(f.messages.shown, std::vector<std::string>{"Game Over"});
    }

    // The focus rectangle stands on the green around the focused button and follows the focus in
    // the table's order.
    void focusIsMarkedOnTheGreen() {
        Fixture f;
        auto markAround = [&](const char* button) { return focusMarked(f.button(button)); };
        QVERIFY(f.button("btnDeal")->hasFocus());
        QVERIFY(markAround("btnDeal"));
        QVERIFY(!markAround("btnIncrease"));
        f.key(Qt::Key_Tab); // the hold buttons are disabled before the deal
        QVERIFY(f.button("btnIncrease")->hasFocus());
        QVERIFY(markAround("btnIncrease"));
        QVERIFY(!markAround("btnDeal"));
        f.deck.stack({kTwoOfSpades, kSevenOfDiamonds, kNineOfClubs, kJackOfHearts, kFourOfSpades});
        QTest::mouseClick(f.button("btnDeal"), Qt::LeftButton);
        f.button("btnDeal")->setFocus();
        f.key(Qt::Key_Tab);
        QVERIFY(f.button("btnCard1")->hasFocus());
        QVERIFY(markAround("btnCard1"));
    }

    // A focused bet button that disables leaves the focus on the table, which is named and
    // marked round its play area; Enter still deals from there.
    void theTableShowsItHoldsTheFocus() {
        Fixture f;
        f.key(Qt::Key_Tab);
        QVERIFY(f.button("btnIncrease")->hasFocus());
        for (int i = 0; i < 19; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(f.text("txtBet"), QStringLiteral("100"));
        QWidget* table = f.window.centralWidget();
        QVERIFY(table->hasFocus());
        QCOMPARE(name(table), QStringLiteral("Card table"));
        auto* mark = f.find<QWidget>("focusMark");
        QVERIFY(mark->isVisible());
        const QImage shot = table->grab().toImage();
        const QRect edge = mark->geometry();
        int white = 0;
        for (int y = edge.top(); y <= edge.bottom(); ++y)
            white += shot.pixelColor(edge.left(), y).lightness() > 200 ? 1 : 0;
        QVERIFY2(white > edge.height() / 4, qPrintable(QString::number(white)));
        f.key(Qt::Key_Return);
        QCOMPARE(f.button("btnDeal")->text(), QStringLiteral("Draw"));
    }

    // The records windows: their grids are named and read cell by cell.
    void recordsWindowsCanBeRead() {
        nameWindowsForAssistiveTechnology();
        GameStats stats;
        stats.increment(GameStats::kHandsDealtRow, 1);
        FakeServices fakes;
        StatisticsWindow statistics(stats, fakes.services, nullptr);
        statistics.show();
        auto* grid = statistics.findChild<QTableWidget*>(QStringLiteral("fgStatistics"));
        QVERIFY(grid);
        QCOMPARE(name(grid), QStringLiteral("Statistics"));
        QAccessibleTableInterface* table = accessible(grid)->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("Game 1"));
        QCOMPARE(table->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("Hands Dealt"));
        QCOMPARE(table->cellAt(1, 1)->text(QAccessible::Name), QStringLiteral("1"));

        // Its OK button shows the focus on the green as the table does.
        statistics.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&statistics));
        auto* ok = statistics.findChild<QPushButton*>(QStringLiteral("btnOK"));
        ok->setFocus();
        QVERIFY(focusMarked(ok));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
