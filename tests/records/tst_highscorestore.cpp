/*
 * Tests the on-disk side of the high-score table inside a fresh temporary folder per test. That
 * folder holds a program folder for HighScore.txt and a per-user data folder that init does not
 * create. Each case builds a HighScoreStore on these two folders and a RecordingMessages sink,
 * usually calls prepare, then checks which file the store chose, the exact bytes on disk and the
 * messages shown. Root ignores permissions, so where they matter a WritableCheck lambda tells the
 * store what may be written. One test uses real permissions and skips when they do not apply.
 */
#include "records/HighScoreStore.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TestFakes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

using namespace orvandel;
using namespace orvandel::test;

namespace {

// A default record as the store writes it for a place it fills.
QByteArray defaultRecord() {
    return highScoreRecordBytes(1000, "Anonymous");
}

QByteArray defaults(int count) {
    return defaultRecord().repeated(count);
}

// Ten records that all stay at start-up, with filler bytes that a rewrite would lose.
QByteArray keptRecords(int count) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += highScoreRecordBytes(9000 - 500 * i, "Kept", static_cast<char>(0xa0 + i));
    return bytes;
}

} // namespace

class TestHighScoreStore : public QObject {
    Q_OBJECT

private slots:
    void init();

    void prepare_data();
    void prepare();
    void writeRecordLeavesTheOtherBytes();
    void writeTableThenRead();
    void location_data();
    void location();
    void readOnlyTableIsCopiedWhenWritten();
    void writableFileInReadOnlyFolderIsWrittenInPlace();
    void readOnlyProgramFolderOnDisk();
    void failure_data();
    void failure();

private:
    // Replaced in each init, which removes the previous test's temporary folder with everything in
    // it.
    std::unique_ptr<QTemporaryDir> temp_;
    QString program_;
    QString data_;
    QString programFile() const { return program_ + QStringLiteral("/HighScore.txt"); }
    QString dataFile() const { return data_ + QStringLiteral("/HighScore.txt"); }
};

void TestHighScoreStore::init() {
    temp_ = std::make_unique<QTemporaryDir>();
    QVERIFY(temp_->isValid());
    program_ = temp_->filePath(QStringLiteral("program"));
    // Two levels below the temporary root and not created here, so tests can see whether the store
    // makes it.
    data_ = temp_->filePath(QStringLiteral("data/Orvandel Poker"));
    // Only the program folder exists when a test starts.
    QVERIFY(QDir().mkpath(program_));
}

void TestHighScoreStore::prepare_data() {
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    // A missing file and an empty one both end as ten default records in the program folder.
    QTest::newRow("no file") << false << QByteArray() << defaults(10);
    QTest::newRow("empty file") << true << QByteArray() << defaults(10);
    QTest::newRow("all ten at least 1000") << true << keptRecords(10) << keptRecords(10);
    // Only the low record is rewritten: the kept records keep their own filler, and the replaced
    // one gets the default's.
    QTest::newRow("record 4 at 700")
        << true << keptRecords(3) + highScoreRecordBytes(700, "Low Roller", 'x') + keptRecords(6)
        << keptRecords(3) + defaultRecord() + keptRecords(6);
    // 999 is below 1000, and a negative score is replaced too.
    QTest::newRow("999 and a negative score")
        << true << highScoreRecordBytes(999, "A") + keptRecords(8) + highScoreRecordBytes(-5, "B")
        << defaultRecord() + keptRecords(8) + defaultRecord();
    QTest::newRow("cut after three records")
        << true << keptRecords(3) << keptRecords(3) + defaults(7);
    // 42 bytes is one whole record plus ten bytes of the second, and the partial record is
    // replaced, not merged.
    QTest::newRow("cut inside record 2")
        << true << keptRecords(2).left(42) << keptRecords(1) + defaults(9);
    // Bytes past the 320 of the table survive, so the store leaves alone bytes it does not write.
    QTest::newRow("bytes after the table are kept")
        << true << keptRecords(10) + "tail" << keptRecords(10) + "tail";
}

