/*
 * Drives the help window of QtHelpService through its three commands and checks what the player
 * sees: the page and tab shown, where contents and index entries lead, the keys that close it,
 * clicks while a modal dialog is open, where the help file is found, layout in narrow windows and
 * on small screens, and the plot image. Each test builds a service and calls help(). It then finds
 * the window among the top-level widgets by object name and reaches its parts by child name. After
 * each test, cleanup requires the window to be gone. QtWebLink is checked with a recording message
 * sink and a lambda that plays the browser's part.
 */
#include "tests/support/FileBytes.h"
#include "tests/support/TestFakes.h"
#include "ui/help/QtHelpService.h"
#include "ui/help/QtWebLink.h"
#include "ui/services/WindowServices.h"

#include <QApplication>
#include <QDialog>
#include <QHelpContentWidget>
#include <QHelpIndexWidget>
#include <QLineEdit>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QWindow>
#include <QtTest>

using namespace orvandel;

namespace {

// The compiled help file's path comes from the build. initTestCase stops the whole suite if the
// file is missing.
const QString kHelpFile = QStringLiteral(ORVANDEL_HELP_FILE);

// Scans every top-level widget for the help window's object name. It returns null when there is
// none, which cleanup relies on. qFatal ends the run if two exist, because every lookup here
// assumes a single help window.
QWidget* helpWindow() {
    QWidget* found = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("HelpWindow")) {
            if (found)
                qFatal("more than one help window");
            found = w;
        }
    }
    return found;
}

// Returns null when no help window is open. Callers that dereference the result therefore depend
// on an earlier help() having opened one.
template <class T> T* part(const char* name) {
    QWidget* window = helpWindow();
    return window ? window->findChild<T*>(QLatin1String(name)) : nullptr;
}

QString currentTab() {
    auto* tabs = part<QTabWidget>("helpTabs");
    // Any '&' mnemonic marker is removed, so a label of &Index compares equal to Index.
    return tabs->tabText(tabs->currentIndex()).remove(QLatin1Char('&'));
}

// The anchor names a page defines, the targets of "page.htm#anchor" links.
QStringList anchorsOf(const QTextDocument& document) {
    QStringList names;
    // An anchor can sit on a block's own format or on a fragment inside it, so both places are
    // gathered.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        names += block.charFormat().anchorNames();
        for (auto it = block.begin(); !it.atEnd(); ++it)
            names += it.fragment().charFormat().anchorNames();
    }
    return names;
}

// The page shows `url`, and its anchor exists when it names one.
void verifyPageShows(const QUrl& url) {
    // The exact URL must match, fragment included, and the page must have a title. Otherwise an
    // empty or failed load would pass.
    auto* page = part<QTextBrowser>("helpPage");
    QCOMPARE(page->source(), url);
    QVERIFY2(!page->documentTitle().isEmpty(), qPrintable(url.toString()));
    // A link to a fragment is checked only when the page defines that anchor, because without it
    // the link opens at the top of the page.
    if (url.hasFragment())
        QVERIFY2(anchorsOf(*page->document()).contains(url.fragment()), qPrintable(url.toString()));
}

// The help's one picture: the next hand's return over a simulated game.
const QString kPlot = QStringLiteral("images/deck-return-20000-hands.png");

// Where the page lays out the image `name`, in the page view's viewport; empty when the page has
// no such image.
QRect imageRect(QTextBrowser& page, const QString& name) {
    QTextDocument& document = *page.document();
    // Walks every fragment of every block looking for an image format with this name. The first
    // match ends the search.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat() ||
                fragment.charFormat().toImageFormat().name() != name)
                continue;
            // An image takes one character position, so the cursor before it and the cursor one
            // position later bound it. For example, cursors at x 20 and x 620 give a rectangle 600
            // wide, since its right edge is 619.
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            const QRect before = page.cursorRect(cursor);
            cursor.setPosition(fragment.position() + 1);
            const QRect after = page.cursorRect(cursor);
            return QRect(before.topLeft(), QPoint(after.x() - 1, after.bottom()));
        }
    }
    // No such image gives a null rectangle, whose isValid() is false.
    return {};
}

} // namespace

