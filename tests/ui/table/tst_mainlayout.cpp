/*
 * Tests layoutMainWindow, which turns a window size in twips into a MainLayout holding a TwipsRect
 * for each control. The controls move as one block offset by x0 = width / 2 - 3847.5 and y0 =
 * (height - 6065) / 2. At the minimum 8175 x 7125 that block matches storedMainLayout except
 * lblTotal's top, and any growth moves every control by half of it. Sizes below the minimum are
 * raised to it unless the window is minimised, when the size is kept and the offsets may go
 * negative. Helpers list every control by name and print each rect as text, so failed comparisons
 * show which control moved.
 */
#include "ui/table/MainLayout.h"

#include <QStringList>
#include <QTest>

using orvandel::layoutMainWindow;
using orvandel::MainLayout;
using orvandel::storedMainLayout;
using orvandel::TwipsRect;

namespace {

// Every control the layout places, by its name on the main window.
QList<QPair<QString, TwipsRect*>> controls(MainLayout& l) {
    // The pointers point into l, so the list is only usable while that MainLayout lives; shifted
    // edits the controls through them.
    QList<QPair<QString, TwipsRect*>> list = {
        {"lblBet", &l.lblBet},
        {"txtBet", &l.txtBet},
        {"lblTotal", &l.lblTotal},
        {"txtTotal", &l.txtTotal},
        {"lblHands", &l.lblHands},
        {"lblJacksOrBetter", &l.payLabel[1]},
        {"lblTwoPair", &l.payLabel[2]},
        {"lblThreeOfAKind", &l.payLabel[3]},
        {"lblStraight", &l.payLabel[4]},
        {"lblFlush", &l.payLabel[5]},
        {"lblFullHouse", &l.payLabel[6]},
        {"lblFourOfAKind", &l.payLabel[7]},
        {"lblSFlush", &l.payLabel[8]},
        {"lblRoyalFlush", &l.payLabel[9]},
        {"btnDecrease", &l.btnDecrease},
        {"btnIncrease", &l.btnIncrease},
        {"btnDeal", &l.btnDeal},
    };
    // Five card columns, each with a picture, a label and a button, named from 1 while the arrays
    // index from 0.
    for (int k = 0; k < 5; ++k) {
        const auto i = static_cast<std::size_t>(k);
        list.append({QStringLiteral("imgCard%1").arg(k + 1), &l.imgCard[i]});
        list.append({QStringLiteral("lblCard%1").arg(k + 1), &l.lblCard[i]});
        list.append({QStringLiteral("btnCard%1").arg(k + 1), &l.btnCard[i]});
    }
    return list;
}

// 'g' with 10 significant digits prints whole values without decimals and half twips as .5, such
// as 600.5, which is the form the expected strings use.
QString describe(const TwipsRect& r) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(r.left, 0, 'g', 10)
        .arg(r.top, 0, 'g', 10)
        .arg(r.width, 0, 'g', 10)
        .arg(r.height, 0, 'g', 10);
}

// One line per control, so a failing comparison names the control that moved.
QStringList describe(MainLayout l) {
    // Takes the layout by value because controls needs a mutable MainLayout; the copy is only
    // read.
    QStringList lines;
    for (const auto& [name, rect] : controls(l))
        lines << name + ' ' + describe(*rect);
    return lines;
}

// Moves every control by dx, dy on a copy and leaves width and height as they are, giving the
// expected layout when the block should only translate.
MainLayout shifted(MainLayout l, double dx, double dy) {
    for (auto& control : controls(l)) {
        control.second->left += dx;
        control.second->top += dy;
    }
    return l;
}

// Returns null for an unknown name, which absolutePositions catches with QVERIFY before
// dereferencing.
TwipsRect* find(MainLayout& l, const QString& name) {
    for (const auto& [n, rect] : controls(l))
        if (n == name)
            return rect;
    return nullptr;
}

} // namespace

