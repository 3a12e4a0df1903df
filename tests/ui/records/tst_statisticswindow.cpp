/*
 * Checks the statistics window built from a GameStats record on fake services. It covers the
 * texts, colours, alignment and widths of its 12-row, 21-column grid, and the column that stays in
 * place when the grid scrolls sideways. It also covers the twip layout rule, the smallest size,
 * the help calls and the keys that close the window. Each test builds a Fixture, which owns the
 * fakes and the window and finds the grid by its object name; tests that need focus, scrolling or
 * real sizes show the window first. Game g fills columns 2g - 1 (counts) and 2g (percents), and
 * rows 1 to 11 follow kRowNames.
 */
#include "look/Twips.h"
#include "tests/support/ServiceFakes.h"
#include "ui/records/StatisticsWindow.h"

#include <QAction>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>
#include <memory>

using namespace orvandel;
using namespace orvandel::test;

namespace {

// Row 0 of column 0 holds the heading, so these are the texts of rows 1 to 11 in the first column,
// in this order.
const QStringList kRowNames{"Hands Dealt",     "Jacks Or Better",    "Two Pair",
                            "Three Of A Kind", "Straight",           "Flush",
                            "Full House",      "Four Of A Kind",     "Straight Flush",
                            "Royal Flush",     "Total Winning Hands"};

// Expected cell backgrounds: the header green on row 0 and column 0, the band green on even data
// rows, white on odd data rows.
const QColor kWhite(255, 255, 255);
const QColor kHeaderGreen(0, 192, 0);
const QColor kBandGreen(0, 255, 0);

// Members are built in declaration order: fakes before window, since the window takes
// fakes.services, and window before grid, which is looked up among the window's children.
struct Fixture {
    FakeServices fakes;
    StatisticsWindow window;
    QTableWidget* grid;

