#include "SavedGameStore.h"

#include <QFile>
#include <QSaveFile>
#include <stdexcept>

namespace orvandel {

QString writeSavedGame(const QString& path, const SavedGameRecord& record) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = encodeSavedGame(record);
    } catch (const std::length_error&) {
        return QStringLiteral("The game does not fit into a saved-game record.");
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const auto size = static_cast<qint64>(bytes.size());
    // QSaveFile's commit alone can report success for a record that reached the disk only in
    // part (a full device, a file size limit), so the data is flushed and measured first.
    if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size || !file.flush() ||
        file.size() != size) {
        const QString reason = file.error() != QFileDevice::NoError
                                   ? file.errorString()
                                   : QStringLiteral("Only part of the game could be written.");
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

SavedGameDecodeResult readSavedGame(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, file.errorString().toStdString()};
    // Only the record matters; whatever follows it is never read.
    const QByteArray data = file.read(static_cast<qint64>(kSavedGameRecordSize));
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt, file.errorString().toStdString()};
    return decodeSavedGame(std::span(reinterpret_cast<const std::uint8_t*>(data.constData()),
                                     static_cast<std::size_t>(data.size())));
}

} // namespace orvandel
