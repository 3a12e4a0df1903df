#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// The look shared by the game's windows.
namespace orvandel::style {

inline const QColor kTableGreen(0, 128, 0);     // window backgrounds
inline const QColor kLabelGreen(0, 192, 0);     // labels, text boxes and grid headers
inline const QColor kHighlightGreen(0, 255, 0); // a highlighted pay-table line, grid bands

inline const QString kFontFamily = QStringLiteral("Comic Sans MS");

inline QFont font(double pointSize, bool bold = false) {
    QFont f(kFontFamily);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

// Where the design's face is not installed, Debian's look-alike stands in for it.
void installFontSubstitution();

} // namespace orvandel::style
