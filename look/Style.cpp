/*
 * Helpers the game's windows call to take the table look: the green palette, centring on a screen,
 * and a fallback font face.
 */
#include "look/Style.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace orvandel::style {

void paintTableGreen(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, kTableGreen);
    palette.setColor(QPalette::WindowText, Qt::black);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void centreOnScreen(QWidget* window) {
    QWidget* owner = window->parentWidget();
    const QScreen* screen = owner ? owner->screen() : window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // Subtracting the window's own centre, which is half its size, puts its middle on the middle
    // of the screen's usable area.
    window->move(screen->availableGeometry().center() - window->rect().center());
}

void installFontSubstitution() {
    if (!QFontDatabase::families().contains(kFontFamily))
        QFont::insertSubstitution(kFontFamily, QStringLiteral("Comic Neue"));
}

} // namespace orvandel::style
