#include "QtMessageBox.h"

#include <QMessageBox>

namespace orvandel {

void QtMessageBox::showMessage(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kProgramTitle),
                    QString::fromStdString(text), QMessageBox::Ok, parent_);
    // A message may name a file or an address that the player wants to copy.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}

} // namespace orvandel
