/*
 * Tests the high-scores window against a real HighScoreStore kept in a temporary folder. Each
 * Fixture seeds the store with default records through prepare, or with a given table through
 * writeTable. It then opens a HighScoresWindow in view or entry mode with fake services and checks
 * the controls, the grid, the stored bytes, the twip layout, the help calls and the offer made
 * through offerScoreOnLeaving. The stored file is read back as ten 32-byte records, each a 4-byte
 * little-endian score followed by a 25-byte name.
 */
#include "look/Twips.h"
#include "records/HighScoreStore.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ServiceFakes.h"
#include "tests/support/TestFakes.h"
#include "ui/records/HighScoresWindow.h"
#include "ui/records/LeavingTheGame.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

using namespace orvandel;
using namespace orvandel::test;

namespace {

// The name is 9 letters padded with spaces to the 25 bytes of the name field, so it compares equal
// both with grid text and with nameIn's slice of a default record.
const QString kAnonymous = QStringLiteral("Anonymous                "); // as the file keeps it

// A table of the given scores, place i named "Player i".
HighScoreTable tableOf(const QList<int>& scores) {
    // Reads scores[0] to scores[kHighScorePlaces - 1], so the list must hold at least that many
    // entries. Names are 1-based: index 0 gets "Player 1", which newScorePlace and save later rely
    // on when they predict which name moved down.
    HighScoreTable table;
    for (int i = 0; i < kHighScorePlaces; ++i)
        table[static_cast<std::size_t>(i)] = {scores[i], "Player " + std::to_string(i + 1)};
    return table;
}

// Builds runs of equal scores, such as the nine 1000s after a new top score in repeated(1000, 9).
QList<int> repeated(int score, int count) {
    return QList<int>(count, score);
}

// The scores written in the file, read back from its bytes (little-endian, 32-byte records).
QList<int> scoresIn(const QByteArray& file) {
    // Takes the first 4 bytes of each of ten records: place 0 reads bytes 0–3 and place 9 reads
    // bytes 288–291. The count is fixed at ten rather than taken from the file size.
    QList<int> scores;
    for (int place = 0; place < 10; ++place)
        scores << static_cast<int>(getLE(file, place * 32, 4));
    return scores;
}

// The place is 1-based, and the 4 score bytes are skipped. Place 1 is bytes 4–28 and place 10 is
// bytes 292–316. Place 11 starts past the 320-byte file, so mid returns an empty array, which save
// uses for its last row.
QByteArray nameIn(const QByteArray& file, int place) {
    return file.mid((place - 1) * 32 + 4, 25);
}

// Members are destroyed in reverse order: the window first, then the store it was handed, then the
// temporary folder that holds the files.
struct Fixture {
    QTemporaryDir temp;
    RecordingMessages messages;
    FakeServices fakes;
    std::unique_ptr<HighScoreStore> store;
    std::unique_ptr<HighScoresWindow> window;

    // A store over a fresh file of default records, or of the given table.
    explicit Fixture(const QList<int>& scores = {}) {
        // The store gets the temporary folder and a "data" path inside it, and reports through
        // messages. An empty list means default records, which viewMode shows as ten 1000s named
        // kAnonymous; any other list must have ten scores for tableOf.
        store = std::make_unique<HighScoreStore>(temp.path(), temp.filePath(QStringLiteral("data")),
                                                 messages);
        if (scores.isEmpty())
            store->prepare();
        else
            store->writeTable(tableOf(scores));
    }
    // Only the first unexpected message is reported, as a warning rather than a failure. The test
    // that expects messages builds its own store and RecordingMessages instead of using this
    // Fixture.
    ~Fixture() {
        if (!messages.shown.empty())
            qWarning("unexpected message: %s", messages.shown.front().c_str());
    }

