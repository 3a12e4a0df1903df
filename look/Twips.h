#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <cmath>

// Positions and sizes of the game's windows are designed in twips, 15 to a pixel. This is the
// one place where they become pixels.
namespace orvandel::twips {

inline constexpr double kPerPixel = 15.0;

inline int toPixels(double twips) {
    return static_cast<int>(std::lround(twips / kPerPixel));
}
inline double fromPixels(int pixels) {
    return pixels * kPerPixel;
}

inline QPoint point(const QPointF& twips) {
    return {toPixels(twips.x()), toPixels(twips.y())};
}
inline QRect rect(double left, double top, double width, double height) {
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}
inline QSize size(double width, double height) {
    return {toPixels(width), toPixels(height)};
}

} // namespace orvandel::twips
