/*
 * Shows a message to the player in a modal box with only an OK button, titled with the program's
 * name.
 */
#include "ui/QtMessageBox.h"

#include "ui/ProgramVersion.h"

#include <QMessageBox>

namespace orvandel {

void QtMessageBox::showMessage(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kProgramTitle),
                    QString::fromStdString(text), QMessageBox::Ok, parent_);
    box.exec();
}

} // namespace orvandel
