/*
 * Drives the poker table's main window through a Fixture and uses QtTest to check what the player
 * sees and what each control reaches: control positions and captions in twips, menu and tool-bar
 * actions, dealing and drawing by key, holds, bet limits, the credit running out, number boxes at
 * different window sizes, and the layout following the window. Each test builds its own Fixture
 * and then reads its window, stacked deck, fake-service log and recorded messages. The helpers in
 * the anonymous namespace read hold markers, reopen a game with chosen numbers, measure whether
 * text fits, compute colour contrast and bounce activation to another window. Order matters inside
 * a test: a hand must be dealt before holds toggle, and the deck is stacked before the key that
 * deals or draws.
 */
#include "records/SavedGameStore.h"
#include "tests/ui/MainWindowFixture.h"
#include "ui/services/QtMessageBox.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <cmath>

using namespace orvandel;
using namespace orvandel::test;

namespace {

// Reads the hold marker label lblCard<position> for positions 1 to 5; the tests treat an empty
// text as not held.
QString held(Fixture& f, int position) {
    // The temporary from qPrintable lives to the end of the full expression, so the name stays
    // valid for the lookup.
    return f.label(qPrintable(QStringLiteral("lblCard%1").arg(position)))->text();
}

// Enter as the keyboard gives it: to the widget that has the focus, else to the window.
void pressEnter(Fixture& f) {
    // Sending the key to the window handle rather than to a widget lets Qt deliver it as it would
    // a real key press, which the focus tests rely on.
    QTest::keyClick(f.window.windowHandle(), Qt::Key_Return);
}

// Continues a game with the given credit and bet, opened from a saved game.
void openGameWith(Fixture& f, std::int32_t total, std::int32_t bet) {
    // Two Enters deal and draw, so the table is back at Deal with a finished hand behind it.
    f.key(Qt::Key_Return);
    f.key(Qt::Key_Return); // one hand played, so the record holds a hand
    // Only Total and Bet are overwritten, so every other field stays as the running game saved it.
    SavedGameRecord record = f.window.game().SaveRecord();
    record.Total = total;
    record.Bet = bet;
    // After loading, txtTotal and txtBet show the chosen numbers, which numbersShowAllTheirDigits
    // then measures.
    f.openRecord(record);
}

// Every digit of a text box is in view: the text is no wider than the inside of the box (a
// 1-pixel border, QLineEdit's 2-pixel margin each side and a pixel for the cursor), and the box
// has not scrolled its start out of sight.
void verifyWholeText(QLineEdit* box, const QString& text) {
    // The exact text is checked first, so a failed fit cannot come from a different number.
    QCOMPARE(box->text(), text);
    // Fractional metrics keep an overflow of less than a pixel from being rounded away.
    const double width = QFontMetricsF(box->font(), box).horizontalAdvance(text);
    // The margin is (1 + 2) * 2 + 1 = 7, so a 60-pixel box takes text up to 53 pixels wide.
    QVERIFY2(width <= box->width() - 7,
             qPrintable(QStringLiteral("%1 is %2 px wide in a %3 px box at %4 pt")
                            .arg(text)
                            .arg(width)
                            .arg(box->width())
                            .arg(box->font().pointSizeF())));
    // Probing at half the height keeps the points on the text line.
    const int middle = box->height() / 2;
    // x = 3 is just past the border and margin; a cursor position of 0 there means the first digit
    // has not scrolled off to the left.
    QCOMPARE(box->cursorPositionAt(QPoint(3, middle)), 0);
    // The same probe mirrored on the right must land at the end of the text, so the last digit is
    // in view as well.
    QCOMPARE(box->cursorPositionAt(QPoint(box->width() - 4, middle)), text.size());
}

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double luminance(QRgb c) {
    // Converts an 8-bit channel to linear light: small values scale by 1/12.92 and larger ones
    // follow the 2.4 power curve, so 0 gives 0 and 255 gives 1.
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    // The weights sum to 1, so white has luminance 1 and black has 0.
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}
// The ratio does not depend on argument order and runs from 1 for equal colours to 21 for black on
// white: (1 + 0.05) / (0 + 0.05) = 21.
double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    // The 0.05 offset keeps the division finite when one colour is black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a marker's text with its background as drawn: the background is read inside
// the border, the text is its pixel that stands out most.
double markerContrast(Fixture& f, int position) {
    // grab renders the label as drawn, so style-sheet colours and the disabled look are in the
    // pixels.
    const QImage image =
        f.find<QWidget>(qPrintable(QStringLiteral("lblCard%1").arg(position)))->grab().toImage();
    // (3, 3) lies just inside the border, so it is taken as the background colour.
    const QRgb background = image.pixel(3, 3);
    // Starting at 1, the contrast of a colour with itself, makes a blank marker score 1 and fail
    // the 4.5 check.
    double best = 1;
    // A 2-pixel frame is skipped so the border is not counted as text; the highest contrast is
    // kept because anti-aliased edge pixels lie between the text colour and the background.
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < image.width() - 2; ++x)
            best = std::max(best, contrast(background, image.pixel(x, y)));
    return best;
}

