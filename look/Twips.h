#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QSizeF>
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

// The game's windows read their outer size (frame, title bar and menu bar included) as the client
// area plus a fixed allowance of the game's own for those, so every window lays itself out the
// same with any window manager, and offscreen.
inline constexpr double kFrameWidth = 90;
inline constexpr double kFrameHeight = 690;
inline QSizeF outerSize(const QSize& clientPixels) {
    return {fromPixels(clientPixels.width()) + kFrameWidth,
            fromPixels(clientPixels.height()) + kFrameHeight};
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
