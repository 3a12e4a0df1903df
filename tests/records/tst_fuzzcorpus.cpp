#include "fuzz/PlaySavedGame.h"
#include "records/HighScoreFile.h"
#include "records/SavedGameFile.h"
#include "tests/support/FileBytes.h"

#include <QtTest>

// Replays the seed corpus of the file-format fuzzers through the decoders: nothing may crash,
// saved games named valid-* must open and be written back the same, bad-* must be refused, and
// every high-score file must read with missing records empty. Every saved game that opens is
// also played on by the script after its record, as the game-play fuzzer does.

using namespace orvandel::test;

namespace {

void addCorpusRows(const QString& folder, bool addColumn = true) {
    if (addColumn)
        QTest::addColumn<QString>("path");
    const QDir dir(QStringLiteral(ORVANDEL_FUZZ_CORPUS_DIR "/") + folder);
    const QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Name);
    QVERIFY2(!files.isEmpty(), qPrintable("no seed files in " + dir.path()));
    for (const QFileInfo& file : files)
        QTest::newRow(qPrintable(file.fileName())) << file.filePath();
}

} // namespace

class TestFuzzCorpus : public QObject {
    Q_OBJECT

private slots:
    void savedGames_data() { addCorpusRows("saved_game"); }
    void savedGames();
    void highScores_data() { addCorpusRows("high_scores"); }
    void highScores();
    void playedGames_data() {
        addCorpusRows("play_saved_game");
        addCorpusRows("saved_game", false);
    }
    void playedGames();
};

void TestFuzzCorpus::savedGames() {
    QFETCH(QString, path);
    const QString name = QFileInfo(path).fileName();
    QVERIFY(QFileInfo::exists(path));
    const QByteArray file = readFile(path);
    const auto result = orvandel::decodeSavedGame(asBytes(file));

    if (name.startsWith("valid-")) {
        QVERIFY2(result.record.has_value(), result.error.c_str());
        QVERIFY(result.error.empty());
        // What we write matches the file up to the end of its strings; the filler is ours.
        const QByteArray written = toQByteArray(orvandel::encodeSavedGame(*result.record));
        qsizetype end = 348;
        for (int i = 0; i < 6; ++i)
            end += 2 + static_cast<quint8>(file[end]) + 256 * static_cast<quint8>(file[end + 1]);
        QCOMPARE(written.left(end), file.left(end));
    } else if (name.startsWith("bad-")) {
        QVERIFY(!result.record.has_value());
        QVERIFY(!result.error.empty());
    } else {
        QFAIL("name saved-game seeds valid-* or bad-*");
    }
}

void TestFuzzCorpus::highScores() {
    QFETCH(QString, path);
    const QString name = QFileInfo(path).fileName();
    QVERIFY(QFileInfo::exists(path));
    const QByteArray file = readFile(path);
    const orvandel::HighScoreTable table = orvandel::decodeHighScoreTable(asBytes(file));
    const QByteArray written = toQByteArray(orvandel::encodeHighScoreTable(table));
    QCOMPARE(written.size(), 320);

    const int whole = static_cast<int>(std::min<qsizetype>(file.size() / 32, 10));
    if (name.startsWith("valid-"))
        QCOMPARE(whole, 10);
    else if (name.startsWith("short-"))
        QVERIFY(whole < 10);
    else
        QFAIL("name high-score seeds valid-* or short-*");

    for (int i = 0; i < 10; ++i) {
        if (i < whole) {
            // Score and name come back byte for byte; the filler is ours.
            QCOMPARE(written.mid(32 * i, 29), file.mid(32 * i, 29));
        } else {
            QCOMPARE(table[static_cast<std::size_t>(i)], orvandel::HighScoreRecord{});
        }
    }
}

void TestFuzzCorpus::playedGames() {
    QFETCH(QString, path);
    const QByteArray file = readFile(path);
    QVERIFY(!file.isEmpty() || path.endsWith("bad-empty.opg"));
    // The seeds of the game-play fuzzer are there to reach the game, so each must open.
    if (QFileInfo(path).dir().dirName() == "play_saved_game")
        QVERIFY(orvandel::fuzz::opensAsSavedGame(asBytes(file)));
    const std::string problem = orvandel::fuzz::playSavedGame(asBytes(file));
    QVERIFY2(problem.empty(), problem.c_str());
}

QTEST_APPLESS_MAIN(TestFuzzCorpus)
#include "tst_fuzzcorpus.moc"
