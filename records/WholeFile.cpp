#include "records/WholeFile.h"

#include <QSaveFile>

namespace orvandel {

QString writeWholeFile(const QString& path, const QByteArray& bytes, bool directWriteFallback) {
    QSaveFile file(path);
    file.setDirectWriteFallback(directWriteFallback);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // QSaveFile's commit alone can report success for data that reached the disk only in part
    // (a full device, a file size limit), so the data is flushed and measured first.
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes) != size || !file.flush() || file.size() != size) {
        const QString reason = file.error() != QFileDevice::NoError
                                   ? file.errorString()
                                   : QStringLiteral("only part of the data could be written");
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace orvandel
