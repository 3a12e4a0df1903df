#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

// The look shared by the game's windows.
namespace orvandel::style {

inline const QColor kTableGreen(0, 128, 0);     // window backgrounds
inline const QColor kLabelGreen(0, 192, 0);     // labels, text boxes and grid headers
inline const QColor kHighlightGreen(0, 255, 0); // a highlighted pay-table line, grid bands

inline const QString kFontFamily = QStringLiteral("Comic Sans MS");

// A colour as a style sheet writes it.
inline QString rgb(const QColor& c) {
    return QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// The text boxes of the game's windows: label green with a thin black border.
inline QString textBoxStyleSheet() {
    return QStringLiteral("QLineEdit { background: %1; border: 1px solid black; }")
        .arg(rgb(kLabelGreen));
}

inline QFont font(double pointSize, bool bold = false) {
    QFont f(kFontFamily);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

// Fills a window's or client area's background with the table green, text in black.
void paintTableGreen(QWidget* widget);

// Moves a window to the middle of the usable area of its owner's screen, or of its own screen
// when it has no owner.
void centreOnScreen(QWidget* window);

// Where the game's face is not installed, Debian's look-alike stands in for it.
void installFontSubstitution();

} // namespace orvandel::style
