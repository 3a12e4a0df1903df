#pragma once

#include <QHash>
#include <QImage>
#include <QTextBrowser>

class QHelpEngineCore;

namespace orvandel {

// The page view of the help window. Pages, their style sheet and pictures are read from the help
// engine by their qthelp:// addresses; links between pages stay in the view, links to the web go
// to the user's browser. A picture is shown at most as wide as the page, keeping its shape, and
// follows the page's width as the view is resized. The engine must outlive the view.
class HelpBrowser final : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpBrowser(QHelpEngineCore& engine, QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;

protected:
    bool viewportEvent(QEvent* event) override;

private:
    void follow(const QUrl& link);
    QPixmap fitted(const QImage& picture) const;
    void refitPictures();

    QHelpEngineCore& engine_;
    QHash<QUrl, QImage> pictures_; // those of the page shown, as the help file holds them
    int fittedWidth_ = -1;         // the viewport's width the pictures were last fitted to
};

} // namespace orvandel