class TestHelp : public QObject {
    Q_OBJECT

private slots:
    // Without the help file every test would fail for the same reason, so the suite stops here and
    // names the path.
    void initTestCase() { QVERIFY2(QFileInfo::exists(kHelpFile), qPrintable(kHelpFile)); }
    void cleanup() { QVERIFY(!helpWindow()); } // each service takes its window with it

    void commandOpensItsPage_data();
    void commandOpensItsPage();
    void oneWindowAnswersEveryCall();
    void everyEntryOfContentsAndIndexLeadsToItsPlace();
    void keysCloseTheHelp_data();
    void keysCloseTheHelp();
    void indexNarrowsAsThePlayerTypes();
    void contentsAndIndexNameEveryWindowAndKey_data();
    void contentsAndIndexNameEveryWindowAndKey();
    void helpAskedForFromAModalWindowTakesClicks_data();
    void helpAskedForFromAModalWindowTakesClicks();
    void helpIsFoundBesideTheProgramOrInstalled_data();
    void helpIsFoundBesideTheProgramOrInstalled();
    void withoutAHelpFileNothingHappens_data();
    void withoutAHelpFileNothingHappens();
    void contentsFollowTheTopic_data();
    void contentsFollowTheTopic();
    void narrowWindowKeepsTheTopicReadable();
    void windowOpensWithinTheScreen();
    void contentsEntriesShowWhole();
    void plotFitsThePage_data();
    void plotFitsThePage();
    void plotSaysWhatItShows();
    void webLinkWithoutABrowserGivesTheAddress_data();
    void webLinkWithoutABrowserGivesTheAddress();
};

void TestHelp::commandOpensItsPage_data() {
    QTest::addColumn<HelpCommand>("command");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("page");  // the file the page view shows
    QTest::addColumn<QString>("title"); // the page's title
    QTest::addColumn<QString>("text");  // words of the page
    QTest::addColumn<QString>("tab");   // the tab on the left, when the command chooses one

    // Every row but the last two asks for a topic. The contents and index rows also name the tab
    // that must be selected.
    const auto topic = HelpCommand::DisplayTopic;
    QTest::newRow("main window topic") << topic << kWelcomeTopic << "Welcome.htm"
                                       << "Welcome to Orvandel Poker"
                                       << "How to play a hand"
                                       << "";
    QTest::newRow("statistics window topic") << topic << kStatisticsTopic << "Statistics.htm"
                                             << "Statistics"
                                             << "Total Winning Hands"
                                             << "";
    QTest::newRow("high-score window topic") << topic << kHighScoresTopic << "High_Scores.htm"
                                             << "High Scores"
                                             << "Getting onto the table"
                                             << "";
    // An unknown topic must give the same page as the main window's topic, with no tab check.
    QTest::newRow("a topic the help lacks opens its first page") << topic << "Nowhere.htm"
                                                                 << "Welcome.htm"
                                                                 << "Welcome to Orvandel Poker"
                                                                 << "How to play a hand"
                                                                 << "";
    QTest::newRow("contents at the main window's topic")
        << HelpCommand::DisplayContents << kWelcomeTopic << "Welcome.htm"
        << "Welcome to Orvandel Poker"
        << "Keys at a glance"
        << "Contents";
    QTest::newRow("contents at another topic")
        << HelpCommand::DisplayContents << kHighScoresTopic << "High_Scores.htm"
        << "High Scores"
        << "Anonymous"
        << "Contents";
    QTest::newRow("index") << HelpCommand::DisplayIndex << ""
                           << "Welcome.htm"
                           << "Welcome to Orvandel Poker"
                           << "How to play a hand"
                           << "Index";
}

