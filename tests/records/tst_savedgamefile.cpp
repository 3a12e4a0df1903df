/*
 * Checks the 640-byte saved-game layout from both sides. The encoder's bytes are compared against
 * fixed offsets, the decoder must read a file built by hand from those offsets, and every record
 * must survive an encode and decode unchanged. The fixed part ends at 348 and is little-endian: a
 * 4-byte bet, a 4-byte total, 110 two-byte counters, 52 two-byte dealt flags and five further
 * two-byte fields. Length-prefixed strings follow, and zeros fill the rest. Damaged files must
 * yield no record and an error naming the fault, and tags too long for 640 bytes make the encoder
 * throw.
 */
#include "records/SavedGameFile.h"
#include "tests/support/FileBytes.h"

#include <QtTest>
#include <climits>
#include <functional>

using orvandel::SavedGameRecord;
using namespace orvandel::test;

// Registers the record with Qt's type system so it can be a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(SavedGameRecord)

namespace {

// Offsets as the file layout gives them; row r, game g and card number n count from 1.
int statOffset(int r, int g) {
    // Counters are stored game by game, eleven two-byte rows each, so one game spans 22 bytes;
    // statOffset(11, 10) = 8 + 198 + 20 = 226, whose two bytes end exactly where
    // cardDealtOffset(1) = 228 begins.
    return 8 + 22 * (g - 1) + 2 * (r - 1);
}
int cardDealtOffset(int n) {
    // The 52 flags run from 228 to 332; cardDealtOffset(52) = 330, so CardsLeft follows at 332.
    return 228 + 2 * (n - 1);
}

// A game awaiting the draw: cards 3, 17, 30, 45 and 52 on the table, cards 2 and 5 held, eleven
// cards dealt from the deck, tips on.
SavedGameRecord awaitingDraw() {
    SavedGameRecord r;
    r.Bet = 25;
    r.Total = 1234;
    // Every counter holds 100 * game + row, e.g. 304 for row 4 of game 3, so a counter read from
    // the wrong slot shows a different number.
    for (int g = 1; g <= 10; ++g)
        for (int r2 = 1; r2 <= 11; ++r2)
            r.Stats[static_cast<std::size_t>((g - 1) * 11 + (r2 - 1))] =
                static_cast<std::int16_t>(100 * g + r2);
    // The five hand cards plus six others are flagged dealt, and those eleven make CardsLeft 52 -
    // 11 = 41.
    for (int n : {3, 17, 30, 45, 52, 1, 8, 9, 20, 33, 40})
        r.CardDealt[static_cast<std::size_t>(n - 1)] = 1;
    r.CardsLeft = 41;
    r.Card = {3, 17, 30, 45, 52};
    r.WinningHand = 2;
    r.TipsOn = 1;
    // The decoder accepts this exact text; "Dealt" with a capital is rejected below.
    r.DealTag = "dealt";
    r.HoldTag = {"0", "1", "0", "0", "1"};
    return r;
}

// The hand above after its draw: ready to deal, nothing held.
SavedGameRecord readyToDeal() {
    SavedGameRecord r = awaitingDraw();
    // An empty deal tag with every hold tag "0" is the ready-to-deal state; a "1" here is rejected
    // below as a held card in a hand not dealt.
    r.DealTag = "";
    r.HoldTag = {"0", "0", "0", "0", "0"};
    return r;
}

QByteArray encoded(const SavedGameRecord& r) {
    return toQByteArray(orvandel::encodeSavedGame(r));
}

} // namespace

class TestSavedGameFile : public QObject {
    Q_OBJECT

private slots:
    void betAndTotalBytes();
    void stringsAndEndOfMeaningfulBytes_data();
    void stringsAndEndOfMeaningfulBytes();
    void fieldOffsets_data();
    void fieldOffsets();
    void handBuiltFileReadsBackFieldForField();
    void roundTrip_data();
    void roundTrip();
    void damagedFileIsRejected_data();
    void damagedFileIsRejected();
    void oversizedTagsCannotBeWritten();
};

void TestSavedGameFile::betAndTotalBytes() {
    const QByteArray bytes = encoded(awaitingDraw());
    QCOMPARE(bytes.size(), 640);
    // 25 is 0x19 and 1234 is 0x04D2, each written low byte first over four bytes.
    QCOMPARE(bytes.mid(0, 4), QByteArray::fromHex("19000000"));
    QCOMPARE(bytes.mid(4, 4), QByteArray::fromHex("d2040000"));
}