    // Replacing the unique_ptr destroys any window opened earlier. The window has no parent, so it
    // is top-level. The result is whether it became active before qWaitForWindowActive timed out,
    // and callers wrap it in QVERIFY.
    bool open(HighScoresMode mode) {
        window = std::make_unique<HighScoresWindow>(*store, mode, fakes.services, nullptr);
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }
    QByteArray file() const { return readFile(store->filePath()); }
    // qFatal stops the whole test run when the name is missing, so callers can dereference the
    // result without checking it.
    template <typename T> T* find(const QString& name) const {
        T* child = window->findChild<T*>(name);
        if (!child)
            qFatal("no control %s", qPrintable(name));
        return child;
    }
    QPushButton* button(const char* name) const { return find<QPushButton>(QLatin1String(name)); }
    QLineEdit* txtPlayer() const { return find<QLineEdit>(QStringLiteral("txtPlayer")); }
    QTableWidget* grid() const { return find<QTableWidget>(QStringLiteral("fgHighScores")); }
    // Rows start at 1 to skip the header row 0, so index 0 of the list is place 1.
    QStringList gridColumn(int column) const {
        QStringList texts;
        for (int row = 1; row <= 10; ++row)
            texts << grid()->item(row, column)->text();
        return texts;
    }
    // toInt yields 0 for text that is not a number, so an empty or named cell shows up as a 0
    // score.
    QList<int> gridScores() const {
        QList<int> scores;
        for (const QString& text : gridColumn(0))
            scores << text.toInt();
        return scores;
    }
};

} // namespace

class TestHighScoresWindow : public QObject {
    Q_OBJECT

private slots:
    void viewMode();
    void modeStates_data();
    void modeStates();
    void newScorePlace_data();
    void newScorePlace();
    void save_data();
    void save();
    void clear_data();
    void clear();
    void closingBeforeSave_data();
    void closingBeforeSave();
    void layout_data();
    void layout();
    void smallestSize();
    void helpMenu_data();
    void helpMenu();
    void leaving_data();
    void leaving();
    void leavingThroughTheModalLoop();
    void leavingWhenTheTableCannotBeRead_data();
    void leavingWhenTheTableCannotBeRead();
};

// View mode on the default table: the layout, the captions and the row colours.
void TestHighScoresWindow::viewMode() {
    Fixture f;
    QVERIFY(f.open(HighScoresMode::view()));

    QCOMPARE(f.window->objectName(), QStringLiteral("frmHighScores"));
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Orvandel Poker High Scores"));
    QTableWidget* grid = f.grid();
    QCOMPARE(grid->rowCount(), 11);
    QCOMPARE(grid->columnCount(), 2);
    // Column widths are given in twips and converted with the same twips helper the window uses,
    // so the comparison holds at any screen scale.
    QCOMPARE(grid->columnWidth(0), twips::toPixels(700));
    QCOMPARE(grid->columnWidth(1), twips::toPixels(2500));
    QCOMPARE(grid->toolTip(), QStringLiteral("High Scores"));
    QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("Score"));
    QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("Player"));
    QVERIFY(grid->item(0, 0)->font().bold() && grid->item(0, 1)->font().bold());
    QCOMPARE(f.gridColumn(0), QStringList(10, QStringLiteral("1000")));
    QCOMPARE(f.gridColumn(1), QStringList(10, kAnonymous));
    // Row 0 is the header; even data rows use the bright green, and odd data rows must differ from
    // both header and even-row colours without being pinned to one value.
    for (int row = 0; row <= 10; ++row) {
        for (int column = 0; column <= 1; ++column) {
            const QColor colour = grid->item(row, column)->background().color();
            if (row == 0)
                QCOMPARE(colour, QColor(0, 192, 0));
            else if (row % 2 == 0)
                QCOMPARE(colour, QColor(0, 255, 0));
            else
                QVERIFY(colour != QColor(0, 255, 0) && colour != QColor(0, 192, 0));
        }
    }
    QCOMPARE(f.txtPlayer()->toolTip(), QStringLiteral("Enter your name here."));
    QCOMPARE(f.button("btnSave")->text(), QStringLiteral("&Save"));
    QCOMPARE(f.button("btnSave")->toolTip(), QStringLiteral("Click to save your name."));
    QCOMPARE(f.button("btnClear")->text(), QStringLiteral("&Clear"));
    QCOMPARE(f.button("btnClear")->toolTip(), QStringLiteral("Clear High Scores"));
    QCOMPARE(f.button("btnOK")->text(), QStringLiteral("&OK"));
    QCOMPARE(f.button("btnOK")->toolTip(), QStringLiteral("Click when finished."));

    // Looking at the table, Escape closes it.
    QTest::keyClick(f.window.get(), Qt::Key_Escape);
    // Escape only hides the window; the unique_ptr still owns it until the Fixture goes.
    QVERIFY(!f.window->isVisible());
}

