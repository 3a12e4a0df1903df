#include "records/WholeFile.h"

#include <QFile>
#include <QSaveFile>

namespace orvandel {

namespace {

// Writes the bytes to an open file. A write can report success for data that reached the disk only
// in part (a full device, a file size limit), so the data is flushed and measured.
QString writeAll(QFileDevice& file, const QByteArray& bytes) {
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes) == size && file.flush() && file.size() == size)
        return {};
    return file.error() != QFileDevice::NoError
               ? file.errorString()
               : QStringLiteral("only part of the data could be written");
}

} // namespace

QString writeWholeFile(const QString& path, const QByteArray& bytes, bool inPlace) {
    if (inPlace) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return file.errorString();
        return writeAll(file, bytes);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (QString problem = writeAll(file, bytes); !problem.isEmpty()) {
        file.cancelWriting();
        return problem;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace orvandel
