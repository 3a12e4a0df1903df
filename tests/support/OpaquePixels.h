#pragma once

#include <QImage>
#include <QString>

namespace orvandel::test {

// Whether `shown` has every opaque pixel of `picture` at the same place, as a widget that paints
// the picture over its background shows it; `picture` must have at least one. Both images in
// one 32-bit ARGB format (premultiplied or not: opaque pixels read the same in both). On a
// difference, `problem` says where.
inline bool showsOpaquePixels(const QImage& shown, const QImage& picture, QString& problem) {
    int opaque = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(picture.pixel(x, y)) != 255)
                continue;
            ++opaque;
            if (!shown.valid(x, y) || shown.pixel(x, y) != picture.pixel(x, y)) {
                problem = QStringLiteral("the pixel at %1, %2 differs").arg(x).arg(y);
                return false;
            }
        }
    }
    if (opaque == 0)
        problem = QStringLiteral("the picture has no opaque pixel");
    return opaque > 0;
}

} // namespace orvandel::test
