#include "ui/help/HelpBrowser.h"

#include <QDesktopServices>
#include <QHelpEngineCore>
#include <QPixmap>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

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
    if (url.scheme() != kHelpScheme)
        return QTextBrowser::loadResource(type, url);
    const QByteArray data = engine_.fileData(url);
    if (type == QTextDocument::HtmlResource) {
        // A new page: the pictures fitted for the last one give way to those it loads.
        for (auto it = pictures_.cbegin(); it != pictures_.cend(); ++it)
            document()->addResource(QTextDocument::ImageResource, it.key(), QVariant());
        pictures_.clear();
    }
    if (type != QTextDocument::ImageResource)
        return data;
    const QImage picture = QImage::fromData(data);
    if (picture.isNull())
        return data;
    pictures_.insert(url, picture);
    return fitted(picture);
}

// The picture at its own size, or narrower to fit between the page's margins, drawn for the
// screen's pixels so that it stays sharp at any scale.
QPixmap HelpBrowser::fitted(const QImage& picture) const {
    const qreal ratio = devicePixelRatioF();
    const int room =
        viewport()->width() - 2 * static_cast<int>(std::ceil(document()->documentMargin()));
    const int width = std::clamp(room, 1, picture.width());
    const QSize pixels(qRound(width * ratio),
                       qRound(width * ratio * picture.height() / picture.width()));
    QPixmap shown =
        QPixmap::fromImage(pixels == picture.size() ? picture
                                                    : picture.scaled(pixels, Qt::IgnoreAspectRatio,
                                                                     Qt::SmoothTransformation));
    shown.setDevicePixelRatio(ratio);
    return shown;
}

bool HelpBrowser::viewportEvent(QEvent* event) {
    const bool handled = QTextBrowser::viewportEvent(event);
    // The viewport narrows with the window and when the vertical scroll bar appears.
    if (event->type() == QEvent::Resize && viewport()->width() != fittedWidth_)
        refitPictures();
    return handled;
}

void HelpBrowser::refitPictures() {
    fittedWidth_ = viewport()->width();
    if (pictures_.isEmpty())
        return;
    // Resources added to the document take the place of those it loaded and keeps.
    for (auto it = pictures_.cbegin(); it != pictures_.cend(); ++it)
        document()->addResource(QTextDocument::ImageResource, it.key(), fitted(it.value()));
    document()->markContentsDirty(0, document()->characterCount());
}

void HelpBrowser::follow(const QUrl& link) {
    const QUrl url = link.isRelative() ? source().resolved(link) : link;
    if (url.scheme() == kHelpScheme)
        setSource(url);
    else
        QDesktopServices::openUrl(url); // the maker's page; a failure reports nothing
}

} // namespace orvandel
