#pragma once

#include "ui/records/GameFileDialogs.h"

namespace orvandel {

class WindowSettings;

// The desktop's saved-game dialogs, starting in the folder of the last game opened or saved
// while that folder still exists, and otherwise in the given folder (the user's documents
// folder, or the home folder where there is none). A cancel remembers nothing.
class RememberingFileDialogs final : public GameFileDialogs {
public:
    RememberingFileDialogs(WindowSettings& settings, QString fallbackFolder,
                           QString homeFolder = QDir::homePath());
    std::optional<QString> openGamePath(QWidget* owner) override;
    std::optional<QString> saveGamePath(QWidget* owner) override;

private:
    template <typename Ask> std::optional<QString> remember(Ask ask);

    WindowSettings& settings_;
    QString fallbackFolder_;
    QString homeFolder_;
};

} // namespace orvandel