void TestHelp::commandOpensItsPage() {
    QFETCH(HelpCommand, command);
    QFETCH(QString, topic);
    QFETCH(QString, page);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, tab);

    // The service takes a list of candidate help files. Here the list holds only the built one.
    QtHelpService service({kHelpFile});
    service.help(command, topic);

    QWidget* window = helpWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(window->isWindow());
    // The help is its own non-modal top-level window, so the game's windows stay usable beside it.
    QVERIFY(!window->isModal());
    QCOMPARE(window->windowTitle(), QStringLiteral("Orvandel Poker Help"));
    auto* view = part<QTextBrowser>("helpPage");
    QCOMPARE(view->source().fileName(), page);
    QCOMPARE(view->documentTitle(), title);
    QVERIFY2(view->toPlainText().contains(text), qPrintable(text));
    // An empty tab column skips this check.
    if (!tab.isEmpty())
        QCOMPARE(currentTab(), tab);

    if (command == HelpCommand::DisplayContents) {
        // The tree, built in the background, marks the page shown.
        auto* contents = part<QHelpContentWidget>("helpContents");
        // The contents tree fills in asynchronously, so QTRY_COMPARE polls until the shown page's
        // entry is current.
        QTRY_COMPARE(contents->currentIndex().data().toString(), title);
    }
    if (command == HelpCommand::DisplayIndex) {
        // An empty keyword: the whole index, from its first keyword.
        auto* index = part<QHelpIndexWidget>("helpIndex");
        QCOMPARE(part<QLineEdit>("helpIndexFilter")->text(), QString());
        // More than 50 keywords shows the list is unfiltered, and an exact "royal flush" entry
        // must be among them.
        QTRY_VERIFY(index->model()->rowCount() > 50);
        QVERIFY(!index->model()
                     ->match(index->model()->index(0, 0), Qt::DisplayRole, "royal flush", 1,
                             Qt::MatchExactly)
                     .isEmpty());
    }
}

void TestHelp::oneWindowAnswersEveryCall() {
    QtHelpService service({kHelpFile});
    // The same service and window are reused for three commands in a row, including after the
    // window has been closed.
    service.help(HelpCommand::DisplayIndex, {});
    QCOMPARE(currentTab(), QStringLiteral("Index"));
    service.help(HelpCommand::DisplayTopic, kStatisticsTopic);
    QCOMPARE(currentTab(), QStringLiteral("Contents")); // where the topic is marked
    QCOMPARE(part<QTextBrowser>("helpPage")->documentTitle(), QStringLiteral("Statistics"));

    helpWindow()->close(); // the player closes the help; the next call brings it back
    // Closing only hides the window. helpWindow still finds it, and the next help() shows that
    // same window again.
    QVERIFY(!helpWindow()->isVisible());
    service.help(HelpCommand::DisplayContents, kWelcomeTopic);
    QVERIFY(helpWindow()->isVisible());
    QCOMPARE(currentTab(), QStringLiteral("Contents"));
    QCOMPARE(part<QTextBrowser>("helpPage")->documentTitle(),
             QStringLiteral("Welcome to Orvandel Poker"));
}

void TestHelp::keysCloseTheHelp_data() {
    QTest::addColumn<bool>("index");
    QTest::addColumn<QKeySequence>("key");
    QTest::newRow("Escape on a page") << false << QKeySequence(Qt::Key_Escape);
    QTest::newRow("Ctrl+W on a page") << false << QKeySequence(Qt::CTRL | Qt::Key_W);
    QTest::newRow("Escape while typing a keyword") << true << QKeySequence(Qt::Key_Escape);
}

void TestHelp::keysCloseTheHelp() {
    QFETCH(bool, index);
    QFETCH(QKeySequence, key);
    QtHelpService service({kHelpFile});
    // The index command is where the player types a keyword, and the contents command leaves them
    // reading a page, so each row sends the key to the widget that would have focus.
    service.help(index ? HelpCommand::DisplayIndex : HelpCommand::DisplayContents, kWelcomeTopic);
    QWidget* window = helpWindow();
    window->activateWindow();
    // The key is only sent once the window is active, so it reaches the focused widget as it would
    // for the player.
    QVERIFY(QTest::qWaitForWindowActive(window));
    QWidget* focus = index ? static_cast<QWidget*>(part<QLineEdit>("helpIndexFilter"))
                           : part<QTextBrowser>("helpPage");
    focus->setFocus();
    QTest::keySequence(focus, key);
    // Every listed key must leave the window hidden.
    QVERIFY(!window->isVisible());
}

