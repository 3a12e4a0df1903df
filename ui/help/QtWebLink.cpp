#include "ui/help/QtWebLink.h"

#include <QDesktopServices>
#include <QUrl>

namespace orvandel {

void QtWebLink::HyperJump(const QString& address) {
    QDesktopServices::openUrl(QUrl(address));
}

} // namespace orvandel
