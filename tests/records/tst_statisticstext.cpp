/*
 * Checks how statistics values become display text. A zero count shows a single blank. A
 * percentage is count over hands times 100, rounded half up to two places, with the leading zero
 * dropped below one. Zero counts and the hands-dealt row give a blank, and no hands at all gives
 * empty text.
 */
#include "records/StatisticsText.h"

#include <QtTest>

class TestStatisticsText : public QObject {
    Q_OBJECT

private slots:
    void countText_data();
    void countText();
    void percentText_data();
    void percentText();
};

void TestStatisticsText::countText_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero is a blank") << 0 << " ";
    QTest::newRow("one") << 1 << "1";
    QTest::newRow("no leading zeros") << 40 << "40";
    QTest::newRow("largest counter") << 32767 << "32767";
}

void TestStatisticsText::countText() {
    QFETCH(int, count);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(orvandel::statisticsCountText(count)), text);
}

void TestStatisticsText::percentText_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("hands");
    QTest::addColumn<QString>("text");

    QTest::newRow("1 of 8") << 6 << 1 << 8 << "12.50";
    // 1 of 200 is 0.50 percent, shown as ".50".
    QTest::newRow("1 of 200: no zero before the point") << 6 << 1 << 200 << ".50";
    QTest::newRow("1 of 1") << 3 << 1 << 1 << "100.00";
    QTest::newRow("1 of 3") << 2 << 1 << 3 << "33.33";
    QTest::newRow("2 of 3") << 11 << 2 << 3 << "66.67";
    QTest::newRow("1 of 6") << 2 << 1 << 6 << "16.67";
    QTest::newRow("5 of 7") << 11 << 5 << 7 << "71.43";
    // 1 of 800 is 0.125 percent, which rounds up to .13.
    QTest::newRow("half a hundredth rounds up") << 10 << 1 << 800 << ".13";
    // 1 of 32000 is 0.003125 percent; a nonzero count still shows ".00", unlike the blank for a
    // zero count.
    QTest::newRow("above 0 but below a hundredth") << 10 << 1 << 32000 << ".00";
    QTest::newRow("none of 5") << 2 << 0 << 5 << " ";
    QTest::newRow("no hands dealt") << 2 << 0 << 0 << "";
    // Row 1 holds the hands dealt itself, so it shows a blank where other rows show a percentage.
    QTest::newRow("hands dealt row") << 1 << 3 << 3 << " ";
    QTest::newRow("hands dealt row, no hands") << 1 << 0 << 0 << "";
}

void TestStatisticsText::percentText() {
    QFETCH(int, row);
    QFETCH(int, count);
    QFETCH(int, hands);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(orvandel::statisticsPercentText(row, count, hands)), text);
}

QTEST_APPLESS_MAIN(TestStatisticsText)
#include "tst_statisticstext.moc"
