#include "tests/support/FileBytes.h"
#include "ui/help/QtHelpService.h"
#include "ui/services/WindowServices.h"

#include <QApplication>
#include <QDialog>
#include <QHelpContentWidget>
#include <QHelpIndexWidget>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QWindow>
#include <QtTest>

using namespace orvandel;

namespace {

const QString kHelpFile = QStringLiteral(ORVANDEL_HELP_FILE);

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

template <class T> T* part(const char* name) {
    QWidget* window = helpWindow();
    return window ? window->findChild<T*>(QLatin1String(name)) : nullptr;
}

QString currentTab() {
    auto* tabs = part<QTabWidget>("helpTabs");
    return tabs->tabText(tabs->currentIndex()).remove(QLatin1Char('&'));
}

// The anchor names a page defines, the targets of "page.htm#anchor" links.
QStringList anchorsOf(const QTextDocument& document) {
    QStringList names;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        names += block.charFormat().anchorNames();
        for (auto it = block.begin(); !it.atEnd(); ++it)
            names += it.fragment().charFormat().anchorNames();
    }
    return names;
}

// The page shows `url`, and its anchor exists when it names one.
void verifyPageShows(const QUrl& url) {
    auto* page = part<QTextBrowser>("helpPage");
    QCOMPARE(page->source(), url);
    QVERIFY2(!page->documentTitle().isEmpty(), qPrintable(url.toString()));
    if (url.hasFragment())
        QVERIFY2(anchorsOf(*page->document()).contains(url.fragment()), qPrintable(url.toString()));
}

} // namespace

class TestHelp : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(QFileInfo::exists(kHelpFile), qPrintable(kHelpFile)); }
    void cleanup() { QVERIFY(!helpWindow()); } // each service takes its window with it

    void commandOpensItsPage_data();
    void commandOpensItsPage();
    void oneWindowAnswersEveryCall();
    void everyEntryOfContentsAndIndexLeadsToItsPlace();
    void indexNarrowsAsThePlayerTypes();
    void helpAskedForFromAModalWindowTakesClicks_data();
    void helpAskedForFromAModalWindowTakesClicks();
    void helpIsFoundBesideTheProgramOrInstalled_data();
    void helpIsFoundBesideTheProgramOrInstalled();
    void withoutAHelpFileNothingHappens_data();
    void withoutAHelpFileNothingHappens();
};

void TestHelp::commandOpensItsPage_data() {
    QTest::addColumn<HelpCommand>("command");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("page");  // the file the page view shows
    QTest::addColumn<QString>("title"); // the page's title
    QTest::addColumn<QString>("text");  // words of the page
    QTest::addColumn<QString>("tab");   // the tab on the left, when the command chooses one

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

    QtHelpService service({kHelpFile});
    service.help(command, topic);

    QWidget* window = helpWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(window->isWindow());
    QVERIFY(!window->isModal());
    QCOMPARE(window->windowTitle(), QStringLiteral("Orvandel Poker Help"));
    auto* view = part<QTextBrowser>("helpPage");
    QCOMPARE(view->source().fileName(), page);
    QCOMPARE(view->documentTitle(), title);
    QVERIFY2(view->toPlainText().contains(text), qPrintable(text));
    if (!tab.isEmpty())
        QCOMPARE(currentTab(), tab);

    if (command == HelpCommand::DisplayContents) {
        // The tree, built in the background, marks the page shown.
        auto* contents = part<QHelpContentWidget>("helpContents");
        QTRY_COMPARE(contents->currentIndex().data().toString(), title);
    }
    if (command == HelpCommand::DisplayIndex) {
        // An empty keyword: the whole index, from its first keyword.
        auto* index = part<QHelpIndexWidget>("helpIndex");
        QCOMPARE(part<QLineEdit>("helpIndexFilter")->text(), QString());
        QTRY_VERIFY(index->model()->rowCount() > 50);
        QVERIFY(!index->model()
                     ->match(index->model()->index(0, 0), Qt::DisplayRole, "royal flush", 1,
                             Qt::MatchExactly)
                     .isEmpty());
    }
}

void TestHelp::oneWindowAnswersEveryCall() {
    QtHelpService service({kHelpFile});
    service.help(HelpCommand::DisplayIndex, {});
    QCOMPARE(currentTab(), QStringLiteral("Index"));
    service.help(HelpCommand::DisplayTopic, kStatisticsTopic);
    QCOMPARE(currentTab(), QStringLiteral("Index")); // a topic leaves the tabs as they are
    QCOMPARE(part<QTextBrowser>("helpPage")->documentTitle(), QStringLiteral("Statistics"));

    helpWindow()->close(); // the player closes the help; the next call brings it back
    QVERIFY(!helpWindow()->isVisible());
    service.help(HelpCommand::DisplayContents, kWelcomeTopic);
    QVERIFY(helpWindow()->isVisible());
    QCOMPARE(currentTab(), QStringLiteral("Contents"));
    QCOMPARE(part<QTextBrowser>("helpPage")->documentTitle(),
             QStringLiteral("Welcome to Orvandel Poker"));
}