void TestSavedGameFile::stringsAndEndOfMeaningfulBytes_data() {
    QTest::addColumn<SavedGameRecord>("record");
    QTest::addColumn<QByteArray>("strings");
    QTest::addColumn<int>("end");

    // Each string is a two-byte little-endian length and then its bytes: "dealt" takes 2 + 5 = 7
    // and each one-character hold tag 3, so 22 bytes end at 348 + 22 = 370.
    QTest::newRow("awaiting the draw, cards 2 and 5 held")
        << awaitingDraw()
        << QByteArray::fromHex("0500") + "dealt" + QByteArray::fromHex("0100") + "0" +
               QByteArray::fromHex("0100") + "1" + QByteArray::fromHex("0100") + "0" +
               QByteArray::fromHex("0100") + "0" + QByteArray::fromHex("0100") + "1"
        << 370;
    QByteArray ready = QByteArray::fromHex("0000");
    for (int i = 0; i < 5; ++i)
        ready += QByteArray::fromHex("0100") + "0";
    // With an empty deal tag only its two-byte length remains: 2 + 15 = 17 bytes, ending at 365.
    QTest::newRow("ready to deal") << readyToDeal() << ready << 365;
}

void TestSavedGameFile::stringsAndEndOfMeaningfulBytes() {
    QFETCH(SavedGameRecord, record);
    QFETCH(QByteArray, strings);
    QFETCH(int, end);

    const QByteArray bytes = encoded(record);
    QCOMPARE(bytes.size(), 640);
    // First checks the table's own arithmetic, then the strings, then that every byte from end up
    // to 640 is zero.
    QCOMPARE(348 + strings.size(), end);
    QCOMPARE(bytes.mid(348, strings.size()), strings);
    QCOMPARE(bytes.mid(end), QByteArray(640 - end, '\0'));
}

void TestSavedGameFile::fieldOffsets_data() {
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("size");
    QTest::addColumn<qint64>("value");

    // Every field gets its own value, so a field written to the wrong place shows.
    QTest::newRow("Stats(1,1)") << statOffset(1, 1) << 2 << qint64(101);
    QTest::newRow("Stats(11,1)") << statOffset(11, 1) << 2 << qint64(111);
    QTest::newRow("Stats(1,2)") << statOffset(1, 2) << 2 << qint64(201);
    QTest::newRow("Stats(4,3)") << statOffset(4, 3) << 2 << qint64(304);
    QTest::newRow("Stats(11,10)") << statOffset(11, 10) << 2 << qint64(1011);
    // The dealt flags and later fields get distinct negative values, so the bytes at each offset
    // also show the value's sign is kept in two bytes.
    QTest::newRow("CardDealt(1)") << cardDealtOffset(1) << 2 << qint64(-1);
    QTest::newRow("CardDealt(2)") << cardDealtOffset(2) << 2 << qint64(-2);
    QTest::newRow("CardDealt(52)") << cardDealtOffset(52) << 2 << qint64(-52);
    QTest::newRow("CardsLeft") << 332 << 2 << qint64(-300);
    QTest::newRow("Card1") << 334 << 2 << qint64(-401);
    QTest::newRow("Card3") << 338 << 2 << qint64(-403);
    QTest::newRow("Card5") << 342 << 2 << qint64(-405);
    QTest::newRow("WinningHand") << 344 << 2 << qint64(-500);
    QTest::newRow("TipsOn") << 346 << 2 << qint64(-600);
    // INT_MIN needs all four bytes of Total, so a Total written in only two bytes would not match.
    QTest::newRow("Total negative") << 4 << 4 << qint64(INT_MIN);
}

void TestSavedGameFile::fieldOffsets() {
    QFETCH(int, offset);
    QFETCH(int, size);
    QFETCH(qint64, value);

    // Only the encoder runs here, so the overwritten values need not form a valid game.
    SavedGameRecord r = awaitingDraw();
    for (int n = 1; n <= 52; ++n)
        r.CardDealt[static_cast<std::size_t>(n - 1)] = static_cast<std::int16_t>(-n);
    r.CardsLeft = -300;
    r.Card = {-401, -402, -403, -404, -405};
    r.WinningHand = -500;
    r.TipsOn = -600;
    r.Total = INT_MIN;
    QCOMPARE(getLE(encoded(r), offset, size), value);
}