// Another window comes up and goes, as a message box does; the table is active again after it.
void visitAnotherWindow(Fixture& f) {
    {
        // The window is destroyed at the end of the block, so it leaves the screen the way a
        // closed message box would.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
    }
    // Activation is asked back explicitly, and the wait makes sure the table is active before the
    // next key is sent.
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
}

} // namespace

// QtTest runs each private slot as a test, and runs a slot once per row of its _data slot.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives an object name, a caption, a rectangle in twips relative to the central
    // widget, and whether the control is enabled at start.
    void controlsAtStart_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("twipsRect");
        QTest::addColumn<bool>("enabled");
        auto row = [](const char* name, const char* caption, QRect r, bool enabled) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(caption) << r
                                << enabled;
        };
        row("lblBet", "Bet:  $", {240, 530, 975, 375}, true);
        row("txtBet", "5", {1200, 480, 615, 480}, true);
        row("lblTotal", "Total: $", {5880, 530, 1095, 375}, true);
        row("txtTotal", "1000", {6960, 480, 855, 480}, true);
        row("lblHands", "", {240, 1080, 7575, 1575}, true);
        row("lblRoyalFlush", "Royal Flush:     x 600", {360, 1200, 2655, 375}, true);
        row("lblSFlush", "Straight Flush:   x 50", {360, 1680, 2655, 375}, true);
        row("lblFourOfAKind", "Four of a Kind: x   25", {360, 2160, 2655, 375}, true);
        row("lblFullHouse", "Full House: x 8", {3120, 1200, 1935, 375}, true);
        row("lblFlush", "Flush:         x 5", {3120, 1680, 1935, 375}, true);
        row("lblStraight", "Straight:     x 4", {3120, 2160, 1935, 375}, true);
        row("lblThreeOfAKind", "Three of a Kind: x 3", {5280, 1200, 2415, 375}, true);
        row("lblTwoPair", "Two Pair:            x 2", {5280, 1680, 2415, 375}, true);
        row("lblJacksOrBetter", "Jacks or Better: x 1", {5280, 2160, 2415, 375}, true);
        row("imgCard1", "", {240, 2760, 1335, 1935}, true);
        row("imgCard5", "", {6480, 2760, 1335, 1935}, true);
        row("lblCard1", "", {600, 4800, 615, 255}, true);
        row("lblCard4", "", {5280, 4800, 615, 255}, true);
        // The hold buttons are disabled because no hand has been dealt yet.
        row("btnCard1", "Hold", {240, 5160, 1335, 495}, false);
        row("btnCard3", "Hold", {3360, 5160, 1335, 495}, false);
        // Decrease starts disabled because the bet starts at 5, which is where betButtons shows
        // Decrease switching off.
        row("btnDecrease", "Decrease Bet", {240, 5760, 1335, 495}, false);
        row("btnIncrease", "Increase Bet", {1800, 5760, 1335, 495}, true);
        row("btnDeal", "&Deal", {6480, 5760, 1335, 495}, true);
        row("Deck1", "", {4200, 480, 480, 584}, true);
    }
    void controlsAtStart() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, twipsRect);
        QFETCH(bool, enabled);
        // A fresh Fixture per row means every row sees the window exactly as it opens.
        Fixture f;
        QCOMPARE(f.window.windowTitle(), QStringLiteral("Orvandel Poker 2.0"));
        // The same outer size, 8175 by 7125 twips, comes back when layoutFollowsTheWindowSize
        // shrinks the window below its minimum.
        QCOMPARE(f.window.outerWidthTwips(), 8175.0);
        QCOMPARE(f.window.outerHeightTwips(), 7125.0);
        QWidget* w = f.find<QWidget>(qPrintable(name));
        // The twips rectangle is converted to pixels so it can be compared exactly with the
        // widget's geometry.
        const QRect expected =
            twips::rect(twipsRect.x(), twipsRect.y(), twipsRect.width(), twipsRect.height());
        // Positions are relative to the area below the menu bar, as the layout's table gives them.
        const QRect actual(w->mapTo(f.window.centralWidget(), QPoint(0, 0)), w->size());
        QCOMPARE(actual, expected);
        QCOMPARE(w->isEnabled(), enabled);
        // Image controls are labels too, but only text controls have their caption checked.
        if (auto* label = qobject_cast<QLabel*>(w); label && !name.startsWith(QLatin1String("img")))
            QCOMPARE(label->text(), caption);
        if (auto* box = qobject_cast<QLineEdit*>(w))
            QCOMPARE(box->text(), caption);
        if (auto* button = qobject_cast<QPushButton*>(w))
            QCOMPARE(button->text(), caption);
    }

    void menusAndToolBar() {
        Fixture f;
        // One expected action: object name, caption with its & mnemonic, shortcut and enabled
        // state at start.
        struct Item {
            const char* name;
            const char* caption;
            QKeySequence key;
            bool enabled;
        };
        // Save Game and the Card items start disabled; enterDealsAndDraws shows Save Game enabled
        // once a hand is dealt.
        const Item items[] = {
            {"mnuDeal", "&Deal", QKeySequence(Qt::CTRL | Qt::Key_D), true},
            {"mnuNewGame", "&New Game", QKeySequence(Qt::Key_F2), true},
            {"mnuOpenGame", "&Open Game...", QKeySequence(Qt::CTRL | Qt::Key_O), true},
            {"mnuSaveGame", "&Save Game...", QKeySequence(Qt::CTRL | Qt::Key_S), false},
            {"mnuTips", "&Tips", QKeySequence(Qt::CTRL | Qt::Key_T), true},
            {"mnuStatistics", "St&atistics...", QKeySequence(Qt::Key_F4), true},
            {"mnuHighScores", "&High Scores...", QKeySequence(Qt::Key_F9), true},
            {"mnuExit", "E&xit", QKeySequence(Qt::Key_F3), true},
            {"mnuCard1", "Card &1", QKeySequence(Qt::CTRL | Qt::Key_F1), false},
            {"mnuCard5", "Card &5", QKeySequence(Qt::CTRL | Qt::Key_F5), false},
            {"mnuContents", "&Contents", QKeySequence(Qt::Key_F1), true},
            {"mnuIndex", "&Index", QKeySequence(), true},
            {"mnuOrvandel", "Orvandel Software on the Web...", QKeySequence(), true},
            {"mnuAbout", "&About...", QKeySequence(), true},
        };
        for (const Item& item : items) {
            QAction* a = f.action(item.name);
            QCOMPARE(a->text(), QString::fromLatin1(item.caption));
            QCOMPARE(a->shortcut(), item.key);
            QCOMPARE(a->isEnabled(), item.enabled);
        }
        // Tips starts checked.
        QVERIFY(f.action("mnuTips")->isChecked());
        QStringList menus;
        for (QAction* a : f.window.menuBar()->actions())
            menus << a->text();
        // The menu bar holds exactly these three menus, in this order.
        QCOMPARE(menus, (QStringList{"&Game", "Ho&ld", "&Help"}));
        QCOMPARE(f.find<QMenu>("mnuHelp")->actions().size(), 4);

        QStringList keys, tips;
        // Separators are recorded as "-" so the grouping is checked along with the order; other
        // buttons are identified by their data string.
        for (QAction* a : f.find<QToolBar>("Toolbar1")->actions()) {
            keys << (a->isSeparator() ? QStringLiteral("-") : a->data().toString());
            if (!a->isSeparator()) {
                tips << a->toolTip();
                // Every button that is not a separator carries an icon.
                QVERIFY(!a->icon().isNull());
            }
        }
        QCOMPARE(keys, (QStringList{"NewGame", "OpenGame", "SaveGame", "-", "Statistics",
                                    "HighScores", "-", "Help"}));
        QCOMPARE(tips, (QStringList{"New Game", "Open Game", "Save Game", "Statistics",
                                    "High Scores", "Help"}));
        // The tool-bar Save button follows the menu item and starts disabled too.
        QVERIFY(!f.action("Toolbar1_SaveGame")->isEnabled());
    }

    // Every menu item, key and tool-bar button of the records and Help reaches its window or
    // service, in the tool bar's order of keys.
    void menusReachTheirWindows() {
        Fixture f;
        // The fixture's folder already holds a HighScore.txt before anything is played.
        QVERIFY(QFile::exists(f.folder.filePath(QStringLiteral("HighScore.txt"))));
        f.key(Qt::Key_Return);
        f.key(Qt::Key_Return); // one hand played
        // F4, F9 and F1 are the Statistics, High Scores and Contents shortcuts listed in
        // menusAndToolBar.
        f.key(Qt::Key_F4);
        f.key(Qt::Key_F9);
        f.key(Qt::Key_F1);
        f.action("mnuIndex")->trigger();
        f.action("mnuOrvandel")->trigger();
        f.action("mnuAbout")->trigger();
        f.clickToolButton("Statistics");
        f.clickToolButton("HighScores");
        f.clickToolButton("Help");
        // The fakes log each call in order; the last three entries repeat the first three, so the
        // tool-bar buttons reach the same services as the keys, and Index logs an empty topic.
        QCOMPARE(f.fakes.log, (QStringList{
                                  "statistics frmOrvandelPoker 1",
                                  "high scores frmOrvandelPoker",
                                  "help 1 Welcome.htm",
                                  "help 2 ",
                                  "web https://www.orvandel-software.example/",
                                  "about frmOrvandelPoker",
                                  "statistics frmOrvandelPoker 1",
                                  "high scores frmOrvandelPoker",
                                  "help 1 Welcome.htm",
                              }));
    }

    // Leaving offers the credit to the high-score table once, from the close box or File, Exit.
    void leavingOffersTheCredit_data() {
        // One row for each way of leaving.
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("close box") << false;
        QTest::newRow("Exit") << true;
    }
    void leavingOffersTheCredit() {
        QFETCH(bool, fromMenu);
        Fixture f;
        // Dealing takes the bet of 5, so the credit offered on leaving is 1000 - 5 = 995.
        f.key(Qt::Key_Return);
        if (fromMenu)
            f.key(Qt::Key_F3);
        else
            f.window.close();
        // Exactly one entry: leaving through Exit, which also closes the window, does not offer
        // the credit twice.
        QCOMPARE(f.fakes.log, QStringList{"leave frmOrvandelPoker 995"});
        QVERIFY(!f.window.isVisible());
    }

    void enterDealsAndDraws() {
        Fixture f;
        // The stacked cards are dealt to positions 1 to 5 in order, so position 1 shows card 12
        // and position 5 shows card 44.
        f.deck.stack({12, 25, 3, 30, 44}); // a pair of queens
        f.key(Qt::Key_Return);
        QCOMPARE(f.button("btnDeal")->text(), QStringLiteral("Draw"));
        QCOMPARE(f.action("mnuDeal")->text(), QStringLiteral("Draw"));
        // The deal takes the bet: 1000 - 5 = 995.
        QCOMPARE(f.text("txtTotal"), QStringLiteral("995"));
        QCOMPARE(f.shown(1), f.face(12));
        QCOMPARE(f.shown(5), f.face(44));
        // While a hand awaits the draw, Tips and raising the bet are locked and saving becomes
        // possible.
        QVERIFY(!f.action("mnuTips")->isEnabled());
        QVERIFY(!f.button("btnIncrease")->isEnabled());
        QVERIFY(f.action("mnuSaveGame")->isEnabled());
        QVERIFY(f.action("Toolbar1_SaveGame")->isEnabled());
        // The Tips hint: the queens already make Jacks or Better.
        QVERIFY(f.label("lblJacksOrBetter")->styleSheet().contains(QLatin1String("255")));

        // Keys 1 and 2 hold the cards at positions 1 and 2.
        f.key(Qt::Key_1);
        f.key(Qt::Key_2);
        // Three cards are enough because only the three unheld positions are replaced, left to
        // right.
        f.deck.stack({5, 6, 7});
        f.key(Qt::Key_Return);
        QCOMPARE(f.button("btnDeal")->text(), QStringLiteral("Deal"));
        QCOMPARE(f.shown(1), f.face(12));
        QCOMPARE(f.shown(3), f.face(5));
        // The held queens pay Jacks or Better at x 1, so 995 + 5 = 1000.
        QCOMPARE(f.text("txtTotal"), QStringLiteral("1000"));
        QCOMPARE(held(f, 1), QStringLiteral("Held"));
        // After the draw the marker is disabled but keeps its text.
        QVERIFY(!f.label("lblCard1")->isEnabled());
        QVERIFY(f.label("lblJacksOrBetter")->styleSheet().contains(QLatin1String("255")));
        QVERIFY(!f.label("lblTwoPair")->styleSheet().contains(QLatin1String("255")));
        f.key(Qt::Key_1); // no hand awaits the draw: nothing toggles
        QCOMPARE(held(f, 1), QStringLiteral("Held"));
    }

    // The "Held" marker reads clearly while the hand awaits the draw and, greyed, after it.
    void heldMarkersStayLegible() {
        Fixture f;
        f.key(Qt::Key_Return);
        // The hold is made while the hand awaits the draw, when the marker is enabled.
        f.key(Qt::Key_1);
        QCOMPARE(held(f, 1), QStringLiteral("Held"));
        // 4.5 is the guidelines' minimum for normal text; the contrast is measured again only to
        // print it when the check fails.
        QVERIFY2(markerContrast(f, 1) >= 4.5, qPrintable(QString::number(markerContrast(f, 1))));
        // The draw greys the marker, and the greyed look must still pass the same minimum.
        f.key(Qt::Key_Return);
        QVERIFY(!f.label("lblCard1")->isEnabled());
        QCOMPARE(held(f, 1), QStringLiteral("Held"));
        QVERIFY2(markerContrast(f, 1) >= 4.5, qPrintable(QString::number(markerContrast(f, 1))));
    }

    // The card image, its marker, its button and its menu item all toggle the same hold.
    void everyHoldControlTogglesTheSameHold_data() {
        // The four ways of toggling the hold on card 3.
        QTest::addColumn<QString>("how");
        QTest::newRow("image") << "image";
        QTest::newRow("label") << "label";
        QTest::newRow("button") << "button";
        QTest::newRow("ctrl+F3") << "ctrl+F3";
    }
    void everyHoldControlTogglesTheSameHold() {
        QFETCH(QString, how);
        Fixture f;
        auto toggle = [&] {
            if (how == QLatin1String("image"))
                QTest::mouseClick(f.find<QWidget>("imgCard3"), Qt::LeftButton);
            else if (how == QLatin1String("label"))
                QTest::mouseClick(f.find<QWidget>("lblCard3"), Qt::LeftButton);
            else if (how == QLatin1String("button"))
                QTest::mouseClick(f.button("btnCard3"), Qt::LeftButton);
            else
                f.key(Qt::Key_F3, Qt::ControlModifier);
        };
        toggle(); // ready to deal: nothing happens
        QCOMPARE(held(f, 3), QString());
        QVERIFY(f.button("btnDeal")->isEnabled());
        // Deal is clicked directly so the hand is dealt without depending on keyboard focus.
        f.button("btnDeal")->click();
        toggle();
        QCOMPARE(held(f, 3), QStringLiteral("Held"));
        // The button's caption and tool tip flip together with the hold.
        QCOMPARE(f.button("btnCard3")->text(), QStringLiteral("Held"));
        QCOMPARE(f.button("btnCard3")->toolTip(), QStringLiteral("Discard this card"));
        QVERIFY(f.action("mnuCard3")->isChecked());
        toggle();
        QCOMPARE(held(f, 3), QString());
        QCOMPARE(f.button("btnCard3")->text(), QStringLiteral("Hold"));
        QCOMPARE(f.button("btnCard3")->toolTip(), QStringLiteral("Hold this card"));
        QVERIFY(!f.action("mnuCard3")->isChecked());
    }

    // The click that raises the bet to 100 disables the button it landed on; Enter then deals.
    void enterDealsAfterTheFocusedButtonIsDisabled() {
        Fixture f;
        // At 5 per click, 19 clicks raise the bet from 5 to 5 + 19 * 5 = 100.
        for (int i = 0; i < 19; ++i)
            QTest::mouseClick(f.button("btnIncrease"), Qt::LeftButton);
        // The last click left the focus on Increase, which is now disabled.
        QVERIFY(!f.button("btnIncrease")->isEnabled());
        // The round trip brings the table back to active, as after a message box, before Enter is
        // pressed.
        visitAnotherWindow(f);
        pressEnter(f);
        QCOMPARE(f.text("txtBet"), QStringLiteral("100"));
        // Enter dealt at the full bet: 1000 - 100 = 900.
        QCOMPARE(f.text("txtTotal"), QStringLiteral("900"));
        QCOMPARE(f.button("btnDeal")->text(), QStringLiteral("Draw"));
    }

    // A button the player chose with Tab or a click keeps taking Enter.
    void enterPressesTheButtonThePlayerFocused() {
        Fixture f;
        // Tab reaches Increase, as the bet rising from 5 to 10 with the total unchanged shows.
        QTest::keyClick(f.window.windowHandle(), Qt::Key_Tab); // the hold buttons are disabled
        pressEnter(f);
        QCOMPARE(f.text("txtBet"), QStringLiteral("10"));
        QCOMPARE(f.text("txtTotal"), QStringLiteral("1000"));

        // Clicking the card button gives it the focus, so Enter presses it and releases the hold
        // instead of drawing.
        QTest::mouseClick(f.button("btnDeal"), Qt::LeftButton);
        QTest::mouseClick(f.button("btnCard2"), Qt::LeftButton);
        QCOMPARE(held(f, 2), QStringLiteral("Held"));
        pressEnter(f);
        QCOMPARE(held(f, 2), QString());
        QCOMPARE(f.button("btnDeal")->text(), QStringLiteral("Draw"));
    }

    // Any credit the game can reach, and any bet, shows all its digits in a box of its fixed size,
    // at the smallest and at a large window; a number that fits keeps the box's own face.
    void numbersShowAllTheirDigits_data() {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("bet");
        // designSize says whether the box keeps its design font of 14.25 points; a number that
        // does not fit must shrink the font, never the box.
        QTest::addColumn<bool>("designSize");
        QTest::newRow("1000 and 5") << 1000 << 5 << true;
        QTest::newRow("123456 and 100") << 123456 << 100 << false;
        QTest::newRow("1234567") << 1234567 << 50 << false;
        QTest::newRow("-70") << -70 << 100 << true;
        // The two extremes of a 32-bit credit are the widest numbers the record can hold.
        QTest::newRow("largest") << std::numeric_limits<std::int32_t>::max() << 5 << false;
        QTest::newRow("smallest") << std::numeric_limits<std::int32_t>::min() << 5 << false;
    }
    void numbersShowAllTheirDigits() {
        QFETCH(int, total);
        QFETCH(int, bet);
        QFETCH(bool, designSize);
        Fixture f;
        auto* txtTotal = f.find<QLineEdit>("txtTotal");
        auto* txtBet = f.find<QLineEdit>("txtBet");
        // Sizes and the offset from the Total label are taken before loading, so any change made
        // by the load shows up.
        const QSize totalSize = txtTotal->size(), betSize = txtBet->size();
        const QPoint totalOffset = txtTotal->pos() - f.label("lblTotal")->pos();
        openGameWith(f, total, bet);
        // The window is tested at its smallest size and at 600 by 400 pixels larger.
        for (const QSize grow : {QSize(0, 0), QSize(600, 400)}) {
            f.window.resize(f.window.minimumSizeHint() + grow);
            // Waits until the layout has applied the new size before measuring.
            QTRY_COMPARE(f.find<QWidget>("client")->size(),
                         f.find<QWidget>("client")->minimumSize() + grow);
            verifyWholeText(txtTotal, QString::number(total));
            verifyWholeText(txtBet, QString::number(bet));
            QCOMPARE(txtTotal->size(), totalSize);
            QCOMPARE(txtBet->size(), betSize);
            QCOMPARE(txtTotal->pos() - f.label("lblTotal")->pos(), totalOffset);
            // A number that fits keeps 14.25 points; one that does not must show at another size.
            QCOMPARE(txtTotal->font().pointSizeF() == 14.25, designSize);
        }
    }

    void betButtons() {
        Fixture f;
        // One click adds 5 and enables Decrease; going back to 5 disables it again.
        QTest::mouseClick(f.button("btnIncrease"), Qt::LeftButton);
        QCOMPARE(f.text("txtBet"), QStringLiteral("10"));
        QVERIFY(f.button("btnDecrease")->isEnabled());
        QTest::mouseClick(f.button("btnDecrease"), Qt::LeftButton);
        QCOMPARE(f.text("txtBet"), QStringLiteral("5"));
        QVERIFY(!f.button("btnDecrease")->isEnabled());
    }

    void newGameFromKeyAndToolBar_data() {
        QTest::addColumn<bool>("fromToolBar");
        QTest::newRow("F2") << false;
        QTest::newRow("tool bar") << true;
    }
    void newGameFromKeyAndToolBar() {
        QFETCH(bool, fromToolBar);
        Fixture f;
        // A dealt hand with card 2 held gives the new game some state to clear.
        f.key(Qt::Key_Return);
        f.key(Qt::Key_2);
        if (fromToolBar)
            f.clickToolButton("NewGame");
        else
            f.key(Qt::Key_F2);
        QCOMPARE(f.button("btnDeal")->text(), QStringLiteral("Deal"));
        QCOMPARE(f.text("txtTotal"), QStringLiteral("1000"));
        QCOMPARE(held(f, 2), QString());
        QVERIFY(!f.button("btnCard2")->isEnabled());
        QVERIFY(f.action("mnuTips")->isEnabled());
        QVERIFY(!f.action("mnuSaveGame")->isEnabled());
        // A new game always shows this fixed opening, left to right.
        const int opening[] = {1, 13, 12, 11, 10};
        for (int p = 1; p <= 5; ++p)
            QCOMPARE(f.shown(p), f.face(opening[p - 1]));
    }

    // Ten losing hands at a bet of 100 use up the credit of 1000.
    void gameOverAfterTheCreditIsGone() {
        Fixture f;
        for (int i = 0; i < 19; ++i)
            QTest::mouseClick(f.button("btnIncrease"), Qt::LeftButton);
        QCOMPARE(f.text("txtBet"), QStringLiteral("100"));
        for (int hand = 1; hand <= 10; ++hand) {
            // firstLosingHand picks losing cards from the current game state; all five are then
            // held, so the draw keeps the losing hand.
            const auto cards = firstLosingHand(f.window.game().state());
            f.deck.stack({cards[0], cards[1], cards[2], cards[3], cards[4]});
            f.key(Qt::Key_Return);
            for (int p = 1; p <= 5; ++p)
                QTest::mouseClick(f.button(qPrintable(QStringLiteral("btnCard%1").arg(p))),
                                  Qt::LeftButton);
            QTest::mouseClick(f.button("btnDeal"), Qt::LeftButton);
            // Each hand costs exactly the bet, so the credit reaches 0 after hand 10.
            QCOMPARE(f.text("txtTotal"), QString::number(1000 - 100 * hand));
            // Game Over is shown only once the credit is gone, never earlier.
            QCOMPARE(f.messages.shown.size(), size_t(hand == 10 ? 1 : 0));
        }
        QCOMPARE(f.messages.shown, std::vector<std::string>{"Game Over"});
        // With no credit left, Deal is disabled in both the button and the menu.
        QVERIFY(!f.button("btnDeal")->isEnabled());
        QVERIFY(!f.action("mnuDeal")->isEnabled());
        QCOMPARE(f.button("btnDeal")->text(), QStringLiteral("Deal"));
        // Deal had the focus when it was disabled; Enter now does nothing at all, also once the
        // message box is gone.
        visitAnotherWindow(f);
        pressEnter(f);
        QCOMPARE(f.text("txtTotal"), QStringLiteral("0"));
        QCOMPARE(f.text("txtBet"), QStringLiteral("100"));
        // F2 starts a new game and brings Deal back.
        f.key(Qt::Key_F2);
        QVERIFY(f.button("btnDeal")->isEnabled());
    }

    // A short message makes a narrow box; the box is still wide enough for its title beside the
    // window's icon and three title-bar buttons.
    void messageBoxFitsItsTitle() {
        QWidget owner;
        QtMessageBox messages(&owner);
        int width = 0;
        QString title, text;
        // showMessage blocks in a modal box; the zero timer fires inside that box's event loop,
        // records it and accepts it so the call returns.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            width = box->width();
            title = box->windowTitle();
            text = box->text();
            box->accept();
        });
        messages.showMessage("Game Over");
        QCOMPARE(title, QStringLiteral("Orvandel Poker"));
        QCOMPARE(text, QStringLiteral("Game Over"));
        QFont titleFont = QApplication::font();
        titleFont.setBold(true);
        // 24 pixels per title-bar button; four of them cover the icon and three buttons, so a
        // 100-pixel title needs a box at least 196 pixels wide.
        const int titleBarButton = 24;
        QVERIFY2(width >= QFontMetrics(titleFont).horizontalAdvance(title) + 4 * titleBarButton,
                 qPrintable(QString::number(width)));
    }

    void layoutFollowsTheWindowSize() {
        Fixture f;
        const QRect before = f.button("btnDeal")->geometry();
        // 1500 twips is a whole number of pixels: the table moves by half of it.
        f.window.resize(f.window.size() + QSize(twips::toPixels(1500), twips::toPixels(1500)));
        // 8175 + 1500 = 9675 and 7125 + 1500 = 8625.
        QTRY_COMPARE(f.window.outerWidthTwips(), 9675.0);
        QCOMPARE(f.window.outerHeightTwips(), 8625.0);
        QCOMPARE(f.button("btnDeal")->geometry(),
                 before.translated(twips::toPixels(750), twips::toPixels(750)));
        // Deck1 keeps its twips position within its parent while the table moves.
        QCOMPARE(f.find<Deck>("Deck1")->pos(), QPoint(twips::toPixels(4200), twips::toPixels(480)));

        f.window.resize(200, 150); // below the minimum: the window keeps its minimum size
        QTRY_COMPARE(f.window.outerWidthTwips(), 8175.0);
        QCOMPARE(f.window.outerHeightTwips(), 7125.0);
        QCOMPARE(f.button("btnDeal")->geometry(), before);
        // The tool bar spans the full width of the central widget.
        QCOMPARE(f.find<QToolBar>("Toolbar1")->width(), f.window.centralWidget()->width());
    }
};

// QTEST_MAIN creates the application and runs every slot; the included moc file supplies the
// Q_OBJECT code for a class declared in a .cpp file.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