    explicit Fixture(const GameStats& stats)
        : window(stats, fakes.services, nullptr),
          grid(window.findChild<QTableWidget*>(QStringLiteral("fgStatistics"))) {
        // A missing grid ends the run at once, before any test reads its cells.
        if (!grid)
            qFatal("no fgStatistics");
    }
    // Returns false if the window never becomes active, which the keyboard, focus and scrolling
    // tests need.
    bool show() {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
    // Relies on every cell of the grid holding an item, since the item is used unchecked.
    QString text(int row, int column) const { return grid->item(row, column)->text(); }
    // The texts of rows 1 to 11 in one column.
    QStringList column(int column) const {
        QStringList texts;
        for (int row = 1; row <= 11; ++row)
            texts << text(row, column);
        return texts;
    }
};

// Eleven texts, all `fill` but the ones given by row (1 to 11).
QStringList rows(const QString& fill, std::initializer_list<std::pair<int, const char*>> set = {}) {
    // Row numbers are 1-based to match the grid, so row 1 lands at index 0; rows(" ", {{3, "1"}})
    // gives ten spaces with "1" third.
    QStringList texts(11, fill);
    for (const auto& [row, text] : set)
        texts[row - 1] = QString::fromLatin1(text);
    return texts;
}

// Fills only game 1 (the second argument of set), each row's count narrowed to std::int16_t.
GameStats game1(std::initializer_list<std::pair<int, int>> counts) {
    GameStats stats;
    for (const auto& [row, count] : counts)
        stats.set(row, 1, static_cast<std::int16_t>(count));
    return stats;
}

} // namespace

// Lets GameStats travel in a QTest data column.
Q_DECLARE_METATYPE(GameStats)

class TestStatisticsWindow : public QObject {
    Q_OBJECT

private slots:
    void gridTexts_data();
    void gridTexts();
    void headersAndColumns();
    void cellColoursAndAlignment();
    void newGameMovesEveryGameOneColumn();
    void rowNamesStayWhenScrolledSideways();
    void layout_data();
    void layout();
    void smallestSize();
    void helpMenu_data();
    void helpMenu();
    void closing_data();
    void closing();
};

// With no hand dealt, count cells read as a space and every percent cell is empty. Once hands are
// dealt, a percent is count / Hands Dealt × 100 to two places: 1 of 3 gives 33.33 and 1 of 8 gives
// 12.50. A value under one loses its leading zero, so 1 of 200 shows .50. Rows without a percent,
// Hands Dealt among them, then show a space.
void TestStatisticsWindow::gridTexts_data() {
    QTest::addColumn<GameStats>("stats");
    QTest::addColumn<QStringList>("counts");
    QTest::addColumn<QStringList>("percents");

    QTest::newRow("no hand dealt") << GameStats() << rows(" ") << rows("");
    QTest::newRow("one hand, Two Pair")
        << game1({{1, 1}, {3, 1}, {11, 1}}) << rows(" ", {{1, "1"}, {3, "1"}, {11, "1"}})
        << rows(" ", {{3, "100.00"}, {11, "100.00"}});
    QTest::newRow("three hands, one Jacks Or Better")
        << game1({{1, 3}, {2, 1}, {11, 1}}) << rows(" ", {{1, "3"}, {2, "1"}, {11, "1"}})
        << rows(" ", {{2, "33.33"}, {11, "33.33"}});
    QTest::newRow("eight hands, one Flush")
        << game1({{1, 8}, {6, 1}, {11, 1}}) << rows(" ", {{1, "8"}, {6, "1"}, {11, "1"}})
        << rows(" ", {{6, "12.50"}, {11, "12.50"}});
    QTest::newRow("two hundred hands, one Flush")
        << game1({{1, 200}, {6, 1}, {11, 1}}) << rows(" ", {{1, "200"}, {6, "1"}, {11, "1"}})
        << rows(" ", {{6, ".50"}, {11, ".50"}});
}

void TestStatisticsWindow::gridTexts() {
    QFETCH(GameStats, stats);
    QFETCH(QStringList, counts);
    QFETCH(QStringList, percents);

    Fixture f(stats);

    QCOMPARE(f.column(1), counts);
    QCOMPARE(f.column(2), percents);
    // The nine earlier games were empty.
    for (int game = 2; game <= 10; ++game) {
        // Columns 3 to 20 belong to games 2 to 10, two each.
        QCOMPARE(f.column(2 * game - 1), rows(" "));
        QCOMPARE(f.column(2 * game), rows(""));
    }
}

void TestStatisticsWindow::headersAndColumns() {
    Fixture f{GameStats()};

    QCOMPARE(f.window.objectName(), QStringLiteral("frmStatistics"));
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Orvandel Poker Statistics"));
    QCOMPARE(f.grid->rowCount(), 12);
    QCOMPARE(f.grid->columnCount(), 21);
    QCOMPARE(f.text(0, 0), QStringLiteral("Statistics"));
    QVERIFY(f.grid->item(0, 0)->font().bold());
    QCOMPARE(f.column(0), kRowNames);
    // Widths are set in twips, so each expected value goes through the same twips::toPixels
    // conversion as the window.
    QCOMPARE(f.grid->columnWidth(0), twips::toPixels(1675));
    for (int game = 1; game <= 10; ++game) {
        QCOMPARE(f.text(0, 2 * game - 1), QStringLiteral("Game %1").arg(game));
        // The trailing spaces are part of each percent heading.
        QCOMPARE(f.text(0, 2 * game), QStringLiteral("%    "));
        QCOMPARE(f.grid->columnWidth(2 * game - 1), twips::toPixels(750));
        QCOMPARE(f.grid->columnWidth(2 * game), twips::toPixels(600));
    }
    auto* ok = f.window.findChild<QPushButton*>(QStringLiteral("btnOK"));
    QVERIFY(ok);
    QCOMPARE(ok->text(), QStringLiteral("&OK"));
    QVERIFY(ok->isDefault());
}

void TestStatisticsWindow::cellColoursAndAlignment() {
    // Four hands and one Jacks Or Better give real texts in some data cells; colours and alignment
    // must hold on all 12 × 21 cells, filled or blank.
    Fixture f{game1({{1, 4}, {2, 1}, {11, 1}})};

    for (int row = 0; row <= 11; ++row) {
        for (int column = 0; column <= 20; ++column) {
            const QTableWidgetItem* cell = f.grid->item(row, column);
            // Row 0 and column 0 take the header green before any banding: cell (2, 3) is band
            // green and cell (3, 3) white.
            const QColor expected = row == 0 || column == 0 ? kHeaderGreen
                                    : row % 2 == 0          ? kBandGreen
                                                            : kWhite;
            QVERIFY2(cell->background().color() == expected,
                     qPrintable(QStringLiteral("cell %1, %2").arg(row).arg(column)));
            if (row > 0 && column > 0) {
                const Qt::Alignment horizontal =
                    Qt::Alignment(cell->textAlignment()) & Qt::AlignHorizontal_Mask;
                // Count columns are odd and percent columns even, so column 1 centres and column 2
                // aligns right.
                QCOMPARE(horizontal, column % 2 == 1 ? Qt::AlignHCenter : Qt::AlignRight);
            }
        }
    }
}

void TestStatisticsWindow::newGameMovesEveryGameOneColumn() {
    // After the shift, game 1's figures should sit in game 2's columns 3 and 4, where 2 Jacks Or
    // Better of 5 hands gives 40.00.
    GameStats stats = game1({{1, 5}, {2, 2}, {11, 2}});
    stats.set(1, 10, 7); // the oldest game drops out
    stats.shiftForNewGame();

    Fixture f(stats);

    QCOMPARE(f.column(1), rows(" "));
    QCOMPARE(f.column(2), rows(""));
    QCOMPARE(f.column(3), rows(" ", {{1, "5"}, {2, "2"}, {11, "2"}}));
    QCOMPARE(f.column(4), rows(" ", {{2, "40.00"}, {11, "40.00"}}));
    // The 7 that game 10 held must appear in no cell.
    QVERIFY(f.grid->findItems(QStringLiteral("7"), Qt::MatchExactly).isEmpty());
}

void TestStatisticsWindow::rowNamesStayWhenScrolledSideways() {
    Fixture f{GameStats()};
    QVERIFY(f.show());
    QScrollBar* bar = f.grid->horizontalScrollBar();
    QVERIFY(bar->maximum() > 0); // the 21 columns are wider than the grid
    bar->setValue(bar->maximum());

    // A point 5 pixels from the viewport's left edge and 8 pixels into row 1, where the grid's own
    // column 0 is out of view after the scroll.
    const QPoint inViewport(5, f.grid->rowViewportPosition(1) + 8);
    QVERIFY(f.grid->indexAt(inViewport).column() > 0); // the grid itself has scrolled
    const QPoint inGrid = f.grid->viewport()->mapTo(f.grid, inViewport);
    QWidget* shown = f.grid->childAt(inGrid);
    QVERIFY(shown);
    // The widget drawn there must belong to a second table view laid over the grid, not to the
    // grid's own viewport.
    auto* fixedColumn = qobject_cast<QTableView*>(shown->parentWidget());
    QVERIFY(fixedColumn && fixedColumn != f.grid);
    const QModelIndex index = fixedColumn->indexAt(shown->mapFrom(f.grid, inGrid));
    QCOMPARE(index.column(), 0);
    QCOMPARE(index.data().toString(), QStringLiteral("Hands Dealt"));
    // The overlay must use the grid's font so the fixed names match the scrolled cells.
    QCOMPARE(fixedColumn->font(), f.grid->font());
}

// Worked for "as it opens": 9885 / 2 = 4942.5, minus 4327.5 gives a grid left of 615; (6255 -
// 4815) / 2 = 720; the button top is 3615 + 720 + 625.5 = 4960.5.
void TestStatisticsWindow::layout_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QPointF>("grid");
    QTest::addColumn<QPointF>("button");