void TestSavedGameFile::handBuiltFileReadsBackFieldForField() {
    // The file is laid out here from the offsets alone, independent of the encoder.
    QByteArray file(640, '\0');
    putLE(file, 0, 25, 4);
    // -70000 lies outside the two-byte range, so reading it back proves Total is decoded as a full
    // four-byte signed value.
    putLE(file, 4, -70000, 4);
    for (int g = 1; g <= 10; ++g)
        for (int r = 1; r <= 11; ++r)
            putLE(file, statOffset(r, g), 100 * g + r, 2);
    for (int n : {3, 17, 30, 45, 52, 1, 8, 9, 20, 33, 40})
        putLE(file, cardDealtOffset(n), 1, 2);
    putLE(file, 332, 41, 2);
    const int cards[] = {3, 17, 30, 45, 52};
    for (int i = 0; i < 5; ++i)
        putLE(file, 334 + 2 * i, cards[i], 2);
    putLE(file, 344, 2, 2);
    putLE(file, 346, 1, 2);
    QByteArray strings = QByteArray::fromHex("0500") + "dealt";
    for (const char* tag : {"0", "1", "0", "0", "1"})
        strings += QByteArray::fromHex("0100") + tag;
    // The strings are the same 22 bytes as in the awaiting-the-draw row, so bytes 370 to 639 stay
    // zero.
    file.replace(348, strings.size(), strings);

    const auto result = orvandel::decodeSavedGame(asBytes(file));
    // If no record comes back, the decoder's error text becomes the failure message.
    QVERIFY2(result.record.has_value(), result.error.c_str());
    QVERIFY(result.error.empty());
    const SavedGameRecord& got = *result.record;
    SavedGameRecord expected = awaitingDraw();
    expected.Total = -70000;
    // Field-by-field comparisons name the first field that differs before the whole record is
    // compared.
    QCOMPARE(got.Bet, expected.Bet);
    QCOMPARE(got.Total, expected.Total);
    QVERIFY(got.Stats == expected.Stats);
    QVERIFY(got.CardDealt == expected.CardDealt);
    QCOMPARE(got.CardsLeft, expected.CardsLeft);
    QVERIFY(got.Card == expected.Card);
    QCOMPARE(got.WinningHand, expected.WinningHand);
    QCOMPARE(got.TipsOn, expected.TipsOn);
    QCOMPARE(got.DealTag, expected.DealTag);
    QVERIFY(got.HoldTag == expected.HoldTag);
    QVERIFY(got == expected);

    // And what we write is that layout, byte for byte.
    QCOMPARE(encoded(got), file);
}

void TestSavedGameFile::roundTrip_data() {
    QTest::addColumn<SavedGameRecord>("record");

    QTest::newRow("awaiting the draw") << awaitingDraw();
    QTest::newRow("ready to deal") << readyToDeal();

    SavedGameRecord extremes = readyToDeal();
    extremes.Bet = 100;
    extremes.Total = INT_MIN;
    // 32767 is the largest two-byte signed value, so no counter may be clipped on the way out or
    // in.
    extremes.Stats.fill(32767);
    // 9 is the highest winning hand code that passes; 10 is rejected below, just as a bet of 101
    // is rejected against the 100 here.
    extremes.WinningHand = 9;
    extremes.TipsOn = -1; // read as "tips off" by the game, kept as it is
    QTest::newRow("extreme values") << extremes;

    SavedGameRecord gameOver = readyToDeal();
    gameOver.Bet = 5;
    gameOver.Total = 0;
    gameOver.TipsOn = 0;
    QTest::newRow("game over") << gameOver;

    SavedGameRecord oddBet = readyToDeal();
    oddBet.Bet = 7;
    // 7 passes while 4 and 101 are rejected below, so bets are judged by range, not by steps of
    // five.
    QTest::newRow("bet not a multiple of five") << oddBet;

    // While the draw is pending every hand card is already dealt, so a deck with no cards left
    // still decodes.
    SavedGameRecord emptyDeck = awaitingDraw();
    emptyDeck.CardDealt.fill(1);
    emptyDeck.CardsLeft = 0;
    QTest::newRow("awaiting the draw with an empty deck") << emptyDeck;

    // Here 4, 5, 6, 7 and 10 remain and CardsLeft agrees; the same state with only four left is
    // rejected below.
    SavedGameRecord fiveLeft = readyToDeal();
    fiveLeft.CardDealt.fill(1);
    for (int n : {4, 5, 6, 7, 10})
        fiveLeft.CardDealt[static_cast<std::size_t>(n - 1)] = 0;
    fiveLeft.CardsLeft = 5;
    QTest::newRow("ready to deal with five cards left") << fiveLeft;

    SavedGameRecord freshDeck = readyToDeal();
    freshDeck.CardDealt.fill(0);
    freshDeck.CardsLeft = 52;
    // With nothing dealt and no draw pending, five copies of card 1 are accepted, whereas a
    // repeated card while drawing is rejected below.
    freshDeck.Card = {1, 1, 1, 1, 1};
    QTest::newRow("ready to deal after a reshuffle") << freshDeck;
}