void TestHelp::everyEntryOfContentsAndIndexLeadsToItsPlace() {
    QtHelpService service({kHelpFile});
    service.help(HelpCommand::DisplayContents, kWelcomeTopic);
    auto* contents = part<QHelpContentWidget>("helpContents");
    auto* index = part<QHelpIndexWidget>("helpIndex");
    QTRY_VERIFY(contents->model()->rowCount() > 0);
    QTRY_VERIFY(index->model()->rowCount() > 0);

    // Clicking an entry of the contents shows its page, scrolled to its anchor.
    QAbstractItemModel* tree = contents->model();
    QList<QModelIndex> entries{tree->index(0, 0)};
    for (int row = 1; row < tree->rowCount(); ++row)
        entries += tree->index(row, 0);
    int entryCount = 0;
    while (!entries.isEmpty()) {
        const QModelIndex entry = entries.takeFirst();
        for (int row = 0; row < tree->rowCount(entry); ++row)
            entries += tree->index(row, 0, entry);
        contents->scrollTo(entry);
        QTest::mouseClick(contents->viewport(), Qt::LeftButton, {},
                          contents->visualRect(entry).center());
        const auto* item = static_cast<QHelpContentModel*>(tree)->contentItemAt(entry);
        verifyPageShows(item->url());
        QCOMPARE(contents->currentIndex(), entry);
        ++entryCount;
    }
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

    QTest::keyClicks(filter, QStringLiteral("full h"));
    QCOMPARE(index->currentIndex().data().toString(), QStringLiteral("full house"));
    QTest::keyClick(filter, Qt::Key_Return);
    const QUrl shown = part<QTextBrowser>("helpPage")->source();
    QCOMPARE(shown.fileName(), QStringLiteral("Welcome.htm"));
    QCOMPARE(shown.fragment(), QStringLiteral("fullhouse"));

    // Asking for the index again starts from an empty keyword.
    service.help(HelpCommand::DisplayIndex, {});
    QCOMPARE(filter->text(), QString());
    QTRY_VERIFY(index->model()->rowCount() > 50);
}

void TestHelp::helpAskedForFromAModalWindowTakesClicks_data() {
    QTest::addColumn<bool>("openBeforeTheModalWindow");
    QTest::newRow("help first opened from the modal window") << false;
    QTest::newRow("help already open when the modal window opens") << true;
}

void TestHelp::helpAskedForFromAModalWindowTakesClicks() {
    QFETCH(bool, openBeforeTheModalWindow);
    QtHelpService service({kHelpFile});
    if (openBeforeTheModalWindow)
        service.help(HelpCommand::DisplayContents, kWelcomeTopic);

    // The statistics window: modal, and its F1 asks for its topic.
    QDialog statistics;
    statistics.setWindowModality(Qt::ApplicationModal);
    statistics.show();
    QVERIFY(QTest::qWaitForWindowExposed(&statistics));
    service.help(HelpCommand::DisplayTopic, kStatisticsTopic);
    QWidget* window = helpWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    // A click that goes through the window system, where a blocked window loses it.
    auto* tabs = part<QTabWidget>("helpTabs");
    QCOMPARE(currentTab(), QStringLiteral("Contents"));
    const QPoint onIndexTab = tabs->tabBar()->mapTo(window, tabs->tabBar()->tabRect(1).center());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, onIndexTab);
    QCOMPARE(currentTab(), QStringLiteral("Index"));
}

void TestHelp::helpIsFoundBesideTheProgramOrInstalled_data() {
    QTest::addColumn<QString>("programFolder"); // inside the game's folder
    QTest::addColumn<QString>("helpFolder");
    QTest::newRow("build folder") << "ui"
                                  << "ui/Help";
    QTest::newRow("installed") << ORVANDEL_INSTALL_BINDIR
                               << ORVANDEL_INSTALL_DATADIR "/orvandel-poker/Help";
}

void TestHelp::helpIsFoundBesideTheProgramOrInstalled() {
    QFETCH(QString, programFolder);
    QFETCH(QString, helpFolder);
    QTemporaryDir game;
    QVERIFY(QDir(game.path()).mkpath(programFolder));
    QVERIFY(QDir(game.path()).mkpath(helpFolder));
    QVERIFY(QFile::copy(kHelpFile, game.filePath(helpFolder + "/Orvandel Poker Help.qch")));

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
    if (!content.isEmpty())
        orvandel::test::writeFile(file, content.toUtf8());

    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    QtHelpService service(QtHelpService::helpFileCandidates(folder.path()));
    service.help(HelpCommand::DisplayTopic, kStatisticsTopic);
    service.help(HelpCommand::DisplayContents, kWelcomeTopic);
    service.help(HelpCommand::DisplayIndex, {});
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    QVERIFY(!helpWindow());
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