void TestHelp::everyEntryOfContentsAndIndexLeadsToItsPlace() {
    QtHelpService service({kHelpFile});
    service.help(HelpCommand::DisplayContents, kWelcomeTopic);
    auto* contents = part<QHelpContentWidget>("helpContents");
    auto* index = part<QHelpIndexWidget>("helpIndex");
    // Both models fill in the background, so the test waits for rows before walking them.
    QTRY_VERIFY(contents->model()->rowCount() > 0);
    QTRY_VERIFY(index->model()->rowCount() > 0);

    // Clicking an entry of the contents shows its page, scrolled to its anchor.
    QAbstractItemModel* tree = contents->model();
    // A breadth-first walk. The top-level rows are queued first, and each entry's children are
    // appended when it is taken, so every entry in the tree is visited once.
    QList<QModelIndex> entries{tree->index(0, 0)};
    for (int row = 1; row < tree->rowCount(); ++row)
        entries += tree->index(row, 0);
    int entryCount = 0;
    while (!entries.isEmpty()) {
        const QModelIndex entry = entries.takeFirst();
        for (int row = 0; row < tree->rowCount(entry); ++row)
            entries += tree->index(row, 0, entry);
        // Scrolling first brings the entry into the viewport, so a click at the centre of its
        // visual rectangle lands on it.
        contents->scrollTo(entry);
        QTest::mouseClick(contents->viewport(), Qt::LeftButton, {},
                          contents->visualRect(entry).center());
        // The item behind the model index carries the page URL, including any anchor, that the
        // click should show.
        const auto* item = static_cast<QHelpContentModel*>(tree)->contentItemAt(entry);
        verifyPageShows(item->url());
        QCOMPARE(contents->currentIndex(), entry);
        ++entryCount;
    }
    // At least six entries, so a walk over a nearly empty tree cannot pass.
    QVERIFY(entryCount >= 6);

    // Every keyword of the index opens a page, at its anchor when it names one.
    for (int row = 0; row < index->model()->rowCount(); ++row) {
        const QModelIndex keyword = index->model()->index(row, 0);
        index->setCurrentIndex(keyword);
        index->activateCurrentItem();
        auto* page = part<QTextBrowser>("helpPage");
        QVERIFY2(page->source().scheme() == QLatin1String("qthelp"),
                 qPrintable(keyword.data().toString()));
        verifyPageShows(page->source());
    }
}

void TestHelp::indexNarrowsAsThePlayerTypes() {
    QtHelpService service({kHelpFile});
    service.help(HelpCommand::DisplayIndex, {});
    auto* index = part<QHelpIndexWidget>("helpIndex");
    auto* filter = part<QLineEdit>("helpIndexFilter");
    QTRY_VERIFY(index->model()->rowCount() > 0);
    QVERIFY(filter->hasFocus() || !QApplication::focusWidget()); // offscreen may not activate

    // Typing "full h" narrows the index and makes "full house" current. Return then opens it at
    // Welcome.htm#fullhouse.
    QTest::keyClicks(filter, QStringLiteral("full h"));
    QCOMPARE(index->currentIndex().data().toString(), QStringLiteral("full house"));
    QTest::keyClick(filter, Qt::Key_Return);
    const QUrl shown = part<QTextBrowser>("helpPage")->source();
    QCOMPARE(shown.fileName(), QStringLiteral("Welcome.htm"));
    QCOMPARE(shown.fragment(), QStringLiteral("fullhouse"));

    // Asking for the index again starts from an empty keyword.
    service.help(HelpCommand::DisplayIndex, {});
    QCOMPARE(filter->text(), QString());
    // More than 50 rows again shows the earlier filter was dropped along with the text.
    QTRY_VERIFY(index->model()->rowCount() > 50);
}

void TestHelp::contentsAndIndexNameEveryWindowAndKey_data() {
    QTest::addColumn<bool>("inContents"); // else in the index
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("place"); // page#anchor

    // Each row names a contents title or an index keyword, and the page and anchor that entry must
    // lead to.
    QTest::newRow("contents: statistics window") << true << "The statistics window"
                                                 << "Statistics.htm#window";
    QTest::newRow("contents: high-score window") << true << "The high-score window"
                                                 << "High_Scores.htm#window";
    QTest::newRow("contents: switching Tips") << true << "Switching Tips on and off"
                                              << "Tips.htm#onoff";
    QTest::newRow("contents: what Tips does") << true << "What the hint does, and what it does not"
                                              << "Tips.htm#what";
    QTest::newRow("index: Advisor key") << false << "Ctrl+A"
                                        << "Welcome.htm#keys";
    QTest::newRow("index: hand analysis key") << false << "F6"
                                              << "Welcome.htm#keys";
    QTest::newRow("index: hold keys") << false << "1 to 5 (hold keys)"
                                      << "Welcome.htm#keys";
    QTest::newRow("contents: next hand") << true << "The next hand's return"
                                         << "Strategy.htm#nexthand";
    QTest::newRow("contents: review") << true << "The review of the game"
                                      << "Strategy.htm#review";
    QTest::newRow("index: deck key") << false << "F7"
                                     << "Welcome.htm#keys";
    QTest::newRow("index: review key") << false << "F8"
                                       << "Welcome.htm#keys";
}