void TestSavedGameFile::roundTrip() {
    QFETCH(SavedGameRecord, record);

    const QByteArray bytes = encoded(record);
    QCOMPARE(bytes.size(), 640);
    const auto result = orvandel::decodeSavedGame(asBytes(bytes));
    QVERIFY2(result.record.has_value(), result.error.c_str());
    QVERIFY(*result.record == record);

    // Filler and bytes past the record change nothing.
    QByteArray padded = bytes;
    // 0x5A overwrites bytes 370 to 639; for ready-to-deal records the strings end at 365, so bytes
    // 365 to 369 stay zero. The 100 bytes appended past 640 must be ignored too.
    padded.replace(370, 270, QByteArray(270, '\x5A'));
    padded += QByteArray(100, '\xFF');
    const auto again = orvandel::decodeSavedGame(asBytes(padded));
    QVERIFY2(again.record.has_value(), again.error.c_str());
    QVERIFY(*again.record == record);
}

void TestSavedGameFile::damagedFileIsRejected_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("reason");

    using Change = std::function<void(SavedGameRecord&)>;
    // Takes the record by value so each row damages its own copy; the encoder writes the invalid
    // values, and only the decoder must object.
    auto damaged = [](SavedGameRecord r, const Change& change) {
        change(r);
        return encoded(r);
    };
    const QByteArray good = encoded(awaitingDraw());
    const QString tooShort = "The file is too short to be a saved game.";

    QTest::newRow("empty file") << QByteArray() << tooShort;
    // Byte 347 is before the deal tag's length, byte 352 is inside "dealt" (bytes 350 to 354), and
    // byte 369, the last hold tag's only byte, is missing.
    QTest::newRow("cut before the strings") << good.left(347) << tooShort;
    QTest::newRow("cut in the deal tag") << good.left(352) << tooShort;
    QTest::newRow("cut in the last hold tag") << good.left(369) << tooShort;

    QByteArray hugeCount = good;
    // A length of 65535 for the deal tag reaches far beyond byte 640.
    putLE(hugeCount, 348, 0xFFFF, 2);
    QTest::newRow("deal tag count past the record") << hugeCount << "runs past the end";
    QByteArray lateCount = good;
    putLE(lateCount, 367, 273, 2); // the fifth hold tag would end at 642
    QTest::newRow("hold tag count past the record") << lateCount << "runs past the end";

    // The 60 extra bytes let the tag fit inside the file, but it must still end within the
    // 640-byte record.
    QByteArray pastRecordInLongFile = lateCount + QByteArray(60, '1');
    QTest::newRow("tag past the record in a longer file")
        << pastRecordInLongFile << "runs past the end";

    QTest::newRow("unknown deal tag")
        << damaged(awaitingDraw(), [](auto& r) { r.DealTag = "Dealt"; })
        << "ready to deal or waiting";
    // Messages count cards from 1, so index 2 is reported as card 3.
    QTest::newRow("hold tag 2") << damaged(awaitingDraw(), [](auto& r) { r.HoldTag[2] = '2'; })
                                << "whether card 3 is held";
    QTest::newRow("empty hold tag")
        << damaged(awaitingDraw(), [](auto& r) { r.HoldTag[0] = ""; }) << "whether card 1 is held";
    QTest::newRow("held card in a hand ready to deal")
        << damaged(readyToDeal(), [](auto& r) { r.HoldTag[3] = '1'; })
        << "card 4 of a hand that is not dealt";
    QTest::newRow("bet 0") << damaged(readyToDeal(), [](auto& r) { r.Bet = 0; }) << "bet of 0";
    QTest::newRow("bet 4") << damaged(readyToDeal(), [](auto& r) { r.Bet = 4; }) << "bet of 4";
    QTest::newRow("bet 101") << damaged(readyToDeal(), [](auto& r) { r.Bet = 101; })
                             << "bet of 101";
    QTest::newRow("bet negative") << damaged(readyToDeal(), [](auto& r) { r.Bet = -25; })
                                  << "bet of -25";
    QTest::newRow("category 10") << damaged(readyToDeal(), [](auto& r) { r.WinningHand = 10; })
                                 << "winning hand code 10";
    QTest::newRow("category -1") << damaged(readyToDeal(), [](auto& r) { r.WinningHand = -1; })
                                 << "winning hand code -1";
    QTest::newRow("dealt flag 2") << damaged(readyToDeal(), [](auto& r) { r.CardDealt[6] = 2; })
                                  << "card number 7 neither";
    QTest::newRow("dealt flag -1") << damaged(readyToDeal(), [](auto& r) { r.CardDealt[51] = -1; })
                                   << "card number 52 neither";
    // Eleven cards flagged dealt leave 41, so a count of 42 disagrees with the flags.
    QTest::newRow("cards left one too many")
        << damaged(readyToDeal(), [](auto& r) { r.CardsLeft = 42; }) << "counts 42 cards left";
    QTest::newRow("cards left negative")
        << damaged(readyToDeal(), [](auto& r) { r.CardsLeft = -1; }) << "counts -1 cards left";
    // Card numbers must lie in 1 to 52 even in a hand that is ready to deal.
    QTest::newRow("card number 0") << damaged(readyToDeal(), [](auto& r) { r.Card[1] = 0; })
                                   << "Card 2 of the hand has the number 0";
    QTest::newRow("card number 53") << damaged(awaitingDraw(), [](auto& r) { r.Card[4] = 53; })
                                    << "Card 5 of the hand has the number 53";
    QTest::newRow("ready to deal with four cards left") << damaged(readyToDeal(), [](auto& r) {
        r.CardDealt.fill(1);
        for (int n : {2, 11, 12, 13})
            r.CardDealt[static_cast<std::size_t>(n - 1)] = 0;
        r.CardsLeft = 4;
    }) << "only 4 cards left";
    QTest::newRow("drawing with a hand card in the deck") << damaged(awaitingDraw(), [](auto& r) {
        // CardsLeft is raised with the flag so the counts still agree and only the hand-in-deck
        // check can fail.
        r.CardDealt[29] = 0; // card 30, position 3
        r.CardsLeft = 42;
    }) << "Card 3 of the hand is still in the deck";
    QTest::newRow("drawing with a card twice")
        << damaged(awaitingDraw(), [](auto& r) { r.Card[3] = 17; })
        << "Cards 2 and 4 of the hand are the same";
    QTest::newRow("negative counter")
        << damaged(readyToDeal(), [](auto& r) { r.Stats[9 * 11 + 4] = -1; })
        << "game 10 in the file hold a negative";
}