// Three states of the window. In entry mode before Save, Clear and OK are disabled, Save is the
// default and the name box has the focus. After Save the name box is read-only, Save is disabled
// and OK becomes the default and takes the focus. In view mode Save is enabled but hidden along
// with the name box.
void TestHighScoresWindow::modeStates_data() {
    QTest::addColumn<bool>("entry");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("nameShown");
    QTest::addColumn<bool>("nameLocked");
    QTest::addColumn<bool>("saveEnabled");
    QTest::addColumn<bool>("clearEnabled");
    QTest::addColumn<bool>("okEnabled");
    QTest::addColumn<QString>("defaultButton");
    QTest::addColumn<QString>("focus");

    QTest::newRow("view") << false << false << false << false << true << true << true
                          << QStringLiteral("btnOK") << QStringLiteral("btnOK");
    QTest::newRow("entry, before Save") << true << false << true << false << true << false << false
                                        << QStringLiteral("btnSave") << QStringLiteral("txtPlayer");
    QTest::newRow("entry, after Save") << true << true << true << true << false << true << true
                                       << QStringLiteral("btnOK") << QStringLiteral("btnOK");
}

void TestHighScoresWindow::modeStates() {
    QFETCH(bool, entry);
    QFETCH(bool, saved);
    QFETCH(bool, nameShown);
    QFETCH(bool, nameLocked);
    QFETCH(bool, saveEnabled);
    QFETCH(bool, clearEnabled);
    QFETCH(bool, okEnabled);
    QFETCH(QString, defaultButton);
    QFETCH(QString, focus);

    Fixture f;
    // 1005 beats every default 1000, so the entry rows always have a place, namely place 1.
    QVERIFY(f.open(entry ? HighScoresMode::entry(1005) : HighScoresMode::view()));
    if (saved) {
        QTest::keyClicks(f.txtPlayer(), QStringLiteral("Ann"));
        f.button("btnSave")->click();
    }

    QCOMPARE(f.txtPlayer()->isVisible(), nameShown);
    QCOMPARE(f.button("btnSave")->isVisible(), nameShown);
    QCOMPARE(f.txtPlayer()->isReadOnly(), nameLocked);
    // After Save the box is both locked and emptied; the saved name then appears in the grid row,
    // as save checks.
    if (nameLocked)
        QCOMPARE(f.txtPlayer()->text(), QString());
    QCOMPARE(f.button("btnSave")->isEnabled(), saveEnabled);
    QCOMPARE(f.button("btnClear")->isEnabled(), clearEnabled);
    QCOMPARE(f.find<QAction>(QStringLiteral("mnuClear"))->isEnabled(), clearEnabled);
    QCOMPARE(f.button("btnOK")->isEnabled(), okEnabled);
    // Exactly one of the three buttons is the default in each row; the other two must report
    // false.
    for (const char* name : {"btnSave", "btnClear", "btnOK"})
        QCOMPARE(f.button(name)->isDefault(), defaultButton == QLatin1String(name));
    // Focus may be assigned after show through the event loop, so the test waits for a focus
    // widget before reading its name.
    QTRY_VERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
}

// Ties place the new score below the equal ones. A 3000 against 3000s at places 2 and 3 lands at
// place 4. A 1500 against a 1500 at place 9 lands at place 10, pushing the 1200 off the table.
void TestHighScoresWindow::newScorePlace_data() {
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("place");
    QTest::addColumn<QList<int>>("shown");

    QTest::newRow("1005 over the defaults")
        << repeated(1000, 10) << 1005 << 1 << QList<int>{1005} + repeated(1000, 9);
    QTest::newRow("3000 below two equal scores")
        << QList<int>{5000, 3000, 3000, 2000} + repeated(1000, 6) << 3000 << 4
        << QList<int>{5000, 3000, 3000, 3000, 2000} + repeated(1000, 5);
    QTest::newRow("1500 at place 10, below the equal 1500")
        << QList<int>{9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1500, 1200} << 1500 << 10
        << QList<int>{9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1500, 1500};
}

