// The orvandel-deckplay program's answers to arguments it cannot use (a message on standard error
// and exit code 2, before any hand is played) and to a plot it cannot write.
#include "tests/support/ToolRun.h"

#include <QtTest>

class DeckPlayToolTest : public QObject {
    Q_OBJECT

private slots:
    void badArguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error"); // expected in standard error

        QTest::newRow("fewer hands than batches")
            << QStringList{"--hands", "39"} << "--hands needs a whole number from 40";
        QTest::newRow("more hands than memory holds")
            << QStringList{"--hands", "1000000000000"} << "--hands needs a whole number from 40";
        QTest::newRow("hands beyond a 64-bit number")
            << QStringList{"--hands", "99999999999999999999"}
            << "--hands needs a whole number from 40";
        QTest::newRow("seed beyond a 64-bit number")
            << QStringList{"--seed", "99999999999999999999"} << "--seed needs a whole number";
        QTest::newRow("negative seed")
            << QStringList{"--seed", "-1"} << "--seed needs a whole number";
        QTest::newRow("option without its value")
            << QStringList{"--hands"} << "unknown or incomplete option \"--hands\"";
    }
    void badArguments() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);

        const auto run =
            orvandel::test::runTool(QStringLiteral(ORVANDEL_DECKPLAY_TOOL), arguments, 30'000);
        QVERIFY(run.endedNormally);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(error), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
    }

    // The figures are printed, but the run fails and does not claim the plot.
    void unwritablePlot() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString plot = folder.filePath(QStringLiteral("missing/plot.png"));
        const auto run = orvandel::test::runTool(
            QStringLiteral(ORVANDEL_DECKPLAY_TOOL),
            {QStringLiteral("--hands"), QStringLiteral("40"), QStringLiteral("--plot"), plot},
            120'000);
        QVERIFY(run.endedNormally);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral("could not write the plot to ") + plot),
                 qPrintable(run.err));
        QVERIFY2(run.out.contains(QStringLiteral("Long-run return")), qPrintable(run.out));
        QVERIFY2(!run.out.contains(QStringLiteral("Plot:")), qPrintable(run.out));
    }
};

QTEST_GUILESS_MAIN(DeckPlayToolTest)
#include "tst_deckplaytool.moc"
