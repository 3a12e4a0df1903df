#include "GameFileDialogs.h"
#include "MainWindow.h"
#include "QtMessageBox.h"
#include "Style.h"
#include "SystemRandom.h"

#include <QApplication>
#include <QScreen>
#include <QStandardPaths>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvandel Poker"));
    QApplication::setApplicationVersion(QStringLiteral("2.0"));
    QApplication::setOrganizationName(QStringLiteral("Orvandel Software"));
    orvandel::style::installFontSubstitution();

    orvandel::SystemRandom random;
    orvandel::QtMessageBox messages;
    orvandel::QtGameFileDialogs fileDialogs(
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    orvandel::MainWindow window({messages, random, fileDialogs});
    messages.setParent(&window);

    // Centred on the screen.
    window.adjustSize();
    const QRect screen = window.screen()->availableGeometry();
    window.move(screen.center() - window.rect().center());
    window.show();
    return app.exec();
}