void TestHighScoresWindow::newScorePlace() {
    QFETCH(QList<int>, before);
    QFETCH(int, total);
    QFETCH(int, place);
    QFETCH(QList<int>, shown);

    Fixture f(before);
    const QByteArray file = f.file();
    QVERIFY(f.open(HighScoresMode::entry(total)));

    // newPlace is 1-based and matches the grid row index.
    QCOMPARE(f.window->newPlace(), std::optional<int>(place));
    QCOMPARE(f.gridScores(), shown);
    const QStringList names = f.gridColumn(1);
    // For place 4, rows 1–3 keep Player 1–3, row 4 is empty, and rows 5–10 show Player 4–9; Player
    // 10 drops off. trimmed removes the padding from stored names.
    for (int row = 1; row <= 10; ++row) {
        // The names above the new score stay, the ones below it move down one row.
        const QString expected = row < place    ? QStringLiteral("Player %1").arg(row)
                                 : row == place ? QString()
                                                : QStringLiteral("Player %1").arg(row - 1);
        QCOMPARE(names[row - 1].trimmed(), expected);
    }
    // The file is compared byte for byte with its copy taken before the window opened.
    QCOMPARE(f.file(), file); // nothing is written before Save
}

// Names are stored in exactly 25 bytes, padded with spaces. A 30-character name is shown whole in
// the grid but stored as its first 25 characters. An empty name becomes Anonymous in both grid and
// file, and leading and trailing spaces are kept.
void TestHighScoresWindow::save_data() {
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QList<int>>("scores");

    const QList<int> top9{9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1500};
    const QString thirty = QStringLiteral("Abcdefghijklmnopqrstuvwxyz1234");
    // 1500 ties the ninth score of the table the test writes, so it lands at place 10 and the 1200
    // drops out.
    QTest::newRow("empty name at place 10")
        << 1500 << QString() << QStringLiteral("Anonymous")
        << QByteArray("Anonymous                ") << top9 + QList<int>{1500};
    // 2500 sits between 3000 and 2000, giving place 8.
    QTest::newRow("30 characters at place 8")
        << 2500 << thirty << thirty << QByteArray("Abcdefghijklmnopqrstuvwxy")
        << QList<int>{9000, 8000, 7000, 6000, 5000, 4000, 3000, 2500, 2000, 1500};
    QTest::newRow("name with spaces at place 1")
        << 10000 << QStringLiteral(" Ann ") << QStringLiteral(" Ann ")
        << QByteArray(" Ann                     ") << QList<int>{10000} + top9;
}

void TestHighScoresWindow::save() {
    QFETCH(int, total);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QByteArray, stored);
    QFETCH(QList<int>, scores);

    Fixture f(QList<int>{9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1500, 1200});
    QVERIFY(f.open(HighScoresMode::entry(total)));
    // Every row's total earns a place, so dereferencing the optional is safe here.
    const int place = *f.window->newPlace();
    QTest::keyClicks(f.txtPlayer(), typed);
    // Return in the name box triggers Save only because Save is the default button before saving.
    QTest::keyClick(f.txtPlayer(), Qt::Key_Return); // Save is the default button

    QCOMPARE(f.grid()->item(place, 1)->text(), shown);
    QCOMPARE(f.grid()->currentRow(), place);
    const QByteArray file = f.file();
    // 320 bytes is ten 32-byte records.
    QCOMPARE(file.size(), 320);
    QCOMPARE(scoresIn(file), scores);
    QCOMPARE(nameIn(file, place), stored);
    // The record below the new place now holds the name that was at that place. For place 8 that
    // is "Player 8". For place 10 the slice starts at byte 324, past the file, and is empty.
    QCOMPARE(nameIn(file, place + 1).trimmed(),
             place == 10 ? QByteArray() : "Player " + QByteArray::number(place));
    // Save writes the file but leaves the window open for OK.
    QVERIFY(f.window->isVisible());
}

void TestHighScoresWindow::clear_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Clear button") << QStringLiteral("btnClear");
    QTest::newRow("File, Clear") << QStringLiteral("mnuClear");
}

