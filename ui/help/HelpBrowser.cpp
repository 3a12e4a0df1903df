#include "ui/help/HelpBrowser.h"

#include <QDesktopServices>
#include <QHelpEngineCore>

namespace orvandel {

namespace {
const QString kHelpScheme = QStringLiteral("qthelp");
}

HelpBrowser::HelpBrowser(QHelpEngineCore& engine, QWidget* parent)
    : QTextBrowser(parent), engine_(engine) {
    // QTextBrowser would hand every absolute address that is not a local file, qthelp:// ones
    // included, to the desktop; the view decides itself which links stay inside.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HelpBrowser::follow);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (url.scheme() == kHelpScheme)
        return engine_.fileData(url);
    return QTextBrowser::loadResource(type, url);
}

void HelpBrowser::follow(const QUrl& link) {
    const QUrl url = link.isRelative() ? source().resolved(link) : link;
    if (url.scheme() == kHelpScheme)
        setSource(url);
    else
        QDesktopServices::openUrl(url); // the maker's page; a failure reports nothing
}

} // namespace orvandel
