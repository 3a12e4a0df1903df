#include "look/Style.h"

#include <QFontDatabase>
#include <QPalette>
#include <QWidget>

namespace orvandel::style {

void paintTableGreen(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, kTableGreen);
    palette.setColor(QPalette::WindowText, Qt::black);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void installFontSubstitution() {
    if (!QFontDatabase::families().contains(kFontFamily))
        QFont::insertSubstitution(kFontFamily, QStringLiteral("Comic Neue"));
}

} // namespace orvandel::style
