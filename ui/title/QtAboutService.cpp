#include "ui/title/QtAboutService.h"

#include "ui/title/AboutWindow.h"

namespace orvandel {

void QtAboutService::showAbout(QWidget* owner) {
    // Built afresh each time: nothing carries over from one showing to the next.
    AboutWindow window({messages_, clock_}, owner);
    window.exec();
}

} // namespace orvandel
