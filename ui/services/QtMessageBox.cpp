#include "ui/services/QtMessageBox.h"

#include "ui/services/ProgramVersion.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>

namespace orvandel {

namespace {

// Room for the window's icon and each of its title-bar buttons, as window managers draw them.
constexpr int kTitleBarButtonWidth = 32;

// A short message ("Game Over") makes a box narrower than its own title; the title bar needs the
// title beside the window's icon and its three buttons.
int titleBarWidth(const QString& title) {
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + 4 * kTitleBarButtonWidth;
}

} // namespace

void QtMessageBox::showMessage(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kProgramTitle),
                    QString::fromStdString(text), QMessageBox::Ok, parent_);
    // A message may name a file or an address that the player wants to copy.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The box takes the smallest width its layout allows, so a spacer across the layout sets it.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(titleBarWidth(box.windowTitle()), 0), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    box.exec();
}

} // namespace orvandel
