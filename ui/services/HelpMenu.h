#pragma once

#include "ui/services/WindowServices.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace orvandel {

// The Help menu of a game window: Contents (F1), Index, the maker's web page and About.
struct HelpMenu {
    QMenu* menu;
    QAction* contents;
    QAction* index;
    QAction* web;
    QAction* about;
};

// Adds the Help menu to a window's menu bar. Contents gives the help `contentsCommand` with
// `topic`; the web item is captioned `webCaption`; About is owned by `owner`. The services must
// outlive the menu.
HelpMenu addHelpMenu(QMenuBar* bar, QWidget* owner, const WindowServices& services,
                     HelpCommand contentsCommand, const QString& topic, const QString& webCaption);

} // namespace orvandel