void TestHelp::contentsAndIndexNameEveryWindowAndKey() {
    QFETCH(bool, inContents);
    QFETCH(QString, entry);
    QFETCH(QString, place);

    QtHelpService service({kHelpFile});
    service.help(HelpCommand::DisplayContents, kWelcomeTopic);
    QUrl url;
    if (inContents) {
        auto* contents = part<QHelpContentWidget>("helpContents");
        QTRY_VERIFY(contents->model()->rowCount() > 0);
        const QModelIndexList found =
            contents->model()->match(contents->model()->index(0, 0), Qt::DisplayRole, entry, 1,
                                     Qt::MatchExactly | Qt::MatchRecursive | Qt::MatchWrap);
        QVERIFY2(!found.isEmpty(), qPrintable(entry));
        // For contents, the URL is read from the entry itself. For the index, the keyword is
        // activated and the page view's source is read.
        url = static_cast<QHelpContentModel*>(contents->model())->contentItemAt(found[0])->url();
    } else {
        auto* index = part<QHelpIndexWidget>("helpIndex");
        QTRY_VERIFY(index->model()->rowCount() > 0);
        const QModelIndexList found = index->model()->match(
            index->model()->index(0, 0), Qt::DisplayRole, entry, 1, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(entry));
        index->setCurrentIndex(found[0]);
        index->activateCurrentItem();
        url = part<QTextBrowser>("helpPage")->source();
    }
    // Only the file name and fragment are compared, so the namespace and folder in the qthelp URL
    // do not matter.
    QCOMPARE(url.fileName() + "#" + url.fragment(), place);
}

void TestHelp::helpAskedForFromAModalWindowTakesClicks_data() {
    QTest::addColumn<bool>("openBeforeTheModalWindow");
    QTest::newRow("help first opened from the modal window") << false;
    QTest::newRow("help already open when the modal window opens") << true;
}

void TestHelp::helpAskedForFromAModalWindowTakesClicks() {
    QFETCH(bool, openBeforeTheModalWindow);
    QtHelpService service({kHelpFile});
    // The help is opened first in one row, so the window exists before the modal dialog appears.
    // In the other row, the modal dialog's request creates it.
    if (openBeforeTheModalWindow)
        service.help(HelpCommand::DisplayContents, kWelcomeTopic);

    // The statistics window: modal, and its F1 asks for its topic.
    QDialog statistics;
    statistics.setWindowModality(Qt::ApplicationModal);
    statistics.show();
    QVERIFY(QTest::qWaitForWindowExposed(&statistics));
    // While an application-modal dialog is open, other windows normally take no input, and this
    // call must still give a help window that does.
    service.help(HelpCommand::DisplayTopic, kStatisticsTopic);
    QWidget* window = helpWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    // A click that goes through the window system, where a blocked window loses it.
    auto* tabs = part<QTabWidget>("helpTabs");
    QCOMPARE(currentTab(), QStringLiteral("Contents"));
    // The Index tab's centre is mapped from the tab bar into window coordinates, because the click
    // is sent to the window handle.
    const QPoint onIndexTab = tabs->tabBar()->mapTo(window, tabs->tabBar()->tabRect(1).center());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, onIndexTab);
    // Reaching the Index tab shows the click got through even with the modal dialog open.
    QCOMPARE(currentTab(), QStringLiteral("Index"));
}

void TestHelp::helpIsFoundBesideTheProgramOrInstalled_data() {
    QTest::addColumn<QString>("programFolder"); // inside the game's folder
    QTest::addColumn<QString>("helpFolder");
    QTest::newRow("build folder") << "ui"
                                  << "ui/Help";
    // The installed layout puts the program in the binary folder and the help under the data
    // folder, both inside one temporary root.
    QTest::newRow("installed") << ORVANDEL_INSTALL_BINDIR
                               << ORVANDEL_INSTALL_DATADIR "/orvandel-poker/Help";
}