// Both routes reset the grid and rewrite the file as ten identical default records.
void TestHighScoresWindow::clear() {
    QFETCH(QString, how);
    Fixture f(QList<int>{5000, 3000, 3000, 2000} + repeated(1000, 6));
    QVERIFY(f.open(HighScoresMode::view()));

    if (how == QLatin1String("btnClear"))
        QTest::mouseClick(f.button("btnClear"), Qt::LeftButton);
    else
        f.find<QAction>(how)->trigger();

    QCOMPARE(f.gridColumn(0), QStringList(10, QStringLiteral("1000")));
    QCOMPARE(f.gridColumn(1), QStringList(10, kAnonymous));
    // The default record is four little-endian score bytes, the padded 25-byte name, and three
    // zero bytes that fill it to 32.
    const QByteArray defaultRecord =
        QByteArray("\xe8\x03\0\0", 4) + "Anonymous                " + QByteArray(3, '\0');
    QCOMPARE(f.file(), defaultRecord.repeated(10));
    QVERIFY(f.window->isVisible());
}

// With a new score typed but not saved, F3 and the close box close the window and Escape keeps it
// open. Every route leaves the file as it was.
void TestHighScoresWindow::closingBeforeSave_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("stillOpen");
    QTest::newRow("File, Exit (F3)") << QStringLiteral("F3") << false;
    QTest::newRow("close box") << QStringLiteral("close") << false;
    // While a new score waits for its name, Escape leaves the window, and the score, alone.
    QTest::newRow("Esc") << QStringLiteral("Esc") << true;
}

void TestHighScoresWindow::closingBeforeSave() {
    QFETCH(QString, how);
    QFETCH(bool, stillOpen);
    Fixture f;
    // The default file is captured before the window opens so that any write, even an unchanged
    // one, shows up as a difference only if bytes change.
    const QByteArray before = f.file();
    QVERIFY(f.open(HighScoresMode::entry(5000)));
    QTest::keyClicks(f.txtPlayer(), QStringLiteral("Bob"));

    if (how == QLatin1String("F3"))
        QTest::keyClick(f.window.get(), Qt::Key_F3);
    else if (how == QLatin1String("close"))
        f.window->close();
    else
        QTest::keyClick(f.txtPlayer(), Qt::Key_Escape);

    QCOMPARE(f.window->isVisible(), stillOpen);
    QCOMPARE(f.file(), before);
}

// Places are in twips. For the enlarged row, 6000 / 2 − 1627.5 − 60 gives 1312.5 and (7005 − 4545)
// / 2 gives 1230 for the grid. The name box is then 240 further right, at 1552.5.
void TestHighScoresWindow::layout_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QList<QPointF>>("places"); // grid, txtPlayer, btnClear, btnSave, btnOK

    // Grid left W / 2 - 1627.5 - 60, top (H - 4545) / 2; the name box 240 right of the grid and
    // 225 below it; the buttons 195 below the box, 105 apart.
    QTest::newRow("smallest, as it opens")
        << 4800.0 << 5265.0
        << QList<QPointF>{
               {712.5, 360}, {952.5, 3360}, {712.5, 3840}, {1912.5, 3840}, {2872.5, 3840}};
    QTest::newRow("enlarged") << 6000.0 << 7005.0
                              << QList<QPointF>{{1312.5, 1230},
                                                {1552.5, 4230},
                                                {1312.5, 4710},
                                                {2512.5, 4710},
                                                {3472.5, 4710}};
}

void TestHighScoresWindow::layout() {
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QList<QPointF>, places);

    // layoutFor is checked on its own first as a pure function of the outer size. The same places
    // are then checked on a real window that is resized to that size.
    const HighScoresLayout rule = HighScoresWindow::layoutFor(width, height);
    QCOMPARE((QList<QPointF>{rule.fgHighScores, rule.txtPlayer, rule.btnClear, rule.btnSave,
                             rule.btnOK}),
             places);

    Fixture f;
    QVERIFY(f.open(HighScoresMode::entry(2000)));
    QWidget* client = f.grid()->parentWidget();
    // Keeps the difference between window and client sizes, and sets the client to width − 90 by
    // height − 690 twips. That makes outerWidthTwips and outerHeightTwips read back the requested
    // size, for example 4800 by 5265 from a 4710 by 4575 client.
    f.window->resize(f.window->size() - client->size() + twips::size(width - 90, height - 690));
    // The resize can take effect through later events, so the width is polled.
    QTRY_COMPARE(f.window->outerWidthTwips(), width);
    QCOMPARE(f.window->outerHeightTwips(), height);
    const QList<QWidget*> controls{f.grid(), f.txtPlayer(), f.button("btnClear"),
                                   f.button("btnSave"), f.button("btnOK")};
    for (int i = 0; i < controls.size(); ++i)
        QCOMPARE(controls[i]->pos(),
                 QPoint(twips::toPixels(places[i].x()), twips::toPixels(places[i].y())));
}

