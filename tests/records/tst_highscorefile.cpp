/*
 * Checks the high-score format functions against hand-built bytes. A table is ten 32-byte records,
 * 320 bytes in all, and each record is a four-byte score, a 25-byte name and three filler bytes.
 * The tests cover decoding and preparing a file, encoding names into the one-byte-per-character
 * field, placing a new score, shifting the table and saving the typed name. tableOf and scoresOf
 * let expected tables be written as plain lists of ints. Filler bytes are never compared, since
 * the encoder writes its own.
 */
#include "records/HighScoreFile.h"
#include "tests/support/FileBytes.h"

#include <QtTest>

using orvandel::HighScoreRecord;
using orvandel::HighScoreTable;
using orvandel::test::asBytes;
using orvandel::test::highScoreRecordBytes;
using orvandel::test::toQByteArray;

namespace {

// Pads a name with spaces to the full 25 bytes of the field, the form the encoder writes and the
// decoder returns.
QByteArray padded(const QByteArray& name) {
    return name + QByteArray(25 - name.size(), ' ');
}

// The record a place holds when preparation fills it: score 1000, name Anonymous padded with
// spaces.
const QByteArray kDefaultRecord = highScoreRecordBytes(1000, padded("Anonymous"));

// A table of the given scores with the names "Player 1" ... "Player 10".
HighScoreTable tableOf(const QList<int>& scores) {
    // Only the first ten scores are read. Place 1 gets "Player 1", so after a shift a test can
    // tell which record moved where.
    HighScoreTable table;
    for (int i = 0; i < 10; ++i)
        table[static_cast<std::size_t>(i)] = {scores[i], "Player " + std::to_string(i + 1)};
    return table;
}

// Lists the scores in table order, so a whole table can be checked with one QCOMPARE against a
// list.
QList<int> scoresOf(const HighScoreTable& table) {
    QList<int> scores;
    for (const auto& record : table)
        scores << record.Score;
    return scores;
}

} // namespace

class TestHighScoreFile : public QObject {
    Q_OBJECT

private slots:
    void freshTableIsTenDefaultRecords();
    void preparationReplacesOnlyLowScores();
    void recordsBeyondTheEndReadAsEmpty_data();
    void recordsBeyondTheEndReadAsEmpty();
    void nameField_data();
    void nameField();
    void placeOfANewScore_data();
    void placeOfANewScore();
    void creditEntersTheTable_data();
    void creditEntersTheTable();
    void savingANameAfterAnEntry_data();
    void savingANameAfterAnEntry();
};

void TestHighScoreFile::freshTableIsTenDefaultRecords() {
    // No file at all: every record reads as missing and preparation writes all ten.
    const auto prepared = orvandel::prepareHighScoreTable(orvandel::decodeHighScoreTable({}));
    QVERIFY(prepared.anyChanged());
    for (bool changed : prepared.changed)
        QVERIFY(changed);
    // Each changed place is filled with the default record, so the prepared table equals the
    // default table exactly.
    QVERIFY(prepared.table == orvandel::defaultHighScoreTable());

    const QByteArray file = toQByteArray(orvandel::encodeHighScoreTable(prepared.table));
    QCOMPARE(file.size(), 320);
    // Pins the layout of one record: four score bytes, then the name padded with spaces to 25,
    // then three zero filler bytes, 32 in all.
    QCOMPARE(kDefaultRecord, QByteArray::fromHex("e8030000") + "Anonymous" + QByteArray(16, ' ') +
                                 QByteArray(3, '\0'));
    // Ten default records back to back and nothing more, so the file has no header.
    QCOMPARE(file, kDefaultRecord.repeated(10));

    // The prepared file is left alone at the next start.
    const auto next =
        orvandel::prepareHighScoreTable(orvandel::decodeHighScoreTable(asBytes(file)));
    // A table of default records has no score below 1000, so preparing it again changes nothing
    // and start-up does not rewrite the file.
    QVERIFY(!next.anyChanged());
}

