#pragma once

#include <QTextBrowser>

class QHelpEngineCore;

namespace orvandel {

// The page view of the help window. Pages, their style sheet and pictures are read from the help
// engine by their qthelp:// addresses; links between pages stay in the view, links to the web go
// to the user's browser. The engine must outlive the view.
class HelpBrowser final : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpBrowser(QHelpEngineCore& engine, QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;

private:
    void follow(const QUrl& link);

    QHelpEngineCore& engine_;
};

} // namespace orvandel
