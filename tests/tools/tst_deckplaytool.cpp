// The orvandel-deckplay program's answers to arguments it cannot use (a message on standard error
// and exit code 2, before any hand is played) and to a plot it cannot write, and its policies
// played side by side.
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
        QTest::newRow("unknown hold")
            << QStringList{"--hold", "best"} << "--hold needs hand or deck";
        QTest::newRow("unknown stake")
            << QStringList{"--stake", "100"} << "--stake needs constant, advice, count or window";
        QTest::newRow("policy without its stake")
            << QStringList{"--compare", "deck:advice", "hand"} << "\"hand\" is not a policy";
        QTest::newRow("one policy to compare") << QStringList{"--compare", "deck:advice"}
                                               << "unknown or incomplete option \"--compare\"";
        QTest::newRow("compare given twice")
            << QStringList{"--compare", "deck:advice", "hand:advice",
                           "--compare", "hand:count",  "hand:window"}
            << "unknown or incomplete option \"--compare\"";
        QTest::newRow("compare and a hold")
            << QStringList{"--compare", "deck:advice", "hand:advice", "--hold", "deck"}
            << "give --compare, or --hold and --stake, not both";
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

    // A policy's figures do not depend on the policy played beside it: every hand's deal and draw
    // come from the seed and the hand's number. Two policies that hold alike keep the same deck.
    // Standard error, not a terminal here, shows no progress.
    void policiesSideBySide() {
        const QString tool = QStringLiteral(ORVANDEL_DECKPLAY_TOOL);
        const QStringList common{"--hands", "40", "--seed", "3"};
        const auto alone =
            orvandel::test::runTool(tool, common + QStringList{"--stake", "count"}, 120'000);
        const auto pair = orvandel::test::runTool(
            tool, common + QStringList{"--compare", "hand:constant", "hand:count"}, 120'000);
        for (const auto& run : {alone, pair}) {
            QVERIFY(run.endedNormally);
            QCOMPARE(run.exitCode, 0);
            QVERIFY2(!run.err.contains(QStringLiteral("hands,")), qPrintable(run.err));
        }
        const QRegularExpression countReturn(
            QStringLiteral("hand:count: [^\n]*\n  long-run return: +([0-9.]+ %)"));
        const auto inPair = countReturn.match(pair.out);
        QVERIFY2(inPair.hasMatch(), qPrintable(pair.out));
        QCOMPARE(countReturn.match(alone.out).captured(1), inPair.captured(1));
        QVERIFY2(pair.out.contains(QStringLiteral("hand:count less hand:constant: ")),
                 qPrintable(pair.out));
        QVERIFY2(pair.out.contains(QStringLiteral("The two decks differed before 0.00 % of the "
                                                  "hands.")),
                 qPrintable(pair.out));
    }
};

QTEST_GUILESS_MAIN(DeckPlayToolTest)
#include "tst_deckplaytool.moc"