void TestHighScoreFile::preparationReplacesOnlyLowScores() {
    // Only 700 is below 1000. The 1000s equal the default score and stay, so only place 4 (index
    // 3) must change.
    const QList<int> scores{9000, 5000, 2500, 700, 1000, 1000, 1000, 1000, 1000, 1000};
    QByteArray file;
    // Each record gets a filler byte the encoder does not write, so the rewrite can only match on
    // the first 29 bytes.
    for (int i = 0; i < 10; ++i)
        file +=
            highScoreRecordBytes(scores[i], padded("Player " + QByteArray::number(i + 1)), '\x7F');

    const auto prepared =
        orvandel::prepareHighScoreTable(orvandel::decodeHighScoreTable(asBytes(file)));
    for (int i = 0; i < 10; ++i)
        QCOMPARE(prepared.changed[static_cast<std::size_t>(i)], i == 3);
    // The replaced place holds the default record, not a record shifted up from below.
    QCOMPARE(prepared.table[3], orvandel::defaultHighScoreRecord());

    // Writing back the records the caller rewrites leaves the others as they were, name and score.
    const QByteArray rewritten = toQByteArray(orvandel::encodeHighScoreTable(prepared.table));
    for (int i = 0; i < 10; ++i) {
        const QByteArray expected = i == 3 ? kDefaultRecord : file.mid(32 * i, 32);
        QCOMPARE(rewritten.mid(32 * i, 29), expected.left(29)); // filler is not compared
    }
}

// size is the file length in bytes, and wholeRecords is the number of complete 32-byte records in
// it, capped at 10. For example, 100 bytes is three records (96 bytes) plus 4 bytes of the fourth,
// which must read as empty.
void TestHighScoreFile::recordsBeyondTheEndReadAsEmpty_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("wholeRecords");

    QTest::newRow("empty") << 0 << 0;
    QTest::newRow("one byte short of a record") << 31 << 0;
    QTest::newRow("one record") << 32 << 1;
    QTest::newRow("cut inside the name of record 4") << 100 << 3;
    // 319 bytes lacks only the last filler byte, yet record 10 still reads as missing: a record
    // counts only when all 32 of its bytes are there.
    QTest::newRow("cut in the last filler") << 319 << 9;
    QTest::newRow("whole file") << 320 << 10;
    // Bytes past 320 are ignored rather than read as an eleventh record.
    QTest::newRow("longer than the table") << 400 << 10;
}

void TestHighScoreFile::recordsBeyondTheEndReadAsEmpty() {
    QFETCH(int, size);
    QFETCH(int, wholeRecords);

    // Thirteen copies give 416 bytes, enough to cut every size in the rows, 400 included.
    const QByteArray file = highScoreRecordBytes(4321, padded("Kept")).repeated(13).left(size);
    const HighScoreTable table = orvandel::decodeHighScoreTable(asBytes(file));
    for (int i = 0; i < 10; ++i) {
        // Whole records come back with the name still padded to 25. A cut record reads as a
        // value-initialized HighScoreRecord.
        const HighScoreRecord expected = i < wholeRecords
                                             ? HighScoreRecord{4321, "Kept" + std::string(21, ' ')}
                                             : HighScoreRecord{};
        QCOMPARE(table[static_cast<std::size_t>(i)], expected);
    }

    const auto prepared = orvandel::prepareHighScoreTable(table);
    // Preparation changes exactly the places that did not read whole.
    for (int i = 0; i < 10; ++i)
        QCOMPARE(prepared.changed[static_cast<std::size_t>(i)], i >= wholeRecords);
}

