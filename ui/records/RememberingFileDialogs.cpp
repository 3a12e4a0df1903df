#include "ui/records/RememberingFileDialogs.h"

#include "ui/services/WindowSettings.h"

#include <QFileInfo>

namespace orvandel {

RememberingFileDialogs::RememberingFileDialogs(WindowSettings& settings, QString fallbackFolder,
                                               QString homeFolder)
    : settings_(settings), fallbackFolder_(std::move(fallbackFolder)),
      homeFolder_(std::move(homeFolder)) {}

template <typename Ask> std::optional<QString> RememberingFileDialogs::remember(Ask ask) {
    const QString last = settings_.savedGamesFolder();
    // The saved folder is used only when set and still a directory; a folder deleted since falls
    // back to fallbackFolder_.
    QtGameFileDialogs dialogs(!last.isEmpty() && QFileInfo(last).isDir() ? last : fallbackFolder_,
                              homeFolder_);
    // Both public calls differ only in the lambda passed here, so the folder logic is shared.
    std::optional<QString> path = ask(dialogs);
    // Only a chosen path updates the setting, with its folder; a cancel returns no value and
    // leaves the setting as it was.
    if (path)
        settings_.setSavedGamesFolder(QFileInfo(*path).absolutePath());
    return path;
}

std::optional<QString> RememberingFileDialogs::openGamePath(QWidget* owner) {
    return remember([owner](GameFileDialogs& dialogs) { return dialogs.openGamePath(owner); });
}

std::optional<QString> RememberingFileDialogs::saveGamePath(QWidget* owner) {
    return remember([owner](GameFileDialogs& dialogs) { return dialogs.saveGamePath(owner); });
}

} // namespace orvandel
