/*
 * Checks conversion between UTF-8 and Windows-1252 bytes in both directions. Going to the code
 * page, each character it cannot hold becomes '?'. Malformed UTF-8 gives one '?' per bad byte, but
 * a sequence cut short gives a single '?'. Going to UTF-8, unassigned bytes such as 0x81 and 0x8D
 * become the C1 control of the same value, which lets all 256 bytes return unchanged.
 */
#include "records/Windows1252.h"

#include <QtTest>

class TestWindows1252 : public QObject {
    Q_OBJECT

private slots:
    void fromUtf8_data();
    void fromUtf8();
    void toUtf8_data();
    void toUtf8();
    void everyByteSurvivesARoundTrip();
};

void TestWindows1252::fromUtf8_data() {
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("ASCII") << QByteArray("Hand 7!") << QByteArray("Hand 7!");
    QTest::newRow("Latin-1 letters")
        << QByteArray("Jos\xC3\xA9 \xC3\xBF") << QByteArray("Jos\xE9 \xFF");
    QTest::newRow("euro sign") << QByteArray("\xE2\x82\xAC") << QByteArray("\x80");
    QTest::newRow("per mille, Y diaeresis")
        << QByteArray("\xE2\x80\xB0\xC5\xB8") << QByteArray("\x89\x9F");
    // U+0081 goes back to byte 0x81, matching how that unassigned byte is read.
    QTest::newRow("unassigned byte kept") << QByteArray("\xC2\x81") << QByteArray("\x81");
    // U+0080 cannot be stored, because byte 0x80 already means the euro sign.
    QTest::newRow("C1 control with a glyph byte") << QByteArray("\xC2\x80") << QByteArray("?");
    QTest::newRow("outside the code page")
        << QByteArray("\xC4\x80\xE6\x9D\x8E") << QByteArray("??");
    QTest::newRow("four-byte character") << QByteArray("a\xF0\x9F\x98\x80z") << QByteArray("a?z");
    QTest::newRow("lone continuation byte") << QByteArray("a\x80z") << QByteArray("a?z");
    QTest::newRow("invalid lead byte") << QByteArray("\xFFz") << QByteArray("?z");
    // Overlong forms are rejected byte by byte: C0 and 80 each give a '?'.
    QTest::newRow("overlong NUL") << QByteArray("\xC0\x80") << QByteArray("??");
    QTest::newRow("overlong three-byte slash") << QByteArray("\xE0\x80\xAF") << QByteArray("???");
    QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80") << QByteArray("???");
    // A sequence cut off by the end of the input yields one '?' for the whole fragment.
    QTest::newRow("cut at the end") << QByteArray("x\xE2\x82") << QByteArray("x?");
    QTest::newRow("cut before ASCII") << QByteArray("\xE2\x82"
                                                    "A")
                                      << QByteArray("?A");
    // F4 90 would exceed U+10FFFF, so all four bytes count as invalid.
    QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << QByteArray("????");
}

void TestWindows1252::fromUtf8() {
    QFETCH(QByteArray, utf8);
    QFETCH(QByteArray, expected);
    const std::string got = orvandel::utf8ToWindows1252(utf8.toStdString());
    QCOMPARE(QByteArray::fromStdString(got), expected);
}

void TestWindows1252::toUtf8_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");

    QTest::newRow("ASCII") << QByteArray("Anonymous") << "Anonymous";
    QTest::newRow("e acute") << QByteArray("\xE9") << QString::fromUtf8("é");
    QTest::newRow("euro sign") << QByteArray("\x80") << QString::fromUtf8("€");
    QTest::newRow("Y diaeresis") << QByteArray("\x9F") << QString::fromUtf8("Ÿ");
    QTest::newRow("y diaeresis") << QByteArray("\xFF") << QString::fromUtf8("ÿ");
    // An unassigned byte becomes the code point of the same value rather than a replacement
    // character.
    QTest::newRow("unassigned") << QByteArray("\x8D") << QString(QChar(0x8D));
    QTest::newRow("NUL") << QByteArray(1, '\0') << QString(QChar(0));
}

void TestWindows1252::toUtf8() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    const std::string got = orvandel::windows1252ToUtf8(bytes.toStdString());
    QCOMPARE(QString::fromStdString(got), expected);
}

void TestWindows1252::everyByteSurvivesARoundTrip() {
    // A name read from the file is written back by the next Save, so no byte may change.
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string utf8 = orvandel::windows1252ToUtf8(all);
    // Each of the 256 bytes must become exactly one character, so none is dropped or merged before
    // the return trip.
    QVERIFY(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).size() == 256);
    QCOMPARE(QByteArray::fromStdString(orvandel::utf8ToWindows1252(utf8)),
             QByteArray::fromStdString(all));
}

QTEST_APPLESS_MAIN(TestWindows1252)
#include "tst_windows1252.moc"
