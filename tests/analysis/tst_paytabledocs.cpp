// The pay table and its return as the help and the README state them, held to the game's.
#include "game/HandEvaluator.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

using namespace orvandel;

namespace {

// Paths are relative to ORVANDEL_SOURCE_DIR. If the file cannot be opened, this returns an empty
// string, which the callers reject with QVERIFY so that a missing file fails the test.
QString readSource(const char* relative) {
    QFile file(QStringLiteral(ORVANDEL_SOURCE_DIR "/") + QLatin1String(relative));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

class PayTableDocsTest : public QObject {
    Q_OBJECT

private slots:
    // Each line of the help's table: the factor, and the win at a stake of 5 and of 100.
    void helpTableMatchesTheGame_data() {
        QTest::addColumn<QString>("hand");
        QTest::addColumn<int>("category");
        // The category is stored as an int and later indexes kPayFactor.
        QTest::newRow("jacks") << "Jacks or Better" << int(JacksOrBetter);
        QTest::newRow("two pair") << "Two Pair" << int(TwoPair);
        QTest::newRow("three of a kind") << "Three of a Kind" << int(ThreeOfAKind);
        QTest::newRow("straight") << "Straight" << int(Straight);
        QTest::newRow("flush") << "Flush" << int(Flush);
        QTest::newRow("full house") << "Full House" << int(FullHouse);
        QTest::newRow("four of a kind") << "Four of a Kind" << int(FourOfAKind);
        QTest::newRow("straight flush") << "Straight Flush" << int(StraightFlush);
        QTest::newRow("royal flush") << "Royal Flush" << int(RoyalFlush);
    }
    void helpTableMatchesTheGame() {
        QFETCH(QString, hand);
        QFETCH(int, category);
        const QString page = readSource("help/Welcome.htm");
        QVERIFY(!page.isEmpty());
        // The hand name is escaped so it matches literally. The cells must sit in exactly this
        // markup, with no whitespace between the tags. Capture 1 is the factor after "&times; ",
        // and captures 2 and 3 are the wins.
        const QRegularExpression line(
            QStringLiteral("<td>%1</td><td class=\"factor\">&times; (\\d+)</td>"
                           "<td class=\"factor\">(\\d+)</td><td class=\"factor\">(\\d+)</td>")
                .arg(QRegularExpression::escape(hand)));
        const QRegularExpressionMatch m = line.match(page);
        QVERIFY2(m.hasMatch(), qPrintable(hand));
        const int factor = kPayFactor[category];
        QCOMPARE(m.captured(1).toInt(), factor);
        // The wins must be the factor times the stake: a factor of 2 must read 10 and 200.
        QCOMPARE(m.captured(2).toInt(), 5 * factor);
        QCOMPARE(m.captured(3).toInt(), 100 * factor);
    }

    // The return the orvandel-return test computes for the game's table.
    void returnIsStatedAlike_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("help") << "help/Welcome.htm";
        QTest::newRow("README") << "README.md";
    }
    void returnIsStatedAlike() {
        QFETCH(QString, file);
        const QString text = readSource(qPrintable(file));
        QVERIFY(!text.isEmpty());
        // This is a literal match, including the space before the percent sign and all four
        // decimals.
        QVERIFY(text.contains(QStringLiteral("96.8070 %")));
    }
};

// Runs under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(PayTableDocsTest)
#include "tst_paytabledocs.moc"
