#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>
#include <cstdint>
#include <span>

// Bytes of files for the tests of the file formats and of the places that read and write them.
// Expected bytes are laid out here by hand, never by the formats' own code.
namespace orvandel::test {

// The bytes of a QByteArray as the formats read them.
inline std::span<const std::uint8_t> asBytes(const QByteArray& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
            static_cast<std::size_t>(bytes.size())};
}

// What a format wrote, as a QByteArray.
inline QByteArray toQByteArray(std::span<const std::uint8_t> bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

// The whole file; empty when it does not exist or cannot be read.
inline QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes `bytes` the whole file; a failure fails the test.
inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A little-endian integer of `size` bytes at `offset`.
inline void putLE(QByteArray& bytes, qsizetype offset, qint64 value, int size) {
    for (int i = 0; i < size; ++i)
        bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The signed little-endian integer of `size` bytes at `offset`.
inline qint64 getLE(const QByteArray& bytes, qsizetype offset, int size) {
    quint64 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<quint8>(bytes[offset + i]);
    const int bits = 8 * size;
    if (bits < 64 && (value & (quint64(1) << (bits - 1))))
        value |= ~quint64(0) << bits; // sign-extend
    return static_cast<qint64>(value);
}

// One 32-byte high-score record: the score, the name cut or padded with spaces to 25 bytes, and
// three filler bytes.
inline QByteArray highScoreRecordBytes(qint32 score, const QByteArray& name, char filler = '\0') {
    QByteArray bytes(4, '\0');
    putLE(bytes, 0, score, 4);
    bytes += name.leftJustified(25, ' ', true);
    bytes += QByteArray(3, filler);
    return bytes;
}

} // namespace orvandel::test
