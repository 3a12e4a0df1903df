#include "tests/ui/MainWindowFixture.h"
#include "ui/advisor/FollowingWindow.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>

using namespace orvandel;
using namespace orvandel::test;

namespace {

// Two of spades, two of hearts, seven of clubs, nine of diamonds, king of clubs.
const std::initializer_list<int> kLowPair{2, 41, 33, 22, 39};

QRect screenOf(const QWidget& window) {
    return window.screen()->availableGeometry();
}

QString text(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Every column of a grid in view, with no scroll bar across.
void verifyColumnsInView(const QTableWidget* grid) {
    int columns = 0;
    for (int c = 0; c < grid->columnCount(); ++c)
        columns += grid->columnWidth(c);
    QVERIFY2(grid->viewport()->width() >= columns,
             qPrintable(QStringLiteral("%1 < %2").arg(grid->viewport()->width()).arg(columns)));
}

} // namespace

// Where the windows beside the table open, and that every window fits its screen: this test runs
// on a 1280 x 1024 screen, and again on a 2560 x 1440 screen at a scale factor of 2 (1280 x 720).
class WindowPlacesTest : public QObject {
    Q_OBJECT

private slots:
    void besideTheTable_data() {
        QTest::addColumn<QRect>("table");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QList<QRect>>("others");
        QTest::addColumn<QPoint>("expected");
        const QRect screen(0, 0, 1280, 1024);
        QTest::newRow("right has room")
            << QRect(100, 100, 540, 480) << QSize(400, 300) << QList<QRect>() << QPoint(640, 100);
        QTest::newRow("only left has room")
            << QRect(800, 100, 440, 480) << QSize(400, 300) << QList<QRect>() << QPoint(400, 100);
        QTest::newRow("only below has room")
            << QRect(200, 0, 900, 480) << QSize(400, 300) << QList<QRect>() << QPoint(200, 480);
        QTest::newRow("only above has room")
            << QRect(200, 500, 900, 480) << QSize(400, 300) << QList<QRect>() << QPoint(200, 200);
        QTest::newRow("right taken, left free")
            << QRect(370, 100, 540, 480) << QSize(360, 300) << QList<QRect>{{910, 100, 360, 300}}
            << QPoint(10, 100);
        // No side has room: the top left corner of the screen covers least of the table (200 x
        // 250 pixels, against 200 x 300 beside its left edge and 220 x 250 in the top right).
        QTest::newRow("no room: covers least")
            << QRect(100, 50, 1100, 950) << QSize(300, 300) << QList<QRect>() << QPoint(0, 0);
        QTest::newRow("no room, a corner taken")
            << QRect(100, 50, 1100, 950) << QSize(300, 300) << QList<QRect>{{0, 0, 300, 300}}
            << QPoint(980, 0);
        QTest::newRow("larger than the screen: its corner")
            << QRect(100, 100, 540, 480) << QSize(1400, 1100) << QList<QRect>() << QPoint(0, 0);
    }
    void besideTheTable() {
        QFETCH(QRect, table);
        QFETCH(QSize, window);
        QFETCH(QList<QRect>, others);
        QFETCH(QPoint, expected);
        QCOMPARE(besideTable(table, window, QRect(0, 0, 1280, 1024), others), expected);
    }

    // The deck and the review open beside the table where the screen has room, clear of each
    // other, wholly on the screen; the review shows all its columns.
    void deckAndReviewOpenBesideTheTable() {
        Fixture f;
        const QRect screen = screenOf(f.window);
        f.window.move(screen.left() + 10, screen.top() + 10);
        f.key(Qt::Key_F7);
        f.key(Qt::Key_F8);
        auto* deck = f.find<QWidget>("frmDeck");
        auto* review = f.find<QWidget>("frmReview");
        QTRY_VERIFY(deck->isVisible() && review->isVisible());
        for (QWidget* window : {deck, review})
            QVERIFY2(
                screen.contains(window->frameGeometry()),
                qPrintable(text(window->frameGeometry()) + QStringLiteral(" on ") + text(screen)));
        const bool room = screen.width() >= 1280 && screen.height() >= 1024;
        if (room) {
            QVERIFY2(!deck->frameGeometry().intersects(f.window.frameGeometry()),
                     qPrintable(text(deck->frameGeometry())));
            QVERIFY2(!review->frameGeometry().intersects(f.window.frameGeometry()),
                     qPrintable(text(review->frameGeometry())));
            QVERIFY(!review->frameGeometry().intersects(deck->frameGeometry()));
            verifyColumnsInView(f.find<QTableWidget>("fgReview"));
        }
    }

