#pragma once

#include <QMainWindow>
#include <QUrl>
#include <memory>

class QHelpEngine;
class QLineEdit;
class QTabWidget;

namespace orvandel {

class HelpBrowser;

// The game's help window: a top-level, non-modal window titled "Orvandel Poker Help" with the
// table of contents and the keyword index on the left and the page on the right. It owns the help
// engine it is given, whose collection already holds the game's help under `helpNamespace`.
// Closing the window only hides it; it never keeps the program running on its own.
class HelpWindow final : public QMainWindow {
    Q_OBJECT
public:
    HelpWindow(std::unique_ptr<QHelpEngine> engine, const QString& helpNamespace,
               QWidget* parent = nullptr);
    ~HelpWindow() override;

    // The address of a topic file such as "Welcome.htm", optionally with "#anchor".
    QUrl topicUrl(const QString& topic) const;

    // Shows the window on its Contents tab, at the page of `topic`, marked in the contents. The
    // help's two commands for a topic and for the contents both come here.
    void showTopic(const QString& topic);
    void showContents(const QString& topic);
    // Shows the window on its Index tab, the list filtered by `keyword` (empty: every keyword).
    void showIndex(const QString& keyword);

private:
    void showPage(const QUrl& url);
    void present();
    void selectInContents(const QUrl& url);
    void openIndexLink(const QUrl& url);
    void fitContents();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

    std::unique_ptr<QHelpEngine> engine_;
    QString namespace_;
    QTabWidget* tabs_ = nullptr;
    QWidget* contentsTab_ = nullptr;
    QWidget* indexTab_ = nullptr;
    QLineEdit* indexFilter_ = nullptr;
    HelpBrowser* page_ = nullptr;
    bool contentsFitted_ = false;
};

} // namespace orvandel