class TestMainLayout : public QObject {
    Q_OBJECT

private slots:
    void minimumSizeReproducesStoredLayout();
    void absolutePositions_data();
    void absolutePositions();
    void blockMovesByHalfTheGrowth_data();
    void blockMovesByHalfTheGrowth();
    void minimumSize_data();
    void minimumSize();
    void minimisedKeepsSizeAndGoesNegative();
};

void TestMainLayout::minimumSizeReproducesStoredLayout() {
    MainLayout expected = storedMainLayout();
    // The credit label is stored 5 twips above the bet label, but the layout puts both labels of
    // the row on the same line.
    QCOMPARE(expected.lblTotal.top, 525.0);
    expected.lblTotal.top = 530;

    // At exactly the minimum, x0 = 4087.5 - 3847.5 = 240 and y0 = (7125 - 6065) / 2 = 530, the
    // stored offsets.
    const MainLayout actual = layoutMainWindow(8175, 7125, false);
    QCOMPARE(actual.width, 8175.0);
    QCOMPARE(actual.height, 7125.0);
    QCOMPARE(describe(actual), describe(expected));
}

// Positions from the offsets x0 = Width / 2 - 3847.5 and y0 = (Height - 6065) / 2, with the
// stored sizes.
void TestMainLayout::absolutePositions_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("expected");

    QTest::newRow("lblBet, minimum") << 8175.0 << 7125.0 << "lblBet"
                                     << "240,530 975x375";
    QTest::newRow("btnDeal, minimum") << 8175.0 << 7125.0 << "btnDeal"
                                      << "6480,5760 1335x495";
    QTest::newRow("lblCard5, minimum") << 8175.0 << 7125.0 << "lblCard5"
                                       << "6840,4800 615x255";
    QTest::newRow("lblJacksOrBetter, minimum") << 8175.0 << 7125.0 << "lblJacksOrBetter"
                                               << "5280,2160 2415x375";
    // x0 = 1240, y0 = 1530
    QTest::newRow("txtBet, larger") << 10175.0 << 9125.0 << "txtBet"
                                    << "2200,1480 615x480";
    QTest::newRow("txtTotal, larger") << 10175.0 << 9125.0 << "txtTotal"
                                      << "7960,1480 855x480";
    QTest::newRow("lblTotal, larger") << 10175.0 << 9125.0 << "lblTotal"
                                      << "6880,1530 1095x375";
    // lblHands starts at x0 itself and 550 twips below y0, at 2080.
    QTest::newRow("lblHands, larger") << 10175.0 << 9125.0 << "lblHands"
                                      << "1240,2080 7575x1575";
    QTest::newRow("lblSFlush, larger") << 10175.0 << 9125.0 << "lblSFlush"
                                       << "1360,2680 2655x375";
    QTest::newRow("lblFlush, larger") << 10175.0 << 9125.0 << "lblFlush"
                                      << "4120,2680 1935x375";
    QTest::newRow("imgCard4, larger") << 10175.0 << 9125.0 << "imgCard4"
                                      << "5920,3760 1335x1935";
    QTest::newRow("btnCard2, larger") << 10175.0 << 9125.0 << "btnCard2"
                                      << "2800,6160 1335x495";
    QTest::newRow("btnIncrease, larger") << 10175.0 << 9125.0 << "btnIncrease"
                                         << "2800,6760 1335x495";
    // Odd sizes put the block on half twips: x0 = 240.5, y0 = 530.5
    QTest::newRow("lblCard1, odd size") << 8176.0 << 7126.0 << "lblCard1"
                                        << "600.5,4800.5 615x255";
    QTest::newRow("lblThreeOfAKind, odd size") << 8176.0 << 7126.0 << "lblThreeOfAKind"
                                               << "5280.5,1200.5 2415x375";
}

void TestMainLayout::absolutePositions() {
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QString, control);
    QFETCH(QString, expected);

    MainLayout l = layoutMainWindow(width, height, false);
    const TwipsRect* rect = find(l, control);
    QVERIFY(rect);
    QCOMPARE(describe(*rect), expected);
}

