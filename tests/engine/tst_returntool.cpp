// The orvandel-return program, run as a user would run it.
#include <QProcess>
#include <QtTest>

class ReturnToolTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the arguments, the exit code, a text that standard output must contain and a
    // text that standard error must contain. Rows exiting with 2 cover a wrong count of factors
    // and factors that are not plain numbers. With ten factors or an empty one, the expected error
    // is the usage text rather than a message about a single factor.
    void run_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output"); // expected in standard output
        QTest::addColumn<QString>("error");  // expected in standard error; empty: nothing there

        QTest::newRow("9/6 table with 800 for a royal")
            << QStringList{"1", "2", "3", "4", "6", "9", "25", "50", "800"} << 0
            << "Return: 99.5439 %"
            << "";
        // 96.8070 % is the figure the README and the help state for the game's table.
        QTest::newRow("the game's own table by default")
            << QStringList{} << 0 << "Return: 96.8070 %"
            << "";
        QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage:"
                              << "";
        QTest::newRow("eight factors")
            << QStringList{"1", "2", "3", "4", "6", "9", "25", "50"} << 2 << ""
            << "expected 9 pay factors, got 8";
        QTest::newRow("ten factors")
            << QStringList{"1", "2", "3", "4", "6", "9", "25", "50", "800", "1"} << 2 << ""
            << "Usage:";
        QTest::newRow("not a number")
            << QStringList{"1", "2", "3", "4", "six", "9", "25", "50", "800"} << 2 << ""
            << "\"six\" is not a pay factor";
        QTest::newRow("number with trailing text")
            << QStringList{"1", "2", "3", "4", "6x", "9", "25", "50", "800"} << 2 << ""
            << "\"6x\" is not a pay factor";
        QTest::newRow("negative factor")
            << QStringList{"1", "2", "3", "4", "6", "9", "25", "-50", "800"} << 2 << ""
            << "\"-50\" is not a pay factor";
        QTest::newRow("empty factor")
            << QStringList{"1", "2", "3", "4", "6", "9", "25", "", "800"} << 2 << ""
            << "Usage:";
    }
    // Runs the built program, whose path comes from ORVANDEL_RETURN_TOOL, with the row's
    // arguments, then checks how it ended and what each stream holds.
    void run() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(QString, error);

        QProcess tool;
        tool.start(QStringLiteral(ORVANDEL_RETURN_TOOL), arguments);
        // Waits two minutes at most, so a tool that hangs fails here instead of blocking the whole
        // run.
        QVERIFY(tool.waitForFinished(120'000));
        // A crash ends with CrashExit and fails here, before the exit code is read.
        QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tool.exitCode(), exitCode);
        const QString out = QString::fromUtf8(tool.readAllStandardOutput());
        const QString err = QString::fromUtf8(tool.readAllStandardError());
        // Every text contains the empty string, so an empty expected output puts no demand on
        // standard output.
        QVERIFY2(out.contains(output), qPrintable(out));
        // An empty expected error, unlike an empty output, requires standard error to stay empty.
        if (error.isEmpty())
            QVERIFY2(err.isEmpty(), qPrintable(err));
        else
            QVERIFY2(err.contains(error), qPrintable(err));
        // A failing run must write nothing at all to standard output.
        if (exitCode != 0)
            QVERIFY(out.isEmpty());
    }
};

// Builds a main with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(ReturnToolTest)
#include "tst_returntool.moc"