void TestHighScoreStore::prepare() {
    QFETCH(bool, exists);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    // In the "no file" row the program folder has no HighScore.txt at all.
    if (exists)
        writeFile(programFile(), before);

    RecordingMessages messages;
    HighScoreStore store(program_, data_, messages);
    store.prepare();

    QCOMPARE(store.filePath(), programFile());
    QCOMPARE(readFile(programFile()), after);
    // None of these inputs is a failure the player is told about.
    QVERIFY(messages.shown.empty());
}

void TestHighScoreStore::writeRecordLeavesTheOtherBytes() {
    const QByteArray before = keptRecords(10);
    writeFile(programFile(), before);
    RecordingMessages messages;
    HighScoreStore store(program_, data_, messages);

    // Places are 1-based: place 5 is record index 4, at byte 128.
    QVERIFY(store.writeRecord(5, {4321, "A name longer than twenty-five"}));

    QByteArray expected = before;
    // Only those 32 bytes differ, and the other records' own fillers show they were not rewritten.
    expected.replace(4 * 32, 32, highScoreRecordBytes(4321, "A name longer than twenty-five"));
    QCOMPARE(readFile(programFile()), expected);
    // The name reads back cut to 25 characters.
    QCOMPARE(store.read()[4].PlayerName, std::string("A name longer than twenty"));
}

void TestHighScoreStore::writeTableThenRead() {
    RecordingMessages messages;
    HighScoreStore store(program_, data_, messages);
    HighScoreTable table = defaultHighScoreTable();
    table[0] = {123456, "Émile"};
    // An empty name and a negative score are written as given; writeTable does not apply the
    // start-up replacement.
    table[9] = {-1, ""};

    // Works without prepare; with nothing on disk, the file goes to the program folder.
    QVERIFY(store.writeTable(table));

    QCOMPARE(readFile(programFile()).size(), 320);
    // The name field starts after the four score bytes, and É takes one byte there.
    QCOMPARE(readFile(programFile()).mid(4, 25), QByteArray("\xc9mile").leftJustified(25));
    const HighScoreTable read = store.read();
    QCOMPARE(read[0].Score, 123456);
    QCOMPARE(read[0].PlayerName, std::string("Émile                    "));
    QCOMPARE(read[9].Score, -1);
}

// The first three columns set what the writable check reports. inProgramFolder is where the store
// should settle, and dataAfter is the expected bytes of the user's copy.
void TestHighScoreStore::location_data() {
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<bool>("fileThere");
    QTest::addColumn<bool>("fileWritable");
    QTest::addColumn<bool>("inProgramFolder");
    QTest::addColumn<QByteArray>("dataAfter"); // the user's copy after start-up

    QTest::newRow("program folder writable") << true << false << false << true << QByteArray();
    // With no file and no way to write in the program folder, the default table is made in the
    // data folder.
    QTest::newRow("read-only folder, no file") << false << false << false << false << defaults(10);
    // A writable file is used in place even when its folder is read-only.
    QTest::newRow("read-only folder, writable file")
        << false << true << true << true << QByteArray();
    // A full table needs no write at start-up, so no copy is made yet.
    QTest::newRow("read-only folder, read-only file")
        << false << true << false << false << QByteArray();
}

void TestHighScoreStore::location() {
    QFETCH(bool, folderWritable);
    QFETCH(bool, fileThere);
    QFETCH(bool, fileWritable);
    QFETCH(bool, inProgramFolder);
    QFETCH(QByteArray, dataAfter);
    // Ten kept records need no repair, so prepare writes nothing when the file is there.
    const QByteArray existing = keptRecords(10);
    if (fileThere)
        writeFile(programFile(), existing);
    // Permissions do not hold back root, so the store is told what may be written.
    auto isWritable = [&](const QString& path) {
        if (QDir(path) == QDir(program_))
            return folderWritable;
        if (path == programFile())
            return fileWritable;
        // Any other path, such as the data folder, is asked of the disk.
        return HighScoreStore::isWritableOnDisk(path);
    };

    RecordingMessages messages;
    HighScoreStore store(program_, data_, messages, isWritable);
    store.prepare();

    QCOMPARE(store.filePath(), inProgramFolder ? programFile() : dataFile());
    const QByteArray expectedInProgramFolder =
        fileThere ? existing : (inProgramFolder ? defaults(10) : QByteArray());
    QCOMPARE(readFile(programFile()), expectedInProgramFolder);
    QCOMPARE(readFile(dataFile()), dataAfter);
    // With the file there, its first score of 9000 is read even when the store settled on the data
    // folder; otherwise the default is 1000.
    QCOMPARE(store.read()[0].Score, fileThere ? 9000 : 1000); // the player's table, when there
    QVERIFY(messages.shown.empty());
}

