#include "ui/records/GameFileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>

namespace orvandel {

namespace {

const QString kFilter = QStringLiteral("Orvandel Poker Games (*.opg)");
const QString kExtension = QStringLiteral("opg");

std::optional<QString> run(QFileDialog& dialog) {
    dialog.setNameFilter(kFilter);
    dialog.setDefaultSuffix(kExtension);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

QtGameFileDialogs::QtGameFileDialogs(const QString& documentsFolder, const QString& homeFolder)
    // A folder that does not exist would make the dialog start in its parent, with the missing
    // folder's name as the file name.
    : initialFolder_(QFileInfo(documentsFolder).isDir() ? documentsFolder : homeFolder) {}

std::optional<QString> QtGameFileDialogs::openGamePath(QWidget* owner) {
    QFileDialog dialog(owner, QStringLiteral("Open Game"), initialFolder_);
    dialog.setObjectName(QStringLiteral("cdbOpenGame"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile); // only an existing file can be chosen
    return run(dialog);
}

std::optional<QString> QtGameFileDialogs::saveGamePath(QWidget* owner) {
    QFileDialog dialog(owner, QStringLiteral("Save Game As"), initialFolder_);
    dialog.setObjectName(QStringLiteral("cdbSaveGame"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    return run(dialog);
}

} // namespace orvandel