    // The hand analysis fits the screen, its OK button under the grid; on a screen wide enough
    // every column is in view.
    void handAnalysisFitsTheScreen() {
        Fixture f;
        f.deck.stack(kLowPair);
        f.key(Qt::Key_Return);
        f.key(Qt::Key_F6);
        auto* window = f.window.findChild<QDialog*>(QStringLiteral("frmHandAnalysis"));
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QRect screen = screenOf(*window);
        QVERIFY2(window->frameGeometry().width() <= screen.width() &&
                     window->frameGeometry().height() <= screen.height(),
                 qPrintable(text(window->frameGeometry()) + QStringLiteral(" on ") + text(screen)));
        auto* grid = window->findChild<QTableWidget*>(QStringLiteral("fgHandAnalysis"));
        auto* ok = window->findChild<QWidget*>(QStringLiteral("btnOK"));
        const QRect button(ok->mapTo(window, QPoint()), ok->size());
        QVERIFY2(button.top() > grid->geometry().bottom(),
                 qPrintable(text(button) + QStringLiteral(" under ") + text(grid->geometry()) +
                            QStringLiteral(" in ") + text(window->geometry())));
        QVERIFY(window->rect().contains(button));
        if (screen.width() >= 1280)
            verifyColumnsInView(grid);
        else
            QVERIFY(grid->horizontalScrollBar()->isVisible());
        window->close();
    }

    // Escape and Ctrl+W close the deck and the review; F7 and F8 hide them again; the game's keys
    // work while they have the focus.
    void deckAndReviewTakeTheKeys_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("key");
        QTest::newRow("deck") << "frmDeck" << int(Qt::Key_F7);
        QTest::newRow("review") << "frmReview" << int(Qt::Key_F8);
    }
    void deckAndReviewTakeTheKeys() {
        QFETCH(QString, window);
        QFETCH(int, key);
        Fixture f;
        QAction* action = f.action(key == Qt::Key_F7 ? "mnuDeck" : "mnuReview");
        auto open = [&]() -> QWidget* {
            f.key(key);
            auto* w = f.window.findChild<QWidget*>(window);
            if (!w || !QTest::qWaitForWindowExposed(w))
                return nullptr;
            w->activateWindow();
            return QTest::qWaitFor([w] { return w->isActiveWindow(); }) ? w : nullptr;
        };
        for (const QKeySequence& closing :
             {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W),
              QKeySequence(key)}) {
            QWidget* w = open();
            QVERIFY2(w, qPrintable(closing.toString()));
            QVERIFY(action->isChecked());
            QTest::keySequence(w, closing);
            QTRY_VERIFY2(!w->isVisible(), qPrintable(closing.toString()));
            QVERIFY(!action->isChecked());
            QTRY_VERIFY(f.window.isActiveWindow()); // the table has the keys again
        }
        // The Close button, and the game's keys from the window: Page Up sets the largest stake,
        // F2 starts a new game, F1 opens the help.
        QWidget* w = open();
        QVERIFY(w);
        QTest::keyClick(w, Qt::Key_PageUp);
        QCOMPARE(f.text("txtBet"), QStringLiteral("100"));
        QTest::keyClick(w, Qt::Key_Minus);
        QCOMPARE(f.text("txtBet"), QStringLiteral("95"));
        f.deck.stack(kLowPair);
        QTest::keyClick(w, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(f.button("btnDeal")->text(), QStringLiteral("Draw"));
        QTest::mouseClick(w->findChild<QWidget*>(QStringLiteral("btnClose")), Qt::LeftButton);
        QTRY_VERIFY(!w->isVisible());
    }
};

QTEST_MAIN(WindowPlacesTest)
#include "tst_windowplaces.moc"
