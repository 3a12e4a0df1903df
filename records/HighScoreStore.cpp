#include "records/HighScoreStore.h"

#include "records/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace orvandel {

namespace {

// Overwrites the bytes of one record, lengthening a short file as far as needed. A gap left
// before the record reads as records of score 0, as a missing record does.
void patchRecord(QByteArray& bytes, int place, const HighScoreRecord& record) {
    const auto offset = static_cast<qsizetype>(highScoreRecordOffset(place));
    const auto encoded = encodeHighScoreRecord(record);
    if (bytes.size() < offset + static_cast<qsizetype>(encoded.size()))
        bytes.resize(offset + static_cast<qsizetype>(encoded.size()), '\0');
    std::copy(encoded.begin(), encoded.end(), bytes.begin() + offset);
}

HighScoreTable decode(const QByteArray& bytes) {
    return decodeHighScoreTable(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                          static_cast<std::size_t>(bytes.size())));
}

QByteArray encode(const HighScoreTable& table) {
    const std::vector<std::uint8_t> bytes = encodeHighScoreTable(table);
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

} // namespace

bool HighScoreStore::isWritableOnDisk(const QString& path) {
    return QFileInfo(path).isWritable();
}

HighScoreStore::HighScoreStore(const QString& programFolder, const QString& dataFolder,
                               MessageSink& messages, WritableCheck isWritable)
    : messages_(messages), table_(decode(encode(defaultHighScoreTable()))) {
    const QString inProgramFolder = QDir(programFolder).filePath(QLatin1String(kFileName));
    const bool folderWritable = isWritable(programFolder);
    const bool useProgramFolder =
        folderWritable || (QFileInfo::exists(inProgramFolder) && isWritable(inProgramFolder));
    // No new file can be made beside the table there, so it is overwritten where it stands.
    writeInPlace_ = useProgramFolder && !folderWritable;
    path_ =
        useProgramFolder ? inProgramFolder : QDir(dataFolder).filePath(QLatin1String(kFileName));
    if (!useProgramFolder && QFileInfo::exists(inProgramFolder))
        readOnlyTable_ = inProgramFolder;
}

void HighScoreStore::prepare() {
    const std::optional<QByteArray> onDisk = readBytes();
    QByteArray bytes = onDisk.value_or(encode(table_));
    const PreparedHighScores prepared = prepareHighScoreTable(decode(bytes));
    for (int place = 1; place <= kHighScorePlaces; ++place) {
        if (prepared.changed[static_cast<std::size_t>(place - 1)])
            patchRecord(bytes, place, prepared.table[static_cast<std::size_t>(place - 1)]);
    }
    table_ = decode(bytes);
    if (onDisk && prepared.anyChanged())
        writeBytes(bytes);
}

HighScoreTable HighScoreStore::read() {
    if (const std::optional<QByteArray> bytes = readBytes())
        table_ = decode(*bytes);
    return table_;
}

bool HighScoreStore::writeTable(const HighScoreTable& table) {
    const QByteArray bytes = encode(table);
    table_ = decode(bytes); // names as the file keeps them: cut to 25 characters and padded
    return readBytes() && writeBytes(bytes);
}

bool HighScoreStore::writeRecord(int place, const HighScoreRecord& record) {
    const std::optional<QByteArray> onDisk = readBytes();
    QByteArray bytes = onDisk.value_or(encode(table_));
    patchRecord(bytes, place, record);
    table_ = decode(bytes);
    return onDisk && writeBytes(bytes);
}

bool HighScoreStore::saveNewScore(const HighScoreTable& table, int place,
                                  const HighScoreRecord& record) {
    const bool wasFailed = failed_;
    // The new score goes in with an empty name first, moving the lower entries down; then the
    // record at its place gets the name.
    const bool tableSaved = writeTable(table);
    const bool saved = writeRecord(place, record) && tableSaved;
    // A failure during these writes has just been reported; an earlier one said nothing about
    // this score.
    if (wasFailed)
        messages_.showMessage(
            (problem_ + QStringLiteral(" Your score was not saved.")).toStdString());
    return saved;
}

std::optional<QByteArray> HighScoreStore::readBytes() {
    if (failed_)
        return std::nullopt; // the table is kept in memory only
    const bool copyMade = QFileInfo::exists(path_) || readOnlyTable_.isEmpty();
    QFile file(copyMade ? path_ : readOnlyTable_);
    if (!file.exists())
        return QByteArray();
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        fail(QStringLiteral("The high-score table could not be read from %1: %2.")
                 .arg(QDir::toNativeSeparators(file.fileName()), file.errorString()));
        return std::nullopt;
    }
    return bytes;
}

bool HighScoreStore::writeBytes(const QByteArray& bytes) {
    const QString saveFailed = QStringLiteral("The high-score table could not be saved to %1: %2.");
    const QString where = QDir::toNativeSeparators(path_);
    if (!QDir().mkpath(QFileInfo(path_).absolutePath())) {
        fail(saveFailed.arg(where, QStringLiteral("its folder could not be created")));
        return false;
    }
    const QString problem = writeWholeFile(path_, bytes, writeInPlace_);
    if (!problem.isEmpty()) {
        fail(saveFailed.arg(where, problem));
        return false;
    }
    return true;
}

void HighScoreStore::fail(const QString& message) {
    failed_ = true;
    problem_ = message;
    messages_.showMessage(
        (message + QStringLiteral(" The game goes on without it.")).toStdString());
}

} // namespace orvandel
