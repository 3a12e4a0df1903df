// Card codes as players write them on the command line.
#include "game/CardCodes.h"

#include <QtTest>

using namespace orvandel;

class CardCodesTest : public QObject {
    Q_OBJECT

private slots:
    // Cards are numbered ace to king in the blocks spades 1-13, diamonds 14-26, clubs 27-39,
    // hearts 40-52; 0 marks a text that is refused.
    void readsCodes_data() {
        // Each row pairs a code with its card number, or with 0 when the code must be refused.
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("card");

        QTest::newRow("ace of spades") << "As" << 1;
        QTest::newRow("king of spades") << "Ks" << 13;
        QTest::newRow("ace of diamonds") << "Ad" << 14;
        // T is the ten: the diamonds block starts at 14, so the ten of diamonds is 13 + 10 = 23.
        QTest::newRow("ten of diamonds") << "Td" << 23;
        QTest::newRow("two of clubs") << "2c" << 28;
        // Nine of clubs: the clubs block starts at 27, so 26 + 9 = 35.
        QTest::newRow("nine of clubs") << "9c" << 35;
        QTest::newRow("queen of clubs") << "Qc" << 38;
        QTest::newRow("ace of hearts") << "Ah" << 40;
        QTest::newRow("jack of hearts") << "Jh" << 50;
        QTest::newRow("king of hearts") << "Kh" << 52;
        // Either letter may be written in either case; "th" is the ten of hearts, 39 + 10 = 49.
        QTest::newRow("rank in lower case") << "as" << 1;
        QTest::newRow("ten in lower case") << "th" << 49;
        QTest::newRow("suit in upper case") << "KH" << 52;
        QTest::newRow("both cases swapped") << "qD" << 25;
        QTest::newRow("digit with upper-case suit") << "7C" << 33;

        // A code is exactly one rank character and one suit letter, so a two-character ten and a 1
        // for the ace are both refused.
        QTest::newRow("ten written as 10") << "10" << 0;
        QTest::newRow("ten written as 10 with a suit") << "10s" << 0;
        QTest::newRow("one for the ace") << "1s" << 0;
        QTest::newRow("nought") << "0d" << 0;
        QTest::newRow("unknown rank") << "Xs" << 0;
        QTest::newRow("unknown suit") << "Ax" << 0;
        QTest::newRow("suit first") << "sA" << 0;
        QTest::newRow("suit named in full") << "Aspades" << 0;
        QTest::newRow("rank alone") << "A" << 0;
        // Spaces and extra or missing characters make the code fail; nothing is trimmed.
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("leading space") << " As" << 0;
        QTest::newRow("trailing space") << "As " << 0;
        QTest::newRow("two ranks") << "AK" << 0;
        // Through toStdString the spade symbol becomes several UTF-8 bytes, so this code is not
        // two bytes long.
        QTest::newRow("suit symbol") << "A\u2660" << 0;
    }
    void readsCodes() {
        QFETCH(QString, code);
        QFETCH(int, card);
        // value_or(0) turns a refusal into 0, which no card has, since card numbers start at 1.
        const std::optional<int> read = cardFromCode(code.toStdString());
        QCOMPARE(read.value_or(0), card);
    }

    // Every card's code reads back as that card, in either case.
    void everyCodeReadsBack() {
        // Each card from 1 to 52 must also give a code exactly two bytes long.
        for (int card = 1; card <= 52; ++card) {
            const std::string code = cardCode(card);
            QCOMPARE(code.size(), std::size_t{2});
            QCOMPARE(cardFromCode(code).value_or(0), card);
            const QString text = QString::fromStdString(code);
            QCOMPARE(cardFromCode(text.toLower().toStdString()).value_or(0), card);
            QCOMPARE(cardFromCode(text.toUpper().toStdString()).value_or(0), card);
        }
        // The written form has an upper-case rank and a lower-case suit: 23 = 13 + 10 gives Td,
        // and 52 gives Kh.
        QCOMPARE(cardCode(23), std::string("Td"));
        QCOMPARE(cardCode(52), std::string("Kh"));
    }
};

// Needs no application object.
QTEST_APPLESS_MAIN(CardCodesTest)
#include "tst_cardcodes.moc"
