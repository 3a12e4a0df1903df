#pragma once

#include <QByteArray>
#include <QString>

namespace orvandel {

// Writes a file so that it holds the new bytes whole or keeps what it held: the bytes go to a
// temporary file that replaces the old one only once it is complete. Where only the file, not its
// folder, may be written, `directWriteFallback` lets it be written in place instead. Returns an
// empty string on success, else the reason.
QString writeWholeFile(const QString& path, const QByteArray& bytes,
                       bool directWriteFallback = false);

} // namespace orvandel
