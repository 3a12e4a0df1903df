#pragma once

#include <QDir>
#include <QString>
#include <optional>

class QWidget;

namespace orvandel {

// The open and save dialogs of saved games. Each returns the chosen path, or nothing when the
// player cancels.
class GameFileDialogs {
public:
    virtual ~GameFileDialogs() = default;
    virtual std::optional<QString> openGamePath(QWidget* owner) = 0;
    virtual std::optional<QString> saveGamePath(QWidget* owner) = 0;
};

// The desktop's file dialogs, showing only saved games ("*.opg") and adding that extension to a
// name typed without one. Saving over an existing file asks first. They start in the user's
// documents folder, or in the home folder where there is no documents folder, with an empty
// name.
class QtGameFileDialogs final : public GameFileDialogs {
public:
    explicit QtGameFileDialogs(const QString& documentsFolder,
                               const QString& homeFolder = QDir::homePath());
    std::optional<QString> openGamePath(QWidget* owner) override;
    std::optional<QString> saveGamePath(QWidget* owner) override;

private:
    QString initialFolder_;
};

} // namespace orvandel
