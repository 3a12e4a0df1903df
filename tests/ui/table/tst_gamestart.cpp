// The game program started as a user would start it, with or without a desktop session.
#include "tests/support/ToolRun.h"

#include <QtTest>

using orvandel::test::runTool;

namespace {

const QString kNoDisplay =
    QStringLiteral("orvandel-poker: the game needs a desktop session, and there is none here "
                   "(DISPLAY and WAYLAND_DISPLAY are not set)\n");

} // namespace

class GameStartTest : public QObject {
    Q_OBJECT

private slots:
    // Where a display is named the game goes on to Qt; a display that is not there then ends it
    // in Qt's own way, never with the game's message.
    void display_data() {
        QTest::addColumn<QStringList>("variables"); // NAME=value, set on top of a bare environment
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("refused");

        QTest::newRow("no display at all") << QStringList{} << QStringList{} << true;
        QTest::newRow("display variables set but empty")
            << QStringList{"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="} << QStringList{}
            << true;
        QTest::newRow("an X display") << QStringList{"DISPLAY=:7913"} << QStringList{} << false;
        QTest::newRow("a Wayland display")
            << QStringList{"WAYLAND_DISPLAY=orvandel-test-7913"} << QStringList{} << false;
        QTest::newRow("a platform by variable")
            << QStringList{"QT_QPA_PLATFORM=no-such-platform"} << QStringList{} << false;
        QTest::newRow("a platform by argument")
            << QStringList{} << QStringList{"-platform", "no-such-platform"} << false;
    }
    void display() {
        QFETCH(QStringList, variables);
        QFETCH(QStringList, arguments);
        QFETCH(bool, refused);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        for (const QString& variable : variables)
            environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));

        const auto [endedNormally, code, out, err] =
            runTool(QStringLiteral(ORVANDEL_GAME), arguments, 60'000, environment);
        if (refused) {
            QVERIFY(endedNormally);
            QCOMPARE(code, 1);
            QCOMPARE(err, kNoDisplay);
            QVERIFY2(out.isEmpty(), qPrintable(out));
        } else {
            QVERIFY2(!err.contains(QStringLiteral("needs a desktop session")), qPrintable(err));
        }
    }
};

QTEST_GUILESS_MAIN(GameStartTest)
#include "tst_gamestart.moc"