void TestHelp::helpIsFoundBesideTheProgramOrInstalled() {
    QFETCH(QString, programFolder);
    QFETCH(QString, helpFolder);
    QTemporaryDir game;
    // A temporary tree holds only the program folder and the copied help file. The service can
    // therefore find the help only through its candidates for that program folder.
    QVERIFY(QDir(game.path()).mkpath(programFolder));
    QVERIFY(QDir(game.path()).mkpath(helpFolder));
    QVERIFY(QFile::copy(kHelpFile, game.filePath(helpFolder + "/Orvandel Poker Help.qch")));

    // The candidate list is derived from the program folder alone, and the first usable file must
    // open.
    QtHelpService service(QtHelpService::helpFileCandidates(game.filePath(programFolder)));
    service.help(HelpCommand::DisplayTopic, kHighScoresTopic);
    QVERIFY(helpWindow());
    QCOMPARE(part<QTextBrowser>("helpPage")->documentTitle(), QStringLiteral("High Scores"));
}

void TestHelp::withoutAHelpFileNothingHappens_data() {
    QTest::addColumn<QString>("content"); // of the file offered as help; empty: no file at all
    QTest::newRow("no help file") << QString();
    QTest::newRow("a file that is no help file") << QStringLiteral("not a compiled help file");
}

void TestHelp::withoutAHelpFileNothingHappens() {
    QFETCH(QString, content);
    QTemporaryDir folder;
    const QString file = folder.filePath(kHelpFileName);
    // An empty content value means no file is written, so the service finds nothing at that path.
    if (!content.isEmpty())
        orvandel::test::writeFile(file, content.toUtf8());

    // Any warning fails the test, so a missing or unreadable help file must be passed over
    // quietly.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    QtHelpService service(QtHelpService::helpFileCandidates(folder.path()));
    service.help(HelpCommand::DisplayTopic, kStatisticsTopic);
    service.help(HelpCommand::DisplayContents, kWelcomeTopic);
    service.help(HelpCommand::DisplayIndex, {});
    // Nothing may appear at all, whether a help window or a message box.
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    QVERIFY(!helpWindow());
}

void TestHelp::contentsFollowTheTopic_data() {
    QTest::addColumn<int>("before"); // -1: help not open yet, else the command that opened it
    QTest::newRow("help first opened from the high-score window") << -1;
    QTest::newRow("help open at the contents of another page")
        << static_cast<int>(HelpCommand::DisplayContents);
    QTest::newRow("help open at its index") << static_cast<int>(HelpCommand::DisplayIndex);
}

void TestHelp::contentsFollowTheTopic() {
    QFETCH(int, before);
    QtHelpService service({kHelpFile});
    // Rows store the command's integer value and are cast back here. Only -1 skips opening the
    // help beforehand.
    if (before >= 0) {
        service.help(static_cast<HelpCommand>(before), kWelcomeTopic);
        // Waits until the contents are built, so the topic change below happens on a filled tree.
        QTRY_VERIFY(part<QHelpContentWidget>("helpContents")->model()->rowCount() > 0);
    }

    // The high-score window is modal, and its F1 asks for its topic.
    QDialog highScores;
    highScores.setWindowModality(Qt::ApplicationModal);
    highScores.show();
    QVERIFY(QTest::qWaitForWindowExposed(&highScores));
    // The topic is asked for while an application-modal dialog is open, as it would be from the
    // high-score window.
    service.help(HelpCommand::DisplayTopic, kHighScoresTopic);

    auto* contents = part<QHelpContentWidget>("helpContents");
    QCOMPARE(currentTab(), QStringLiteral("Contents"));
    // Whatever the help showed before, the requested page's entry must become current and selected
    // in the contents.
    QTRY_COMPARE(contents->currentIndex().data().toString(), QStringLiteral("High Scores"));
    QVERIFY(contents->selectionModel()->isSelected(contents->currentIndex()));
}

