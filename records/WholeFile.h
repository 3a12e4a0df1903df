#pragma once

#include <QByteArray>
#include <QString>

namespace orvandel {

// Writes a file so that it holds the new bytes whole or keeps what it held: the bytes go to a
// temporary file that replaces the old one only once it is complete. A file whose folder may not
// be written is written `inPlace` instead, which cannot keep the old bytes if the write fails
// part way. Returns an empty string on success, else the reason.
QString writeWholeFile(const QString& path, const QByteArray& bytes, bool inPlace = false);

} // namespace orvandel