void TestMainLayout::blockMovesByHalfTheGrowth_data() {
    QTest::addColumn<double>("extraWidth");
    QTest::addColumn<double>("extraHeight");
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("dy");

    // The block moves by half the growth on each axis: 1000 twips wider gives dx = 500 and leaves
    // dy at 0.
    QTest::newRow("1000 wider") << 1000.0 << 0.0 << 500.0 << 0.0;
    QTest::newRow("1000 higher") << 0.0 << 1000.0 << 0.0 << 500.0;
    // 11025 / 2 = 5512.5 and 8235 / 2 = 4117.5, so half twips are kept, not rounded.
    QTest::newRow("both, maximised-like") << 11025.0 << 8235.0 << 5512.5 << 4117.5;
}

void TestMainLayout::blockMovesByHalfTheGrowth() {
    QFETCH(double, extraWidth);
    QFETCH(double, extraHeight);
    QFETCH(double, dx);
    QFETCH(double, dy);

    const MainLayout base = layoutMainWindow(8175, 7125, false);
    const MainLayout grown = layoutMainWindow(8175 + extraWidth, 7125 + extraHeight, false);
    // Compares every control, so any one control not moving with the block fails the row.
    QCOMPARE(describe(grown), describe(shifted(base, dx, dy)));
}

void TestMainLayout::minimumSize_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("expectedWidth");
    QTest::addColumn<double>("expectedHeight");

    // Each short dimension is raised to its own minimum separately, and a dimension already large
    // enough is kept, as the one-sided rows show.
    QTest::newRow("too small both ways") << 6000.0 << 5000.0 << 8175.0 << 7125.0;
    QTest::newRow("too narrow only") << 6000.0 << 9000.0 << 8175.0 << 9000.0;
    QTest::newRow("too low only") << 9000.0 << 5000.0 << 9000.0 << 7125.0;
    QTest::newRow("one twip short") << 8174.0 << 7124.0 << 8175.0 << 7125.0;
    QTest::newRow("exactly the minimum") << 8175.0 << 7125.0 << 8175.0 << 7125.0;
}

void TestMainLayout::minimumSize() {
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, expectedWidth);
    QFETCH(double, expectedHeight);

    const MainLayout l = layoutMainWindow(width, height, false);
    QCOMPARE(l.width, expectedWidth);
    QCOMPARE(l.height, expectedHeight);
    // The controls sit where they belong in the corrected window.
    const MainLayout corrected = layoutMainWindow(expectedWidth, expectedHeight, false);
    QCOMPARE(describe(l), describe(corrected));
    // The offsets come from the corrected size, not the requested one, so a 6000 x 9000 request
    // puts lblBet at 240, 1467.5.
    QCOMPARE(l.lblBet.top, (expectedHeight - 6065) / 2);
    QCOMPARE(l.lblBet.left, expectedWidth / 2 - 3847.5);
}

void TestMainLayout::minimisedKeepsSizeAndGoesNegative() {
    // A minimised window is a tiny title bar; x0 = -2647.5, y0 = -2762.5.
    MainLayout l = layoutMainWindow(2400, 540, true);
    // Passing true skips the minimum, so 2400 x 540 is kept rather than raised to 8175 x 7125.
    QCOMPARE(l.width, 2400.0);
    QCOMPARE(l.height, 540.0);
    QCOMPARE(describe(l.lblBet), QStringLiteral("-2647.5,-2762.5 975x375"));
    // txtTotal's top is y0 - 50 in every layout, here -2762.5 - 50 = -2812.5, as 1530 - 50 = 1480
    // in the larger window.
    QCOMPARE(describe(l.txtTotal), QStringLiteral("4072.5,-2812.5 855x480"));
    QCOMPARE(describe(l.btnDeal), QStringLiteral("3592.5,2467.5 1335x495"));

    // Restoring lays the block out again for the restored size.
    QCOMPARE(describe(layoutMainWindow(9000, 8000, false)),
             describe(shifted(layoutMainWindow(8175, 7125, false), 412.5, 437.5)));
}

// No QApplication is created, since these tests make no widgets.
QTEST_APPLESS_MAIN(TestMainLayout)
#include "tst_mainlayout.moc"