    // Grid left W / 2 - 4267.5 - 60, top (H - 4815) / 2; button left W / 2 - 547.5 - 60, top
    // 3615 + grid top + H / 10.
    QTest::newRow("as it opens") << 9885.0 << 6255.0 << QPointF(615, 720) << QPointF(4335, 4960.5);
    QTest::newRow("smallest") << 9000.0 << 6000.0 << QPointF(172.5, 592.5)
                              << QPointF(3892.5, 4807.5);
    QTest::newRow("enlarged") << 12000.0 << 9000.0 << QPointF(1672.5, 2092.5)
                              << QPointF(5392.5, 6607.5);
}

void TestStatisticsWindow::layout() {
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QPointF, grid);
    QFETCH(QPointF, button);

    // The rule is checked first as pure arithmetic, then on a shown window.
    const StatisticsLayout rule = StatisticsWindow::layoutFor(width, height);
    QCOMPARE(rule.fgStatistics, grid);
    QCOMPARE(rule.btnOK, button);

    Fixture f{GameStats()};
    QVERIFY(f.show());
    QWidget* client = f.grid->parentWidget();
    const QSize frame = f.window.size() - client->size();
    // Sets the client area to width - 90 by height - 690 twips on top of the measured frame, so
    // the window's outer size in twips should come out as the row's width and height.
    f.window.resize(frame + twips::size(width - 90, height - 690));
    // Waits for the size, since a shown window's resize may only take effect once events are
    // processed.
    QTRY_COMPARE(f.window.outerWidthTwips(), width);
    QCOMPARE(f.window.outerHeightTwips(), height);
    QCOMPARE(f.grid->pos(), QPoint(twips::toPixels(grid.x()), twips::toPixels(grid.y())));
    QCOMPARE(f.window.findChild<QPushButton*>(QStringLiteral("btnOK"))->pos(),
             QPoint(twips::toPixels(button.x()), twips::toPixels(button.y())));
}