void TestHighScoreStore::readOnlyTableIsCopiedWhenWritten() {
    // Five real scores: the file ends after them, as an older table may.
    QByteArray existing;
    for (const int score : {8000, 6500, 4000, 2500, 1500})
        existing += highScoreRecordBytes(score, "Kept", 'k');
    writeFile(programFile(), existing);
    // Permissions do not hold back root, so the store is told that nothing there may be written.
    auto isWritable = [this](const QString& path) {
        // Every path under the program folder, the folder itself and the file alike, counts as
        // read-only.
        return !path.startsWith(program_) && HighScoreStore::isWritableOnDisk(path);
    };
    // prepare fills places 6 to 10 with defaults.
    const QByteArray prepared = existing + defaults(5);

    RecordingMessages messages;
    {
        HighScoreStore store(program_, data_, messages, isWritable);
        store.prepare(); // fills the missing places: the first write, so the copy is made
        QCOMPARE(store.filePath(), dataFile());
        QCOMPARE(readFile(dataFile()), prepared);
        const HighScoreTable table = store.read();
        QCOMPARE(table[0].Score, 8000);
        QCOMPARE(table[4].Score, 1500);
        QCOMPARE(table[5].Score, 1000);
    }
    // The second store still finds 8000 first, so it reads the copy and not these defaults.
    writeFile(programFile(), defaults(10)); // from now on the copy is the table in play
    {
        HighScoreStore store(program_, data_, messages, isWritable);
        store.prepare();
        QCOMPARE(store.read()[0].Score, 8000);
        // Place 7 is byte 192. Only the data copy changes, and the program file keeps the defaults
        // written above.
        QVERIFY(store.writeRecord(7, {1200, "New"}));
        QByteArray expected = prepared;
        expected.replace(6 * 32, 32, highScoreRecordBytes(1200, "New"));
        QCOMPARE(readFile(dataFile()), expected);
    }
    QCOMPARE(readFile(programFile()), defaults(10));
    QVERIFY(messages.shown.empty());
}

