#include "records/SavedGameStore.h"
#include "tests/ui/MainWindowFixture.h"

#include <QDialog>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

using namespace orvandel;
using namespace orvandel::test;

namespace {

// Two of spades, two of hearts, seven of clubs, nine of diamonds, king of clubs.
const std::initializer_list<int> kLowPair{2, 41, 33, 22, 39};

QDialog* openAnalysis(Fixture& f) {
    f.key(Qt::Key_F6);
    auto* window = f.window.findChild<QDialog*>(QStringLiteral("frmHandAnalysis"));
    if (window && !QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

} // namespace

class HandAnalysisWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The window opens as large as its grid, in the table's green and face, and gives a chance
    // too small for two decimals as such, never as nought beside the impossible "-".
    void showsTheWholeGridInTheTableLook() {
        Fixture f;
        f.deck.stack(kLowPair);
        f.key(Qt::Key_Return);
        QDialog* window = openAnalysis(f);
        QVERIFY(window);
        auto* grid = window->findChild<QTableWidget*>(QStringLiteral("fgHandAnalysis"));
        int columns = 0;
        for (int c = 0; c < grid->columnCount(); ++c)
            columns += grid->columnWidth(c);
        QVERIFY2(grid->viewport()->width() >= columns,
                 qPrintable(QStringLiteral("%1 < %2").arg(grid->viewport()->width()).arg(columns)));
        QVERIFY(!grid->horizontalScrollBar()->isVisible());
        QCOMPARE(window->palette().color(QPalette::Window), QColor(0, 128, 0));
        QCOMPARE(window->font().family(), QStringLiteral("Comic Sans MS"));
        QCOMPARE(grid->font().family(), QStringLiteral("Comic Sans MS"));

        int royal = -1;
        for (int c = 0; c < grid->columnCount(); ++c)
            if (grid->horizontalHeaderItem(c)->text() == QLatin1String("Royal Flush"))
                royal = c;
        QVERIFY(royal > 0);
        for (int row = 0; row < grid->rowCount(); ++row) {
            for (int c = 2; c < grid->columnCount(); ++c)
                QVERIFY(grid->item(row, c)->text() != QLatin1String("0.00%"));
            // Drawing five to nothing can make a royal flush in three suits: 3 of 1,533,939.
            if (grid->item(row, 0)->text() == QLatin1String("nothing"))
                QCOMPARE(grid->item(row, royal)->text(), QStringLiteral("< 0.01%"));
        }
        window->close();
    }

    // The values come from the cards the draw will take: those left in the deck, or, with fewer
    // than ten left, the fresh deck that the draw shuffles.
    void saysWhichDeck_data() {
        QTest::addColumn<int>("left");
        QTest::addColumn<QString>("deck");
        QTest::newRow("after a first deal") << 47 << "drawn from the 47 cards still in the deck";
        QTest::newRow("ten left") << 10 << "drawn from the 10 cards still in the deck";
        QTest::newRow("nine left") << 9 << "drawn from a fresh deck of 47 cards";
    }
    void saysWhichDeck() {
        QFETCH(int, left);
        QFETCH(QString, deck);
        Fixture f;
        f.deck.stack(kLowPair);
        f.key(Qt::Key_Return);
        SavedGameRecord record = f.window.game().SaveRecord();
        int undealt = 0;
        for (int card = 1; card <= 52; ++card) {
            const bool onTable =
                std::find(kLowPair.begin(), kLowPair.end(), card) != kLowPair.end();
            const bool stays = !onTable && undealt < left;
            undealt += stays ? 1 : 0;
            record.CardDealt[card - 1] = stays ? 0 : 1;
        }
        record.CardsLeft = static_cast<std::int16_t>(left);
        const QString path = f.folder.filePath(QStringLiteral("hand.opg"));
        QCOMPARE(writeSavedGame(path, record), QString());
        f.files.answers.push_back(path);
        f.key(Qt::Key_O, Qt::ControlModifier);
        QVERIFY(f.messages.shown.empty());

        QDialog* window = openAnalysis(f);
        QVERIFY(window);
        const QString caption = window->findChild<QLabel*>(QStringLiteral("lblDealt"))->text();
        QVERIFY2(caption.contains(deck), qPrintable(caption));
        window->close();
    }
};

QTEST_MAIN(HandAnalysisWindowTest)
#include "tst_handanalysiswindow.moc"