void TestSavedGameFile::damagedFileIsRejected() {
    QFETCH(QByteArray, file);
    QFETCH(QString, reason);

    const auto result = orvandel::decodeSavedGame(asBytes(file));
    QVERIFY(!result.record.has_value());
    const QString error = QString::fromStdString(result.error);
    // Only a phrase of the message is required, and the message must end with a full stop.
    QVERIFY2(error.contains(reason), qPrintable(error));
    QVERIFY2(error.endsWith('.'), qPrintable(error));
}

void TestSavedGameFile::oversizedTagsCannotBeWritten() {
    SavedGameRecord r = awaitingDraw();
    r.HoldTag[4] = std::string(200, 'x');
    QCOMPARE(encoded(r).size(), 640); // 348 + 7 + 12 + 200 still fits
    // Adding a 100-byte fourth tag needs 348 + 7 + 9 + 102 + 202 = 668 bytes, past 640, so
    // encoding throws.
    r.HoldTag[3] = std::string(100, 'x');
    QVERIFY_THROWS_EXCEPTION(std::length_error, orvandel::encodeSavedGame(r));
}

// Runs the slots without creating an application object; the .moc include supplies the meta-object
// code for the Q_OBJECT class declared in this .cpp.
QTEST_APPLESS_MAIN(TestSavedGameFile)
#include "tst_savedgamefile.moc"
