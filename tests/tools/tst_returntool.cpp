// The orvandel-return program, run as a user would run it.
#include "tests/support/ToolRun.h"

#include <QtTest>

using orvandel::test::runTool;

// Each slot starts the program named by ORVANDEL_RETURN_TOOL as a separate process through
// runTool, waiting up to 120,000 ms. It judges the run only by the exit code and the text on
// standard output and standard error.
class ReturnToolTest : public QObject {
    Q_OBJECT

private slots:
    void run_data() {
        // Each row is one run of the program: the arguments as a user would type them, then what
        // the run must give back.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output"); // expected in standard output
        QTest::addColumn<QString>("error");  // expected in standard error; empty: nothing there

        // With neither --deck nor --without, the figure is printed to four decimals. The row needs
        // it only as a substring of standard output; freshDeckFigure pins the same figures to six
        // decimals.
        QTest::newRow("9/6 table with 800 for a royal")
            << QStringList{"1", "2", "3", "4", "6", "9", "25", "50", "800"} << 0
            << "Return: 99.5439 %"
            << "";
        // 96.8070 % is the figure the README and the help state for the game's table.
        QTest::newRow("the game's own table by default")
            << QStringList{} << 0 << "Return: 96.8070 %"
            << "";
        // Help is a successful run: exit 0, the usage text on standard output, and standard error
        // left empty.
        QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage:"
                              << "";
        // One factor short gives a count message, while one too many (the next row) gives only the
        // usage text. The two mistakes are told apart by these different texts.
        QTest::newRow("eight factors")
            << QStringList{"1", "2", "3", "4", "6", "9", "25", "50"} << 2 << ""
            << "expected 9 pay factors, got 8";
        QTest::newRow("ten factors")
            << QStringList{"1", "2", "3", "4", "6", "9", "25", "50", "800", "1"} << 2 << ""
            << "Usage:";
        // The whole argument must read as a number. "6x" is refused rather than read as 6, and a
        // minus sign is refused too.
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
        // An empty argument is answered with the usage text, not with the "is not a pay factor"
        // message.
        QTest::newRow("empty factor")
            << QStringList{"1", "2", "3", "4", "6", "9", "25", "", "800"} << 2 << ""
            << "Usage:";
    }
    // Runs one row and checks the exit code, what is expected on each stream, and that a failed
    // run printed nothing on standard output.
    void run() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(QString, error);

