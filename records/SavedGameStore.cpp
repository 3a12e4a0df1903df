/*
 * Connects the saved-game format to files. Writing encodes the record and hands the bytes to
 * writeWholeFile, turning the only exception encodeSavedGame throws into a message for the player.
 * Reading takes at most one record's bytes and leaves the judging to decodeSavedGame.
 */
#include "records/SavedGameStore.h"

#include "records/WholeFile.h"

#include <QFile>
#include <stdexcept>

namespace orvandel {

QString writeSavedGame(const QString& path, const SavedGameRecord& record) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = encodeSavedGame(record);
    } catch (const std::length_error&) {
        return QStringLiteral("The game does not fit into a saved-game record.");
    }
    return writeWholeFile(path, QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                           static_cast<qsizetype>(bytes.size())));
}

SavedGameDecodeResult readSavedGame(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, file.errorString().toStdString()};
    // Only the record matters; whatever follows it is never read.
    const QByteArray data = file.read(static_cast<qint64>(kSavedGameRecordSize));
    // A short file is no error here: the fewer bytes go on to decodeSavedGame, which reports the
    // file as too short.
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt, file.errorString().toStdString()};
    return decodeSavedGame(std::span(reinterpret_cast<const std::uint8_t*>(data.constData()),
                                     static_cast<std::size_t>(data.size())));
}

} // namespace orvandel