// field is the 25 bytes expected on disk, and readBack is the string decoding gives. Names are cut
// to 25 characters, padded with spaces and stored one byte per character, and a character the byte
// set cannot hold becomes '?'.
void TestHighScoreFile::nameField_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("readBack");

    const QString name30 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcd";
    QTest::newRow("default") << "Anonymous" << padded("Anonymous")
                             << "Anonymous" + QString(16, ' ');
    QTest::newRow("empty") << "" << QByteArray(25, ' ') << QString(25, ' ');
    QTest::newRow("exactly 25") << name30.left(25) << name30.left(25).toLatin1() << name30.left(25);
    QTest::newRow("30 characters cut to 25")
        << name30 << name30.left(25).toLatin1() << name30.left(25);
    // A non-ASCII letter is still one byte in the field and reads back as the same string, so the
    // decoder converts the bytes back, not just copies them.
    QTest::newRow("e acute") << QString::fromUtf8("José") << padded("Jos\xE9")
                             << QString::fromUtf8("José") + QString(21, ' ');
    QTest::newRow("euro sign") << QString::fromUtf8("€uro") << padded("\x80uro")
                               << QString::fromUtf8("€uro") + QString(21, ' ');
    QTest::newRow("outside the code page")
        << QString::fromUtf8("Łukasz 李") << padded("?ukasz ?") << "?ukasz ?" + QString(17, ' ');
    // A character outside the basic plane is two UTF-16 units but becomes a single '?', leaving 22
    // spaces of padding.
    QTest::newRow("outside the basic plane")
        << QString::fromUtf8("A\U0001F600B") << padded("A?B") << "A?B" + QString(22, ' ');
    // The cut counts characters, not UTF-8 bytes: 26 accented letters keep 25.
    QTest::newRow("26 accented letters")
        << QString(26, QChar(0xE9)) << QByteArray(25, '\xE9') << QString(25, QChar(0xE9));
    // Spaces typed at the end simply merge into the padding; the read-back cannot tell them apart.
    QTest::newRow("trailing spaces typed")
        << "Ann  " << padded("Ann  ") << "Ann" + QString(22, ' ');
}

void TestHighScoreFile::nameField() {
    QFETCH(QString, name);
    QFETCH(QByteArray, field);
    QFETCH(QString, readBack);

    // 123456 does not fit in two bytes, so the check covers more than the low bytes of the score.
    const HighScoreRecord record{123456, name.toStdString()};
    const auto bytes = orvandel::encodeHighScoreRecord(record);
    const QByteArray encoded = toQByteArray(bytes);
    QCOMPARE(encoded, highScoreRecordBytes(123456, field));

    // The record is read back from place 10 of a full table, the last offset, byte 288.
    const HighScoreTable table = orvandel::decodeHighScoreTable(asBytes(encoded.repeated(10)));
    QCOMPARE(table[9].Score, 123456);
    QCOMPARE(QString::fromStdString(table[9].PlayerName), readBack);
}

// place is 1-based, and 0 means the score does not enter. after is the score list once the new
// score is inserted and the old tenth dropped.
void TestHighScoreFile::placeOfANewScore_data() {
    QTest::addColumn<QList<int>>("scores");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("place");
    QTest::addColumn<QList<int>>("after");

    const QList<int> defaults(10, 1000);
    // A new score equal to scores already there goes below them: 3000 ties with places 2 and 3 and
    // so gets place 4.
    QTest::newRow("below the equal 3000s")
        << QList<int>{5000, 3000, 3000, 2000, 1000, 1000, 1000, 1000, 1000, 1000} << 3000 << 4
        << QList<int>{5000, 3000, 3000, 3000, 2000, 1000, 1000, 1000, 1000, 1000};
    QTest::newRow("last place below the equal 1500")
        << QList<int>{9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1500, 1200} << 1500 << 10
        << QList<int>{9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1500, 1500};
    QTest::newRow("1005 on the default table")
        << defaults << 1005 << 1
        << QList<int>{1005, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000};
    QTest::newRow("new best score")
        << QList<int>{9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1500, 1200} << 9001 << 1
        << QList<int>{9001, 9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1500};
    QTest::newRow("equal to the best")
        << QList<int>{9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1500, 1200} << 9000 << 2
        << QList<int>{9000, 9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1500};
    // Matching the tenth is not enough; a new score must beat it to get a place.
    QTest::newRow("equal to the tenth: no place") << defaults << 1000 << 0 << defaults;
}