void TestHelp::narrowWindowKeepsTheTopicReadable() {
    QtHelpService service({kHelpFile});
    service.help(HelpCommand::DisplayContents, kHighScoresTopic);
    QWidget* window = helpWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The panes settle once the contents are there.
    QTRY_VERIFY(part<QHelpContentWidget>("helpContents")->model()->rowCount() > 0);
    // Pending resize and layout events are handled before any width is read.
    QApplication::processEvents();
    auto* tabs = part<QTabWidget>("helpTabs");
    auto* page = part<QTextBrowser>("helpPage");
    const int contentsWidth = tabs->width();
    const int pageWidth = page->width();
    // A readable line: some thirty characters of the page's text.
    const int readable = 30 * page->fontMetrics().averageCharWidth();

    // A little narrower: the contents give up the width.
    window->resize(window->width() - 60, window->height());
    QApplication::processEvents();
    // The first 60 pixels come out of the contents pane alone, and the page keeps its width.
    QCOMPARE(page->width(), pageWidth);
    QCOMPARE(tabs->width(), contentsWidth - 60);

    // As narrow as it goes: the page stays readable.
    window->resize(200, window->height());
    QApplication::processEvents();
    QVERIFY2(page->width() >= readable, qPrintable(QString::number(page->width())));
    // At the smallest width, the contents pane has shrunk further than in the first step.
    QVERIFY2(tabs->width() < contentsWidth - 60, qPrintable(QString::number(tabs->width())));
}

// Run on a small screen too (CTest: a 2560 x 1440 screen at a scale factor of 2, where the help
// opens on 1280 x 720).
void TestHelp::windowOpensWithinTheScreen() {
    QtHelpService service({kHelpFile});
    service.help(HelpCommand::DisplayContents, kWelcomeTopic);
    QWidget* window = helpWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The available geometry leaves out the desktop's panels, so the frame must fit the space that
    // windows can use.
    const QRect screen = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                                                    .arg(frame.x())
                                                    .arg(frame.y())
                                                    .arg(frame.width())
                                                    .arg(frame.height())
                                                    .arg(screen.width())
                                                    .arg(screen.height())));
    // Room on the screen for a title bar of the desktop's, which the frame here leaves out.
    QVERIFY2(screen.height() - frame.height() >= 30, qPrintable(QString::number(frame.height())));
}

void TestHelp::contentsEntriesShowWhole() {
    QtHelpService service({kHelpFile});
    service.help(HelpCommand::DisplayContents, kWelcomeTopic);
    QVERIFY(QTest::qWaitForWindowExposed(helpWindow()));
    auto* contents = part<QHelpContentWidget>("helpContents");
    QTRY_VERIFY(contents->model()->rowCount() > 0);
    QApplication::processEvents();

    QAbstractItemModel* tree = contents->model();
    QList<QModelIndex> entries;
    for (int row = 0; row < tree->rowCount(); ++row)
        entries += tree->index(row, 0);
    // Text width is measured with the pane's own font, the one its entries are drawn in.
    const QFontMetrics metrics(contents->font());
    const int viewport = contents->viewport()->width();
    int count = 0;
    while (!entries.isEmpty()) {
        const QModelIndex entry = entries.takeFirst();
        for (int row = 0; row < tree->rowCount(entry); ++row)
            entries += tree->index(row, 0, entry);
        // Every entry with children must be expanded, so the whole tree is visible without
        // clicking.
        QVERIFY(contents->isExpanded(entry) || tree->rowCount(entry) == 0);
        const QString text = entry.data().toString();
        const QRect item = contents->visualRect(entry);
        // The text and a few pixels of the item's margins, within the item and the pane.
        const int needed = metrics.horizontalAdvance(text) + 6;
        // Each entry must be wide enough for its text and end before the pane's right edge, so no
        // title is cut off.
        QVERIFY2(item.width() >= needed && item.right() < viewport,
                 qPrintable(QStringLiteral("%1: %2 of %3 from %4 in %5")
                                .arg(text)
                                .arg(item.width())
                                .arg(needed)
                                .arg(item.left())
                                .arg(viewport)));
        ++count;
    }
    // At least thirty entries, so an empty or cut-down tree cannot pass.
    QVERIFY(count >= 30);
}

void TestHelp::plotFitsThePage_data() {
    QTest::addColumn<int>("narrower"); // than the window opens
    QTest::newRow("as the window opens") << 0;
    QTest::newRow("narrowed") << 300;
}