void TestHighScoreStore::readOnlyProgramFolderOnDisk() {
    // Owner may read and list the folder but not write in it.
    QVERIFY(QFile::setPermissions(program_, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // Gives write permission back so the temporary folder can be removed.
    auto restore = qScopeGuard([this] {
        QFile::setPermissions(program_, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner);
    });
    {
        QFile probe(program_ + QStringLiteral("/probe"));
        // If a file can still be made here, permissions are not enforced for this user and there
        // is nothing to test.
        if (probe.open(QIODevice::WriteOnly))
            QSKIP("folder permissions do not stop this user (root); see location()");
    }

    RecordingMessages messages;
    HighScoreStore store(program_, data_, messages);
    store.prepare();

    QCOMPARE(store.filePath(), dataFile());
    QCOMPARE(readFile(dataFile()), defaults(10));
    QVERIFY(messages.shown.empty());
}

void TestHighScoreStore::failure_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("the file's name is taken by a folder") << QStringLiteral("folder in the way");
    QTest::newRow("the data folder cannot be made") << QStringLiteral("no data folder");
}

void TestHighScoreStore::failure() {
    QFETCH(QString, fault);
    HighScoreStore::WritableCheck isWritable = HighScoreStore::isWritableOnDisk;
    if (fault == QLatin1String("folder in the way")) {
        // A folder at the file's path makes reading and writing the file fail.
        QVERIFY(QDir().mkpath(programFile()));
    } else {
        // Nothing is writable where the store looks. A plain file sits where the data folder's
        // parent should be, so that folder cannot be made.
        isWritable = [](const QString&) { return false; };
        writeFile(temp_->filePath(QStringLiteral("data")), "a file, not a folder");
    }

    RecordingMessages messages;
    HighScoreStore store(program_, data_, messages, isWritable);
    store.prepare();
    // Leaving the game reads the tenth score: it must not see a table of zeros and offer every
    // credit.
    QCOMPARE(store.read()[9].Score, 1000);
    // Exactly one message at start-up, naming the file with native separators and ending in the
    // fixed sentence.
    QCOMPARE(messages.shown.size(), std::size_t(1));
    const QString problem = QString::fromStdString(messages.shown.front());
    QVERIFY2(problem.contains(QDir::toNativeSeparators(store.filePath())), qPrintable(problem));
    QVERIFY2(problem.endsWith(QLatin1String("The game goes on without it.")), qPrintable(problem));

    // A new score goes in second; the lower ones move down.
    HighScoreTable table = store.read();
    // Moves places 2 to 9 down one, overwriting the tenth, so place 2 is free for the new score.
    std::move_backward(table.begin() + 1, table.end() - 1, table.end());
    table[1] = {3000, ""};
    // Returns false when the score cannot be written; 2 is the 1-based place.
    QVERIFY(!store.saveNewScore(table, 2, {3000, "Second"}));

    // The player hears once that the table is not kept, and once that this score was not saved.
    QCOMPARE(messages.shown.size(), std::size_t(2));
    const QString notSaved = QString::fromStdString(messages.shown.back());
    QVERIFY2(notSaved.contains(QDir::toNativeSeparators(store.filePath())), qPrintable(notSaved));
    QVERIFY2(notSaved.endsWith(QLatin1String(". Your score was not saved.")), qPrintable(notSaved));
    // The game goes on with the table in memory.
    const HighScoreTable read = store.read();
    // The table in memory has the new score even though nothing reached the disk, and the name is
    // padded to 25.
    QCOMPARE(read[0].Score, 1000);
    QCOMPARE(read[1].Score, 3000);
    QCOMPARE(read[1].PlayerName, std::string("Second                   "));
    QCOMPARE(read[2].Score, 1000);
    // Reading again shows no further message.
    QCOMPARE(messages.shown.size(), std::size_t(2));
}

void TestHighScoreStore::writableFileInReadOnlyFolderIsWrittenInPlace() {
    const QByteArray existing = keptRecords(10);
    writeFile(programFile(), existing);
    // Permissions do not hold back root, so the store is told that only the file may be written.
    auto isWritable = [this](const QString& path) {
        return QDir(path) != QDir(program_) && HighScoreStore::isWritableOnDisk(path);
    };
    // A file replaced through its folder would leave this handle on the old bytes.
    QFile before(programFile());
    QVERIFY(before.open(QIODevice::ReadOnly));

    RecordingMessages messages;
    {
        HighScoreStore store(program_, data_, messages, isWritable);
        store.prepare();
        // Place 10 is the last record, at byte 288.
        QVERIFY(store.writeRecord(10, {2000, "New"}));
    }

    QByteArray expected = existing;
    expected.replace(9 * 32, 32, highScoreRecordBytes(2000, "New"));
    QCOMPARE(readFile(programFile()), expected);
    // The handle opened earlier sees the new bytes, so the store wrote into the existing file
    // rather than replacing it.
    QCOMPARE(before.readAll(), expected);
    // No copy is made in the data folder.
    QVERIFY(!QFileInfo::exists(dataFile()));
    HighScoreStore again(program_, data_, messages, isWritable);
    again.prepare();
    // A new store on the same folders finds the saved score at place 10.
    QCOMPARE(again.read()[9].Score, 2000);
    QVERIFY(messages.shown.empty());
}

QTEST_GUILESS_MAIN(TestHighScoreStore)
#include "tst_highscorestore.moc"