void TestHighScoreFile::placeOfANewScore() {
    QFETCH(QList<int>, scores);
    QFETCH(int, total);
    QFETCH(int, place);
    QFETCH(QList<int>, after);

    const HighScoreTable table = tableOf(scores);
    // value_or(0) turns "no place" into the 0 used in the data rows.
    QCOMPARE(orvandel::newScorePlace(table, total).value_or(0), place);
    if (place == 0)
        return;

    const HighScoreTable adjusted = orvandel::insertNewScore(table, place, total);
    QCOMPARE(scoresOf(adjusted), after);
    // Names move with their scores; the new entry has none, the tenth drops out.
    for (int p = 1; p <= 10; ++p) {
        // Places above the new one keep their names, and the new place is empty until a name is
        // typed. Each place below holds the name from one place higher: with place 4, place 5 has
        // "Player 4" and "Player 10" is gone.
        const std::string expected = p < place    ? "Player " + std::to_string(p)
                                     : p == place ? ""
                                                  : "Player " + std::to_string(p - 1);
        QCOMPARE(adjusted[static_cast<std::size_t>(p - 1)].PlayerName, expected);
    }
}

// tenth is the score at place 10, and a credit enters only when total is strictly greater.
void TestHighScoreFile::creditEntersTheTable_data() {
    QTest::addColumn<int>("tenth");
    QTest::addColumn<int>("total");
    QTest::addColumn<bool>("enters");

    QTest::newRow("1000 on defaults") << 1000 << 1000 << false;
    QTest::newRow("1005 on defaults") << 1000 << 1005 << true;
    QTest::newRow("0 on defaults") << 1000 << 0 << false;
    QTest::newRow("equal to a tenth of 1200") << 1200 << 1200 << false;
    QTest::newRow("one above a tenth of 1200") << 1200 << 1201 << true;
}

void TestHighScoreFile::creditEntersTheTable() {
    QFETCH(int, tenth);
    QFETCH(int, total);
    QFETCH(bool, enters);

    HighScoreTable table = orvandel::defaultHighScoreTable();
    table[0].Score = 50000; // only the tenth counts
    table[9].Score = tenth;
    QCOMPARE(orvandel::entersHighScoreTable(table, total), enters);
}

// typed is what the player left in the name box, and field is the 25 bytes written for it.
void TestHighScoreFile::savingANameAfterAnEntry_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("field");

    QTest::newRow("a name") << QString::fromUtf8("Zoë") << padded("Zo\xEB");
    // An empty box is saved as Anonymous, but a box of blanks is kept as blanks.
    QTest::newRow("empty box") << "" << padded("Anonymous");
    QTest::newRow("blanks are kept") << "  " << QByteArray(25, ' ');
    QTest::newRow("30 characters")
        << "123456789012345678901234567890" << QByteArray("1234567890123456789012345");
}

void TestHighScoreFile::savingANameAfterAnEntry() {
    QFETCH(QString, typed);
    QFETCH(QByteArray, field);

    // Leaving with 1005 on the default table, then Save: the file is the whole table rewritten
    // with the name at the new place.
    HighScoreTable table = orvandel::defaultHighScoreTable();
    // On the default table 1005 beats every 1000 and so gets place 1; value() cannot fail here.
    const int place = orvandel::newScorePlace(table, 1005).value();
    table = orvandel::insertNewScore(table, place, 1005);
    // Only an empty name is swapped for Anonymous. Cutting to 25 happens in the encoder: in the
    // 30-character row, table[0] still holds all 30 but the field keeps 25.
    table[static_cast<std::size_t>(place - 1)].PlayerName =
        orvandel::playerNameToSave(typed.toStdString());
    QCOMPARE(QString::fromStdString(table[0].PlayerName), typed.isEmpty() ? "Anonymous" : typed);

    const QByteArray file = toQByteArray(orvandel::encodeHighScoreTable(table));
    // The new record comes first and nine defaults follow; the tenth default was pushed out.
    QCOMPARE(file, highScoreRecordBytes(1005, field) + kDefaultRecord.repeated(9));
}

QTEST_APPLESS_MAIN(TestHighScoreFile)
#include "tst_highscorefile.moc"