void TestHighScoresWindow::smallestSize() {
    Fixture f;
    QVERIFY(f.open(HighScoresMode::view()));
    // The window's own client area, 4680 wide, is narrower than the smallest window allows.
    QCOMPARE(f.window->outerWidthTwips(), 4800.0);
    QCOMPARE(f.window->outerHeightTwips(), 5265.0);
    // Growing the window by 100 pixels first proves that the size can leave the minimum. The
    // shrink to 1 by 1 then shows the minimum is enforced, not just used as the opening size.
    f.window->resize(f.window->width() + 100, f.window->height() + 100);
    QTRY_VERIFY(f.window->outerWidthTwips() > 4800);

    f.window->resize(1, 1);

    QTRY_COMPARE(f.window->outerWidthTwips(), 4800.0);
    QCOMPARE(f.window->outerHeightTwips(), 5265.0);
}

// Each route must cause exactly one call recorded in fakes.log. F1 asks for the page of this
// window, Index asks for help without a page, and About names this window.
void TestHighScoresWindow::helpMenu_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("call");

    QTest::newRow("F1") << QString() << QStringLiteral("help 0 High_Scores.htm");
    QTest::newRow("Index") << QStringLiteral("mnuIndex") << QStringLiteral("help 2 ");
    QTest::newRow("web") << QStringLiteral("mnuOrvandel")
                         << QStringLiteral("web ") + kMakerWebAddress;
    QTest::newRow("About") << QStringLiteral("mnuAbout") << QStringLiteral("about frmHighScores");
}

void TestHighScoresWindow::helpMenu() {
    QFETCH(QString, item);
    QFETCH(QString, call);
    Fixture f;
    QVERIFY(f.open(HighScoresMode::view()));

    if (item.isEmpty())
        QTest::keyClick(f.window.get(), Qt::Key_F1);
    else
        f.find<QAction>(item)->trigger();

    QCOMPARE(f.fakes.log, QStringList{call});
}

// A score is offered only when it beats the tenth place strictly. 1000 against default 1000s and
// 1200 against a tenth-place 1200 are not offered, while 1005 and 1201 are. Rows that are not
// offered expect an empty list because the callback never runs.
void TestHighScoresWindow::leaving_data() {
    QTest::addColumn<QList<int>>("table");
    QTest::addColumn<int>("total");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QList<int>>("gridScores");

    const QList<int> top9{9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1500};
    QTest::newRow("1000 with the defaults") << QList<int>() << 1000 << false << QList<int>();
    QTest::newRow("1005 with the defaults")
        << QList<int>() << 1005 << true << QList<int>{1005} + repeated(1000, 9);
    QTest::newRow("equal to the tenth") << top9 + QList<int>{1200} << 1200 << false << QList<int>();
    QTest::newRow("one above the tenth")
        << top9 + QList<int>{1200} << 1201 << true << top9 + QList<int>{1201};
}

void TestHighScoresWindow::leaving() {
    QFETCH(QList<int>, table);
    QFETCH(int, total);
    QFETCH(bool, shown);
    QFETCH(QList<int>, gridScores);

    Fixture f(table);
    const QByteArray before = f.file();
    QWidget owner;
    QList<int> seenScores;
    bool entryState = false;
    // The callback receives the window that would be shown, owned by owner, and closes it; opened
    // tells whether the offer was made at all.
    const bool opened =
        offerScoreOnLeaving(*f.store, total, f.fakes.services, &owner, [&](HighScoresWindow& w) {
            QCOMPARE(w.parentWidget(), &owner);
            for (int row = 1; row <= 10; ++row)
                seenScores << w.findChild<QTableWidget*>()->item(row, 0)->text().toInt();
            const int place = *w.newPlace();
            // These are the same conditions as the entry-before-save row of modeStates: an empty
            // name cell, OK and Clear disabled, and Save the default.
            entryState = w.findChild<QTableWidget*>()->item(place, 1)->text().isEmpty() &&
                         !w.findChild<QPushButton*>(QStringLiteral("btnOK"))->isEnabled() &&
                         !w.findChild<QPushButton*>(QStringLiteral("btnClear"))->isEnabled() &&
                         w.findChild<QPushButton*>(QStringLiteral("btnSave"))->isDefault();
            w.close();
        });

    QCOMPARE(opened, shown);
    QCOMPARE(seenScores, gridScores);
    QCOMPARE(entryState, shown);
    QCOMPARE(f.file(), before); // closed before Save
}

