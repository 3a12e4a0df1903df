#pragma once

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

// The desktop's file dialogs, starting in the given folder (the user's documents folder in the
// program), showing only saved games ("*.opg") and adding that extension to a name typed
// without one. Saving over an existing file asks first.
class QtGameFileDialogs final : public GameFileDialogs {
public:
    explicit QtGameFileDialogs(QString initialFolder) : initialFolder_(std::move(initialFolder)) {}
    std::optional<QString> openGamePath(QWidget* owner) override;
    std::optional<QString> saveGamePath(QWidget* owner) override;

private:
    QString initialFolder_;
};

} // namespace orvandel
