/*
 * Passes the address to the opener given at construction; when that opener returns false, the
 * player gets a message that holds the address for copying by hand.
 */
#include "ui/help/QtWebLink.h"

#include <QDesktopServices>

namespace orvandel {

bool QtWebLink::openOnDesktop(const QUrl& address) {
    return QDesktopServices::openUrl(address);
}

void QtWebLink::HyperJump(const QString& address) {
    if (open_(QUrl(address)))
        return;
    messages_.showMessage(QStringLiteral("The web page could not be opened: no web browser was "
                                         "found. You can copy its address:\n\n%1")
                              .arg(address)
                              .toStdString());
}

} // namespace orvandel