// With no callback, offerScoreOnLeaving shows the window modally. The zero-delay timer fires
// inside that modal loop, finds the active modal window and types a name, saves and closes it.
void TestHighScoresWindow::leavingThroughTheModalLoop() {
    Fixture f;
    QWidget owner;
    owner.setObjectName(QStringLiteral("frmOrvandelPoker"));
    QString modalOwner;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // If nothing is modal, the lambda does nothing; modalOwner stays empty and the comparison
        // below fails instead of the test hanging.
        if (!modal)
            return;
        modalOwner = modal->parentWidget() ? modal->parentWidget()->objectName() : QString();
        QTest::keyClicks(modal->findChild<QLineEdit*>(QStringLiteral("txtPlayer")),
                         QStringLiteral("Dora"));
        QTest::keyClick(modal->findChild<QLineEdit*>(QStringLiteral("txtPlayer")), Qt::Key_Return);
        // After Save the OK button is the default, so Enter closes the window.
        QTest::keyClick(modal, Qt::Key_Return);
        // The window is closed by hand if Enter did not close it, so the modal loop always ends.
        if (modal->isVisible())
            modal->close();
    });

    QVERIFY(offerScoreOnLeaving(*f.store, 2500, f.fakes.services, &owner));

    QCOMPARE(modalOwner, QStringLiteral("frmOrvandelPoker"));
    // 2500 beats the ten defaults, so it is stored at place 1 with the name padded to 25 bytes.
    QCOMPARE(scoresIn(f.file()), QList<int>{2500} + repeated(1000, 9));
    QCOMPARE(nameIn(f.file(), 1), QByteArray("Dora                     "));
}

void TestHighScoresWindow::leavingWhenTheTableCannotBeRead_data() {
    QTest::addColumn<bool>("folderInItsPlace"); // else a file that may not be read
    QTest::newRow("a folder in its place") << true;
    QTest::newRow("no permission to read") << false;
}

void TestHighScoresWindow::leavingWhenTheTableCannotBeRead() {
    QFETCH(bool, folderInItsPlace);
    QTemporaryDir temp;
    // The store is built over this folder, and the later message is expected to name this exact
    // path.
    const QString path = temp.filePath(QStringLiteral("HighScore.txt"));
    if (folderInItsPlace) {
        QVERIFY(QDir().mkpath(path));
    } else {
        writeFile(path, QByteArray(320, '\0'));
        // Leaves the owner only write permission, so opening the file for reading should fail.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        QFile probe(path);
        // Root can still read the file, so that row is skipped rather than passing falsely.
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("file permissions do not stop this user (root); the other row covers it");
    }
    RecordingMessages messages;
    FakeServices fakes;
    HighScoreStore store(temp.path(), temp.filePath(QStringLiteral("data")), messages);
    store.prepare();
    // prepare reports the unreadable table once, before any window opens.
    QCOMPARE(messages.shown.size(), std::size_t(1)); // the table could not be read

    bool offered = false;
    // The offer is still made with an unreadable table; pressing Save is what produces the second
    // message.
    offerScoreOnLeaving(store, 2500, fakes.services, nullptr, [&](HighScoresWindow& w) {
        offered = true;
        QTest::keyClicks(w.findChild<QLineEdit*>(QStringLiteral("txtPlayer")),
                         QStringLiteral("Dora"));
        w.findChild<QPushButton*>(QStringLiteral("btnSave"))->click();
        w.close();
    });

    // The player may type a name, and is told on Save that the score stays unsaved.
    QVERIFY(offered);
    QCOMPARE(messages.shown.size(), std::size_t(2));
    const QString told = QString::fromStdString(messages.shown.back());
    // The path is compared in native form because the message uses native separators.
    QVERIFY2(told.contains(QDir::toNativeSeparators(path)), qPrintable(told));
    QVERIFY2(told.endsWith(QLatin1String("Your score was not saved.")), qPrintable(told));
}

QTEST_MAIN(TestHighScoresWindow)
#include "tst_highscoreswindow.moc"