void TestHelp::plotFitsThePage() {
    QFETCH(int, narrower);
    QtHelpService service({kHelpFile});
    // Opening at the anchor of the plot's section brings the page that holds the image.
    service.help(HelpCommand::DisplayContents, QStringLiteral("Strategy.htm#deckplay"));
    QWidget* window = helpWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    if (narrower > 0) {
        window->resize(window->width() - narrower, window->height());
        QApplication::processEvents();
    }
    auto* page = part<QTextBrowser>("helpPage");
    // Events are processed again so the page lays out at its final width before the image is
    // measured.
    QApplication::processEvents();

    // The source image gives the plot's own size to compare the shown size with.
    const QImage plot(QStringLiteral(ORVANDEL_HELP_SOURCE_DIR "/") + kPlot);
    QVERIFY(!plot.isNull());
    const QRect shown = imageRect(*page, kPlot);
    QVERIFY(shown.isValid());
    // The room is the viewport width less the document margin on each side, rounded up. For
    // example, a viewport of 800 with margin 4 gives 792, so a plot 1000 wide must show at 792 and
    // one 600 wide at 600.
    const int room = page->viewport()->width() - 2 * qCeil(page->document()->documentMargin());
    const QString where = QStringLiteral("%1 x %2 at %3 in %4")
                              .arg(shown.width())
                              .arg(shown.height())
                              .arg(shown.x())
                              .arg(page->viewport()->width());
    // The whole width of the page, up to the plot's own size, in sight without scrolling sideways.
    QVERIFY2(qAbs(shown.width() - qMin(room, plot.width())) <= 1, qPrintable(where));
    // The plot must lie wholly inside the viewport horizontally.
    QVERIFY2(shown.x() >= 0 && shown.right() < page->viewport()->width(), qPrintable(where));
    // Its own shape, not squeezed.
    QVERIFY2(qAbs(shown.height() - shown.width() * plot.height() / plot.width()) <= 2,
             qPrintable(where));
}

void TestHelp::plotSaysWhatItShows() {
    QtHelpService service({kHelpFile});
    service.help(HelpCommand::DisplayTopic, QStringLiteral("Strategy.htm"));
    // The alt text comes from the image format of the fragment that names the plot. If there is no
    // such fragment, alt stays empty and every phrase check fails.
    QTextDocument& document = *part<QTextBrowser>("helpPage")->document();
    QString alt;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (const QTextCharFormat format = it.fragment().charFormat();
                format.isImageFormat() && format.toImageFormat().name() == kPlot)
                alt = format.stringProperty(QTextFormat::ImageAltText);
    // Each listed phrase must appear in the alt text, so a reader who cannot see the image gets
    // its content.
    for (const char* words : {"return of the next hand", "cards left", "20,000 hands", "log scale",
                              "red", "blue", "120.08 %", "103.91 %"})
        QVERIFY2(alt.contains(QLatin1String(words)), words);
}

void TestHelp::webLinkWithoutABrowserGivesTheAddress_data() {
    QTest::addColumn<bool>("browserOpens");
    QTest::newRow("a browser opens the address") << true;
    QTest::newRow("no browser") << false;
}

void TestHelp::webLinkWithoutABrowserGivesTheAddress() {
    QFETCH(bool, browserOpens);
    orvandel::test::RecordingMessages messages;
    QList<QUrl> asked;
    // The lambda records each address it is asked to open and reports whether a browser opened it.
    QtWebLink web(messages, [&](const QUrl& address) {
        asked << address;
        return browserOpens;
    });

    web.HyperJump(kMakerWebAddress);

    // The address is passed to the browser function exactly once, unchanged.
    QCOMPARE(asked, QList<QUrl>{QUrl(kMakerWebAddress)});
    // A message appears only when the browser fails. It must say the address could not be opened
    // and give the address so the player can use it.
    QCOMPARE(messages.shown.size(), std::size_t(browserOpens ? 0 : 1));
    if (!browserOpens) {
        const QString told = QString::fromStdString(messages.shown.front());
        QVERIFY2(told.contains(QLatin1String("could not be opened")), qPrintable(told));
        QVERIFY2(told.contains(kMakerWebAddress), qPrintable(told));
    }
}

// QTEST_MAIN creates the application object that the help window's widgets need.
QTEST_MAIN(TestHelp)
#include "tst_help.moc"
