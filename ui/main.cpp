#include "MainWindow.h"
#include "QtMessageBox.h"
#include "Style.h"
#include "SystemRandom.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvandel Poker"));
    QApplication::setApplicationVersion(QStringLiteral("2.0"));
    QApplication::setOrganizationName(QStringLiteral("Orvandel Software"));
    orvandel::style::installFontSubstitution();

    orvandel::SystemRandom random;
    orvandel::QtMessageBox messages;
    orvandel::MainWindow window({messages, random});
    messages.setParent(&window);

    // Centred on the screen.
    window.adjustSize();
    const QRect screen = window.screen()->availableGeometry();
    window.move(screen.center() - window.rect().center());
    window.show();
    return app.exec();
}