        // The structured binding takes ToolRun's fields in their declared order: endedNormally,
        // exitCode, out, err. Reordering those fields would swap what is checked here.
        const auto [endedNormally, code, out, err] =
            runTool(QStringLiteral(ORVANDEL_RETURN_TOOL), arguments, 120'000);
        QVERIFY(endedNormally);
        QCOMPARE(code, exitCode);
        // An empty expected output is contained in any text, so the error rows check nothing here.
        // Their check is the empty standard output required further down.
        QVERIFY2(out.contains(output), qPrintable(out));
        // An empty error column is strict: standard error must hold nothing at all, not merely go
        // unchecked.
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
        // Expected lines are matched against whole output lines, unlike run's substring match.
        QTest::addColumn<QStringList>("lines"); // each expected as a whole line of the output
        QTest::addColumn<QString>("error");     // expected in standard error; empty: none at all

        const QStringList nineSix{"1", "2", "3", "4", "6", "9", "25", "50", "800"};
        // Built as 4 suits × 13 ranks = 52 codes, skipping the five spade codes A, T, J, Q, K.
        // That leaves 47 codes after --without, so the deck left is exactly As Ts Js Qs Ks.
        QStringList allButRoyal{"--without"};
        for (QChar suit : QStringLiteral("sdch")) {
            for (QChar rank : QStringLiteral("A23456789TJQK")) {
                const QString code = QString(rank) + suit;
                if (suit != 's' || !QStringLiteral("ATJQK").contains(rank))
                    allButRoyal << code;
            }
        }

        // An empty --without means a fresh deck. Cards are listed by suit (s, d, c, h), with the
        // ace first and then in rising rank.
        QTest::newRow("fresh deck: the whole game's return")
            << QStringList{"--without"} << 0
            << QStringList{QStringLiteral("Cards left (52): As 2s 3s 4s 5s 6s 7s 8s 9s Ts Js Qs Ks "
                                          "Ad 2d 3d 4d 5d 6d 7d 8d 9d Td Jd Qd Kd Ac 2c 3c 4c 5c "
                                          "6c 7c 8c 9c Tc Jc Qc Kc Ah 2h 3h 4h 5h 6h 7h 8h 9h Th "
                                          "Jh Qh Kh")}
            << "";
        // Five cards make exactly one deal, so the royal is certain. A pay factor of 800 gives 800
        // × 100 % = 80000 %. The deck is echoed in the program's order, not the order given.
        QTest::newRow("a royal flush alone pays 800 times the stake")
            << (QStringList{"--deck", "As Ks Qs Js Ts"} + nineSix) << 0
            << QStringList{"Cards left (5): As Ts Js Qs Ks", "Return: 80000.000000 %"} << "";
        // Commas and spaces both separate codes. The --deck codes may be split over several
        // arguments, and the factors may come before the option.
        QTest::newRow("commas, several arguments, factors first")
            << (nineSix + QStringList{"--deck", "As,Ks", "Qs", "Js,Ts"}) << 0
            << QStringList{"Return: 80000.000000 %"} << "";
        QTest::newRow("the other 47 cards left out")
            << (allButRoyal + nineSix) << 0
            << QStringList{"Cards left (5): As Ts Js Qs Ks", "Return: 80000.000000 %"} << "";
        // With the game's own table, the certain deal of four deuces and a king returns 2500 %,
        // that is 25 times the stake.
        QTest::newRow("four deuces and a king pay 25")
            << QStringList{"--deck", "2s 2d 2c 2h Ks"} << 0 << QStringList{"Return: 2500.000000 %"}
            << "";
        // Five dealt from 14 leave 9, which is fewer than the 10 named in the expected line, so
        // the program must print that the draw reshuffles.
        QTest::newRow("14 cards: the draw shuffles")
            << QStringList{"--deck", "As 2s 3s 4s 5s 6s 7s 8s 9s Ts Js Qs Ks Ah"} << 0
            << QStringList{"Fewer than 10 cards are left after the deal: the draw shuffles "
                           "first and takes its cards from the 47 not on the table."}
            << "";

        QTest::newRow("unknown code") << QStringList{"--deck", "As Ks Qs Js Xs"} << 2
                                      << QStringList{} << "\"Xs\" is not a card";
        // A ten is written "T". The two-character "10" is no rank, so the code is refused.
        QTest::newRow("ten written as 10")
            << QStringList{"--without", "10s"} << 2 << QStringList{} << "\"10s\" is not a card";
        // A duplicate is caught across separate arguments and across spaces and commas.
        QTest::newRow("a card given twice") << QStringList{"--deck", "As Ks", "Qs,Js Ts", "Ks"} << 2
                                            << QStringList{} << "the card Ks is given twice";
        QTest::newRow("four cards") << QStringList{"--deck", "As Ks Qs Js"} << 2 << QStringList{}
                                    << "the deck would hold 4 cards";
        QTest::newRow("no cards") << QStringList{"--deck"} << 2 << QStringList{}
                                  << "the deck would hold 0 cards";
        // Leaving out 48 of 52 cards leaves 4, which is too few for a deal of five.
        QTest::newRow("48 cards left out") << (allButRoyal + QStringList{"Ks"}) << 2
                                           << QStringList{} << "the deck would hold 4 cards";
        // Codes are read without regard to case: "aS" is the same card as "As". The message names
        // the card in its usual spelling.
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
        // Splitting on '\n' leaves one empty last element when the output ends with a newline. No
        // expected line is empty, so that element never matches anything.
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

    // A hand dealt from a deck: the best hold for it and over two hands, and every hold's
    // credits. Where the lines are not worked out by hand they come from the published strategy
    // (two suited high cards before one). The table agrees with the two lines above it.
    void hand_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("lines"); // each expected as a whole line of the output
        // Checked as a substring, because the rest of that row's figures are not fixed here.
        QTest::addColumn<QString>("royalRow");  // the start of a row of the table, if any

        const QString royal = "As Ks Qs Js Ts";
        // The hand is echoed in the order given. The royal hold's credits scale with the stake:
        // 60000 at 100 credits and 3000 at 5 credits (next row) are both 600 per credit staked.
        QTest::newRow("a royal flush at the advised stake, in the hand's order")
            << QStringList{"--deck", royal, "--hand", "Ts Js Qs Ks As"}
            << QStringList{"Hand: Ts Js Qs Ks As", "Stake: 100 credits, advised for this deck",
                           "Best for this hand: Ts Js Qs Ks As",
                           "Best for the deck: Ts Js Qs Ks As"}
            << "  Ts Js Qs Ks As   60000.0000 ";
        // Options may come in any order, and --hand may come before --deck.
        QTest::newRow("a royal flush at a stake given")
            << QStringList{"--hand", royal, "--stake", "5", "--deck", royal}
            << QStringList{"Stake: 5 credits", "Best for the deck: As Ks Qs Js Ts"}
            << "  As Ks Qs Js Ts    3000.0000 ";
        // An empty --without gives a fresh deck. The five hand cards may be spread over several
        // arguments with commas.
        QTest::newRow("a fresh deck below 100 %: the minimum stake, suited high cards")
            << QStringList{"--without", "--hand", "2s", "7d,9c", "Jh Kh"}
            << QStringList{"Stake: 5 credits, advised for this deck", "Best for this hand: Jh Kh"}
            << "";
        // Ten cards left after the deal: what a hold draws decides the next hand's deck, and
        // the two best holds part.
        QTest::newRow("a deck of 15 cards")
            << QStringList{"--deck", "6s Ah 9h 7d Ac Jh Ts Jc 5h 9d Kc 7h 8h 2c Qs", "--hand",
                           "6s Ah 9h 7d Ac"}
            << QStringList{} << "";
        // Three cards left out leave 49. The pay factors follow the options without a flag of
        // their own.
        QTest::newRow("cards dealt before, a hand and a pay table")
            << QStringList{"--without", "2c 3c 4c", "--hand", "As Ad 7h 8h 9h",
                           "1",         "2",        "3",      "4",
                           "6",         "9",        "25",     "50",
                           "800"}
            << QStringList{"Cards left (49): As 2s 3s 4s 5s 6s 7s 8s 9s Ts Js Qs Ks Ad 2d 3d "
                           "4d 5d 6d 7d 8d 9d Td Jd Qd Kd Ac 5c 6c 7c 8c 9c Tc Jc Qc Kc Ah 2h "
                           "3h 4h 5h 6h 7h 8h 9h Th Jh Qh Kh",
                           "Best for this hand: As Ad"}
            << "";
    }
    // Every row must succeed. After the fixed lines, the table itself is parsed to check that the
    // "Best for" lines agree with it.
    void hand() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, lines);
        QFETCH(QString, royalRow);

        const auto [endedNormally, code, out, err] =
            runTool(QStringLiteral(ORVANDEL_RETURN_TOOL), arguments, 120'000);
        QVERIFY(endedNormally);
        QCOMPARE(code, 0);
        QVERIFY2(err.isEmpty(), qPrintable(err));
        const QStringList outLines = out.split('\n');
        for (const QString& line : lines)
            QVERIFY2(outLines.contains(line), qPrintable(out));
        if (!royalRow.isEmpty())
            QVERIFY2(out.contains(royalRow), qPrintable(out));

        // Every hold once: its cards, this hand, the next, the total and the next deck's size.
        const QRegularExpression row(
            "^  ([2-9TJQKA][shdc](?: [2-9TJQKA][shdc])*|nothing) +(-?\\d+\\.\\d{4}) +"
            "(-?\\d+\\.\\d{4}) +(-?\\d+\\.\\d{4}) +(\\d+)$");
        // The best holds are recomputed from the table: the most for this hand alone (column 2)
        // and the most in total (column 4).
        QStringList holds;
        QString bestThis, bestTotal;
        // Starts far below any figure, so the first row always replaces it.
        double mostThis = -1e300, mostTotal = -1e300;
        for (const QString& line : outLines) {
            const auto match = row.match(line);
            if (!match.hasMatch())
                continue;
            holds << match.captured(1);
            const double thisHand = match.captured(2).toDouble();
            const double total = match.captured(4).toDouble();
            // Column 2 plus column 3 must give column 4. Each is printed to four decimals and so
            // may be off by 0.00005; the sum can therefore drift by 1.5e-4, which stays within the
            // 2e-4 allowed.
            QVERIFY2(qAbs(thisHand + match.captured(3).toDouble() - total) < 2e-4,
                     qPrintable(line));
            // The comparison is strict, so on a tie the earliest row is kept as the best.
            if (thisHand > mostThis) {
                mostThis = thisHand;
                bestThis = match.captured(1);
            }
            if (total > mostTotal) {
                mostTotal = total;
                bestTotal = match.captured(1);
            }
        }
        // Five cards give 2^5 = 32 holds, counting "nothing". The set check that follows rules out
        // one hold printed twice in place of another.
        QCOMPARE(holds.size(), 32);
        QCOMPARE(QSet<QString>(holds.begin(), holds.end()).size(), 32);
        QVERIFY2(outLines.contains("Best for this hand: " + bestThis), qPrintable(out));
        QVERIFY2(outLines.contains("Best for the deck: " + bestTotal), qPrintable(out));
    }

    // A hand that cannot be dealt from the deck, or a stake the game does not take: exit 2, a
    // reason, nothing on standard output.
    void badHand_data() {
        // Rows need only the error text: every row must end with exit 2 and nothing on standard
        // output.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");

        const QString deck = "As Ks Qs Js Ts 2h";
        QTest::newRow("four cards") << QStringList{"--deck", deck, "--hand", "As Ks Qs Js"}
                                    << "the hand needs 5 cards, got 4";
        QTest::newRow("six cards")
            << QStringList{"--deck", deck, "--hand", deck} << "the hand needs 5 cards, got 6";
        // The lowercase "as" is the same card as "As", so the duplicate is found across the two
        // arguments.
        QTest::newRow("a card given twice")
            << QStringList{"--deck", deck, "--hand", "As Ks Qs Js", "as"}
            << "the card As is given twice";
        QTest::newRow("a card not in the deck")
            << QStringList{"--deck", deck, "--hand", "As Ks Qs Js 3h"}
            << "the card 3h of the hand is not in the deck";
        // A card named in --without is gone from the deck, so the hand cannot hold it.
        QTest::newRow("a card left out of the deck")
            << QStringList{"--without", "7d", "--hand", "As Ks Qs Js 7d"}
            << "the card 7d of the hand is not in the deck";
        QTest::newRow("a bad code")
            << QStringList{"--deck", deck, "--hand", "As Ks Qs Js 1h"} << "\"1h\" is not a card";
        QTest::newRow("no deck") << QStringList{"--hand", "As Ks Qs Js Ts"}
                                 << "--hand needs --deck or --without";
        QTest::newRow("hand twice")
            << QStringList{"--deck", deck, "--hand", "As Ks", "--hand", "Qs Js Ts"}
            << "give --hand once";
        QTest::newRow("a stake without a hand")
            << QStringList{"--deck", deck, "--stake", "5"} << "--stake goes with --hand";
        // Stakes run from 5 to 100 in steps of 5. The values 7 and 105, and a missing number, all
        // get that one message.
        QTest::newRow("a stake off the steps")
            << QStringList{"--deck", deck, "--hand", "As Ks Qs Js Ts", "--stake", "7"}
            << "--stake needs a stake from 5 to 100 in steps of 5";
        QTest::newRow("a stake above the most")
            << QStringList{"--deck", deck, "--hand", "As Ks Qs Js Ts", "--stake", "105"}
            << "--stake needs a stake from 5 to 100 in steps of 5";
        QTest::newRow("a stake without its number")
            << QStringList{"--deck", deck, "--hand", "As Ks Qs Js Ts", "--stake"}
            << "--stake needs a stake from 5 to 100 in steps of 5";
        // A deck of 2 cards is refused for its size before the hand is checked against it.
        QTest::newRow("a deck too small for any hand")
            << QStringList{"--deck", "As Ks", "--hand", "As Ks Qs Js Ts"}
            << "the deck would hold 2 cards";
    }
    // The shared check of every badHand row: a normal end, exit 2, the expected reason, and empty
    // standard output.
    void badHand() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        const auto run = runTool(QStringLiteral(ORVANDEL_RETURN_TOOL), arguments, 120'000);
        QVERIFY(run.endedNormally);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(error), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
    }

    // The fresh deck's figure to six decimals agrees with the published four.
    void freshDeckFigure_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("pattern");
        // The two trailing \d allow any fifth and sixth decimal. Only the four published decimals
        // are fixed.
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
        // MultilineOption lets ^ and $ match at each line of the output. Without it they would
        // match only at the very start and end of the whole text.
        QVERIFY2(out.contains(QRegularExpression(pattern, QRegularExpression::MultilineOption)),
                 qPrintable(out));
    }
};

// Provides a QCoreApplication, which QProcess in runTool uses, and no GUI.
QTEST_GUILESS_MAIN(ReturnToolTest)
#include "tst_returntool.moc"
