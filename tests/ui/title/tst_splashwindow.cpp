/*
 * Checks the splash window against fake message and clock services. It checks the texts and
 * picture it fills in for a given date. It also checks that its timer runs the load callback
 * exactly once while the splash is visible, and that the splash object is destroyed afterwards.
 */
#include "tests/support/ServiceFakes.h"
#include "tests/support/TestFakes.h"
#include "ui/title/SplashWindow.h"

#include <QLabel>
#include <QPointer>
#include <QtTest>

using orvandel::SplashWindow;
using orvandel::test::FixedClock;
using orvandel::test::RecordingMessages;

class TestSplashWindow : public QObject {
    Q_OBJECT

private slots:
    void loadTexts_data();
    void loadTexts();
    void timerLoadsMainWindowOnce();
};

void TestSplashWindow::loadTexts_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("copyright");

    QTest::newRow("2025") << QDate(2025, 6, 30)
                          << QStringLiteral("Copyright \u00a9 2001 - 2025 Orvandel Software");
    QTest::newRow("first year 2001")
        << QDate(2001, 1, 1) << QStringLiteral("Copyright \u00a9 2001 - 2001 Orvandel Software");
    QTest::newRow("last day of 2030")
        << QDate(2030, 12, 31) << QStringLiteral("Copyright \u00a9 2001 - 2030 Orvandel Software");
}

void TestSplashWindow::loadTexts() {
    QFETCH(QDate, today);
    QFETCH(QString, copyright);

    RecordingMessages messages;
    FixedClock clock(today);
    // The load callback does nothing here, so only the texts filled in at construction are
    // checked, along with the absence of any shown message.
    QPointer<SplashWindow> splash = new SplashWindow({messages, clock}, [] {});

    QCOMPARE(splash->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(),
             QStringLiteral("Version 2.0"));
    QCOMPARE(splash->findChild<QLabel*>(QStringLiteral("lblCopyright"))->text(), copyright);
    QVERIFY(!splash->findChild<QLabel*>(QStringLiteral("imgAceSpades"))->pixmap().isNull());
    QVERIFY(messages.shown.empty());
    delete splash;
}

// The timer creates the main window while the splash is still up, then closes the splash, and
// never fires again.
void TestSplashWindow::timerLoadsMainWindowOnce() {
    RecordingMessages messages;
    FixedClock clock(QDate(2025, 6, 30));
    int loads = 0;
    bool splashVisibleDuringLoad = false;
    // Declared before it is assigned so the callback can capture it by reference and read it when
    // it runs; the QPointer turns null once the splash object is destroyed.
    QPointer<SplashWindow> splash;
    splash = new SplashWindow(
        {messages, clock},
        [&] {
            ++loads;
            splashVisibleDuringLoad = splash && splash->isVisible();
        },
        50);
    splash->show();
    QCOMPARE(loads, 0);

    QTRY_COMPARE(loads, 1);
    QVERIFY(splashVisibleDuringLoad);
    // Passes only after the splash object has been destroyed following the load.
    QTRY_VERIFY(splash.isNull());

    QTest::qWait(300); // six more intervals
    QCOMPARE(loads, 1);
}

QTEST_MAIN(TestSplashWindow)
#include "tst_splashwindow.moc"