void TestStatisticsWindow::smallestSize() {
    Fixture f{GameStats()};
    QVERIFY(f.show());
    // It opens at the size of the "as it opens" layout row, 9885 by 6255 twips.
    QCOMPARE(f.window.outerWidthTwips(), 9885.0);
    QCOMPARE(f.window.outerHeightTwips(), 6255.0);

    // A 1 × 1 pixel request must be raised to the 9000 by 6000 twip minimum, the "smallest" layout
    // row.
    f.window.resize(1, 1);

    QTRY_COMPARE(f.window.outerWidthTwips(), 9000.0);
    QCOMPARE(f.window.outerHeightTwips(), 6000.0);
}

// Each row gives the action's object name, empty for the F1 key, and the single line the fake
// services must log; F1 and Contents make the same call.
void TestStatisticsWindow::helpMenu_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("call");

    QTest::newRow("F1") << QString() << QStringLiteral("help 0 Statistics.htm");
    QTest::newRow("Contents") << QStringLiteral("mnuContents")
                              << QStringLiteral("help 0 Statistics.htm");
    QTest::newRow("Index") << QStringLiteral("mnuIndex") << QStringLiteral("help 2 ");
    QTest::newRow("web") << QStringLiteral("mnuOrvandel")
                         << QStringLiteral("web ") + kMakerWebAddress;
    QTest::newRow("About") << QStringLiteral("mnuAbout") << QStringLiteral("about frmStatistics");
}

void TestStatisticsWindow::helpMenu() {
    QFETCH(QString, item);
    QFETCH(QString, call);
    Fixture f{GameStats()};
    QVERIFY(f.show());

    if (item.isEmpty()) {
        QTest::keyClick(&f.window, Qt::Key_F1);
    } else {
        auto* action = f.window.findChild<QAction*>(item);
        QVERIFY(action);
        action->trigger();
    }

    // Exactly one call is logged, and the window stays open after it.
    QCOMPARE(f.fakes.log, QStringList{call});
    QVERIFY(f.window.isVisible());
}

// Each key closes the window on its own; F3 stands for the File, Exit item.
void TestStatisticsWindow::closing_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("File, Exit (F3)") << int(Qt::Key_F3);
}

void TestStatisticsWindow::closing() {
    QFETCH(int, key);
    Fixture f{GameStats()};
    QVERIFY(f.show());

    QTest::keyClick(&f.window, static_cast<Qt::Key>(key));

    // Waits for the hide, which may come after the key event is handled.
    QTRY_VERIFY(!f.window.isVisible());
}

QTEST_MAIN(TestStatisticsWindow)
#include "tst_statisticswindow.moc"
