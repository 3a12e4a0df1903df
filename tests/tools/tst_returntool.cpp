// The orvandel-return program, run as a user would run it.
#include "tests/support/ToolRun.h"

#include <QtTest>

using orvandel::test::runTool;

class ReturnToolTest : public QObject {
    Q_OBJECT

private slots:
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
        // Such a factor once gave "Return: -nan %" for a deck.
        QTest::newRow("factor beyond a million")
            << QStringList{"--without", "2c", "1", "2", "3", "4", "6", "9", "25", "50", "1e308"}
            << 2 << ""
            << "\"1e308\" is not a pay factor (a number from 0 to 1000000)";
        QTest::newRow("empty factor")
            << QStringList{"1", "2", "3", "4", "6", "9", "25", "", "800"} << 2 << ""
            << "Usage:";
    }
    void run() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(QString, error);

        const auto [endedNormally, code, out, err] =
            runTool(QStringLiteral(ORVANDEL_RETURN_TOOL), arguments, 120'000);
        QVERIFY(endedNormally);
        QCOMPARE(code, exitCode);
        QVERIFY2(out.contains(output), qPrintable(out));
        if (error.isEmpty())
            QVERIFY2(err.isEmpty(), qPrintable(err));
        else
            QVERIFY2(err.contains(error), qPrintable(err));
        if (exitCode != 0)
            QVERIFY(out.isEmpty());
    }

    // The return of the next hand from a deck. Where the figure is not the published return of
    // a fresh deck it can be worked out by hand: five cards are one deal, kept whole or drawn to.
    void deck_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("lines"); // each expected as a whole line of the output
        QTest::addColumn<QString>("error");     // expected in standard error; empty: none at all

        const QStringList nineSix{"1", "2", "3", "4", "6", "9", "25", "50", "800"};
        QStringList allButRoyal{"--without"};
        for (QChar suit : QStringLiteral("sdch")) {
            for (QChar rank : QStringLiteral("A23456789TJQK")) {
                const QString code = QString(rank) + suit;
                if (suit != 's' || !QStringLiteral("ATJQK").contains(rank))
                    allButRoyal << code;
            }
        }

        QTest::newRow("fresh deck: the whole game's return")
            << QStringList{"--without"} << 0
            << QStringList{QStringLiteral("Cards left (52): As 2s 3s 4s 5s 6s 7s 8s 9s Ts Js Qs Ks "
                                          "Ad 2d 3d 4d 5d 6d 7d 8d 9d Td Jd Qd Kd Ac 2c 3c 4c 5c "
                                          "6c 7c 8c 9c Tc Jc Qc Kc Ah 2h 3h 4h 5h 6h 7h 8h 9h Th "
                                          "Jh Qh Kh")}
            << "";
        QTest::newRow("a royal flush alone pays 800 times the stake")
            << (QStringList{"--deck", "As Ks Qs Js Ts"} + nineSix) << 0
            << QStringList{"Cards left (5): As Ts Js Qs Ks", "Return: 80000.000000 %"} << "";
        QTest::newRow("commas, several arguments, factors first")
            << (nineSix + QStringList{"--deck", "As,Ks", "Qs", "Js,Ts"}) << 0
            << QStringList{"Return: 80000.000000 %"} << "";
        QTest::newRow("the other 47 cards left out")
            << (allButRoyal + nineSix) << 0
            << QStringList{"Cards left (5): As Ts Js Qs Ks", "Return: 80000.000000 %"} << "";
        QTest::newRow("four deuces and a king pay 25")
            << QStringList{"--deck", "2s 2d 2c 2h Ks"} << 0 << QStringList{"Return: 2500.000000 %"}
            << "";
        QTest::newRow("14 cards: the draw shuffles")
            << QStringList{"--deck", "As 2s 3s 4s 5s 6s 7s 8s 9s Ts Js Qs Ks Ah"} << 0
            << QStringList{"Fewer than 10 cards are left after the deal: the draw shuffles "
                           "first and takes its cards from the 47 not on the table."}
            << "";

        QTest::newRow("unknown code") << QStringList{"--deck", "As Ks Qs Js Xs"} << 2
                                      << QStringList{} << "\"Xs\" is not a card";
        QTest::newRow("ten written as 10")
            << QStringList{"--without", "10s"} << 2 << QStringList{} << "\"10s\" is not a card";
        QTest::newRow("a card given twice") << QStringList{"--deck", "As Ks", "Qs,Js Ts", "Ks"} << 2
                                            << QStringList{} << "the card Ks is given twice";
        QTest::newRow("four cards") << QStringList{"--deck", "As Ks Qs Js"} << 2 << QStringList{}
                                    << "the deck would hold 4 cards";
        QTest::newRow("no cards") << QStringList{"--deck"} << 2 << QStringList{}
                                  << "the deck would hold 0 cards";
        QTest::newRow("48 cards left out") << (allButRoyal + QStringList{"Ks"}) << 2
                                           << QStringList{} << "the deck would hold 4 cards";
        QTest::newRow("a card left out twice, in either case")
            << QStringList{"--without", "As", "7d", "aS"} << 2 << QStringList{}
            << "the card As is given twice";
        QTest::newRow("eight factors")
            << QStringList{"--deck", "As Ks Qs Js Ts", "1", "2", "3", "4", "6", "9", "25", "50"}
            << 2 << QStringList{} << "expected 9 pay factors, got 8";
        QTest::newRow("negative factor")
            << QStringList{"--without", "As", "1", "2", "3", "4", "6", "9", "25", "-50", "800"} << 2
            << QStringList{} << "\"-50\" is not a pay factor";
        QTest::newRow("deck and without")
            << QStringList{"--deck", "As Ks Qs Js Ts", "--without", "2s"} << 2 << QStringList{}
            << "give --deck or --without once";
    }
    void deck() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QStringList, lines);
        QFETCH(QString, error);

        const auto [endedNormally, code, out, err] =
            runTool(QStringLiteral(ORVANDEL_RETURN_TOOL), arguments, 120'000);
        QVERIFY(endedNormally);
        QCOMPARE(code, exitCode);
        const QStringList outLines = out.split('\n');
        for (const QString& line : lines)
            QVERIFY2(outLines.contains(line), qPrintable(out));
        if (exitCode == 0) {
            QVERIFY2(err.isEmpty(), qPrintable(err));
            // Exactly one figure, with six decimals.
            QCOMPARE(outLines.filter(QRegularExpression("^Return: \\d+\\.\\d{6} %$")).size(), 1);
        } else {
            QVERIFY2(err.contains(error), qPrintable(err));
            QVERIFY(out.isEmpty());
        }
    }

    // The fresh deck's figure to six decimals agrees with the published four.
    void freshDeckFigure_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("the game's table")
            << QStringList{"--without"} << "^Return: 96\\.8070\\d\\d %$";
        QTest::newRow("9/6 with 800 for a royal")
            << QStringList{"--without", "1", "2", "3", "4", "6", "9", "25", "50", "800"}
            << "^Return: 99\\.5439\\d\\d %$";
    }
    void freshDeckFigure() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, pattern);
        const auto run = runTool(QStringLiteral(ORVANDEL_RETURN_TOOL), arguments, 120'000);
        QVERIFY(run.endedNormally);
        QCOMPARE(run.exitCode, 0);
        const QString& out = run.out;
        QVERIFY2(out.contains(QRegularExpression(pattern, QRegularExpression::MultilineOption)),
                 qPrintable(out));
    }
};

QTEST_GUILESS_MAIN(ReturnToolTest)
#include "tst_returntool.moc"
