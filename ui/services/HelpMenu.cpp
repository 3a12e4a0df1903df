/*
 * Builds the Help menu shared by the game windows and connects each of its four items to a window
 * service, returning the menu and items so a caller can reach them.
 */
#include "ui/services/HelpMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace orvandel {

namespace {

QAction* addItem(QMenu* menu, const char* name, const QString& caption,
                 const QKeySequence& key = {}) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(key);
    return action;
}

} // namespace

HelpMenu addHelpMenu(QMenuBar* bar, QWidget* owner, const WindowServices& services,
                     HelpCommand contentsCommand, const QString& topic, const QString& webCaption) {
    HelpMenu m{};
    m.menu = bar->addMenu(QStringLiteral("&Help"));
    m.menu->setObjectName(QStringLiteral("mnuHelp"));
    m.contents =
        addItem(m.menu, "mnuContents", QStringLiteral("&Contents"), QKeySequence(Qt::Key_F1));
    // Index and the web item have no shortcut; Index always asks for the help index with an empty
    // topic, whatever topic Contents uses.
    m.index = addItem(m.menu, "mnuIndex", QStringLiteral("&Index"));
    m.web = addItem(m.menu, "mnuOrvandel", webCaption);
    m.about = addItem(m.menu, "mnuAbout", QStringLiteral("&About..."));
    // Each lambda captures its own copies of the arguments it uses, and owner as the context
    // object ends the connection when owner is destroyed.
    QObject::connect(m.contents, &QAction::triggered, owner, [services, contentsCommand, topic] {
        services.help.help(contentsCommand, topic);
    });
    QObject::connect(m.index, &QAction::triggered, owner,
                     [services] { services.help.help(HelpCommand::DisplayIndex, QString()); });
    QObject::connect(m.web, &QAction::triggered, owner,
                     [services] { services.web.HyperJump(kMakerWebAddress); });
    QObject::connect(m.about, &QAction::triggered, owner,
                     [services, owner] { services.about.showAbout(owner); });
    return m;
}

} // namespace orvandel
