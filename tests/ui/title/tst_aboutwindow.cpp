#include "tests/support/ServiceFakes.h"
#include "tests/support/TestFakes.h"
#include "ui/title/AboutWindow.h"
#include "ui/title/QtAboutService.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QtTest>
#include <functional>

using orvandel::AboutWindow;
using orvandel::QtAboutService;
using orvandel::test::FixedClock;
using orvandel::test::RecordingMessages;

namespace {

// What a test saw of one showing of the About window.
struct Seen {
    QString caption;
    QString copyright;
    QWidget* owner = nullptr;
};

// Opens About through the service and, once the modal window is up, records it and presses `key`.
// If the key leaves the window open, it is closed anyway after a while so the test cannot hang,
// and `closedByKey` comes back false.
Seen showAndPress(QtAboutService& service, QWidget* owner, Qt::Key key, bool& closedByKey) {
    Seen seen;
    bool pressed = false;
    bool forced = false;
    int pollsSincePress = 0;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* window = qobject_cast<AboutWindow*>(QApplication::activeModalWidget());
        if (!window)
            return;
        if (!pressed) {
            seen.caption = window->windowTitle();
            seen.copyright = window->findChild<QLabel*>(QStringLiteral("lblCopyright"))->text();
            seen.owner = window->parentWidget();
            QTest::keyClick(window, key);
            pressed = true;
        } else if (++pollsSincePress > 20) {
            forced = true;
            window->reject();
        }
    });
    poll.start();
    service.showAbout(owner);
    closedByKey = pressed && !forced;
    return seen;
}

// The About service on fakes in mid-2025, and a shown window to own the About window.
struct ServiceFixture {
    RecordingMessages messages;
    FixedClock clock{QDate(2025, 6, 30)};
    QtAboutService service{messages, clock};
    QWidget owner;
    ServiceFixture() { owner.show(); }
};

} // namespace

class TestAboutWindow : public QObject {
    Q_OBJECT

private slots:
    void loadTexts_data();
    void loadTexts();
    void eachShowingIsFresh();
    void keysClose_data();
    void keysClose();
};

void TestAboutWindow::loadTexts_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("copyright");

    QTest::newRow("2025") << QDate(2025, 6, 30)
                          << QStringLiteral("Copyright \u00a9 2000 - 2025 Orvandel Software");
    QTest::newRow("2001 keeps the stored notice")
        << QDate(2001, 7, 1) << QStringLiteral("Copyright \u00a9 2001 Orvandel Software");
    QTest::newRow("2000") << QDate(2000, 12, 31)
                          << QStringLiteral("Copyright \u00a9 2000 - 2000 Orvandel Software");
    QTest::newRow("2002") << QDate(2002, 1, 1)
                          << QStringLiteral("Copyright \u00a9 2000 - 2002 Orvandel Software");
}

void TestAboutWindow::loadTexts() {
    QFETCH(QDate, today);
    QFETCH(QString, copyright);

    RecordingMessages messages;
    FixedClock clock(today);
    AboutWindow window({messages, clock}, nullptr);

    QCOMPARE(window.windowTitle(), QStringLiteral("About Orvandel Poker 2.0"));
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblTitle"))->text(),
             QStringLiteral("Orvandel Poker"));
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblVersion"))->text(),
             QStringLiteral("Version 2.0"));
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblCopyright"))->text(), copyright);
    QVERIFY(!window.findChild<QLabel*>(QStringLiteral("picIcon"))->pixmap().isNull());
    QVERIFY(messages.shown.empty());
}

// Two showings a year apart, the second in 2001: a window kept from the first showing would still
// show the range it built then.
void TestAboutWindow::eachShowingIsFresh() {
    ServiceFixture f;

    bool closed = false;
    const Seen first = showAndPress(f.service, &f.owner, Qt::Key_Escape, closed);
    QVERIFY(closed);
    f.clock.date = QDate(2001, 3, 15);
    const Seen second = showAndPress(f.service, &f.owner, Qt::Key_Escape, closed);
    QVERIFY(closed);

    QCOMPARE(first.caption, QStringLiteral("About Orvandel Poker 2.0"));
    QCOMPARE(first.copyright, QStringLiteral("Copyright \u00a9 2000 - 2025 Orvandel Software"));
    QCOMPARE(second.caption, QStringLiteral("About Orvandel Poker 2.0"));
    QCOMPARE(second.copyright, QStringLiteral("Copyright \u00a9 2001 Orvandel Software"));
    QCOMPARE(first.owner, &f.owner);
    QCOMPARE(second.owner, &f.owner);
    QVERIFY(f.owner.findChildren<AboutWindow*>().isEmpty());
}

void TestAboutWindow::keysClose_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Esc") << Qt::Key_Escape;
    QTest::newRow("Enter") << Qt::Key_Return;
}

void TestAboutWindow::keysClose() {
    QFETCH(Qt::Key, key);
    ServiceFixture f;

    bool closed = false;
    showAndPress(f.service, &f.owner, key, closed);
    QVERIFY(closed);
}

QTEST_MAIN(TestAboutWindow)
#include "tst_aboutwindow.moc"
