/*
 * Builds the shared shell of the records dialogs: a modal dialog whose layout holds a menu bar
 * above a client widget that parents every control. The derived constructor adds its controls to
 * client() and its own File items, then calls finishWindow, which appends Exit and the Help menu,
 * turns the twip sizes into the client's size hint and minimum, and runs the first layout. From
 * then on an event filter on the client calls the derived layoutControls on every resize of the
 * client area.
 */
#include "ui/records/RecordsDialog.h"

#include "look/Style.h"
#include "look/Twips.h"
#include "ui/services/HelpMenu.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

namespace orvandel {

namespace {

// The client area asks for its size at design, so the dialog opens at that size.
class ClientArea final : public QWidget {
public:
    using QWidget::QWidget;
    // Returns whatever finishWindow stored; before that it is a default, invalid QSize.
    QSize sizeHint() const override { return hint; }
    QSize hint;
};

} // namespace

RecordsDialog::RecordsDialog(const WindowServices& services, const QString& helpTopic,
                             QWidget* owner)
    : QDialog(owner), services_(services), helpTopic_(helpTopic) {
    setModal(true);
    setWindowIcon(QIcon(QStringLiteral(":/icon/orvandel-poker.png")));

    menuBar_ = new QMenuBar(this);
    fileMenu_ = menuBar_->addMenu(QStringLiteral("&File"));
    fileMenu_->setObjectName(QStringLiteral("mnuFile"));

    client_ = new ClientArea(this);
    client_->setObjectName(QStringLiteral("client"));
    style::paintTableGreen(client_);
    client_->setFont(style::font(8.25));

    auto* layout = new QVBoxLayout(this);
    // No margins and no spacing, so the client area takes the whole dialog below the menu bar and
    // its size alone feeds outerWidthTwips and outerHeightTwips.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar_);
    layout->addWidget(client_);
}

QAction* RecordsDialog::addMenuItem(QMenu* menu, const char* name, const QString& caption,
                                    const QKeySequence& key) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(key);
    return action;
}

void RecordsDialog::addExitAndHelpMenu() {
    QAction* exit =
        addMenuItem(fileMenu_, "mnuExit", QStringLiteral("E&xit"), QKeySequence(Qt::Key_F3));
    connect(exit, &QAction::triggered, this, &QWidget::close);
    addHelpMenu(menuBar_, this, services_, HelpCommand::DisplayTopic, helpTopic_,
                QStringLiteral("Orvandel Software on the Web"));
}

void RecordsDialog::finishWindow(double clientWidth, double clientHeight, double minOuterWidth,
                                 double minOuterHeight) {
    addExitAndHelpMenu();

    const QSize minimum =
        twips::size(minOuterWidth - twips::kFrameWidth, minOuterHeight - twips::kFrameHeight);
    // expandedTo takes the larger value in each dimension, so the window never opens smaller than
    // its minimum outer size.
    static_cast<ClientArea*>(client_)->hint =
        twips::size(clientWidth, clientHeight).expandedTo(minimum);
    client_->setMinimumSize(minimum);
    // The filter goes in and finished_ is set only here, after the derived controls exist, so a
    // resize during construction never reaches layoutControls on a half-built window.
    client_->installEventFilter(this);
    finished_ = true;

    // totalSizeHint counts the menu bar as well as the client's hint, so the client area opens at
    // its hint.
    resize(layout()->totalSizeHint());
    layout()->activate(); // sizes the client area now, before the window is first shown
    layoutControls();

    style::centreOnScreen(this);
}

double RecordsDialog::outerWidthTwips() const {
    return twips::outerSize(client_->size()).width();
}

double RecordsDialog::outerHeightTwips() const {
    return twips::outerSize(client_->size()).height();
}

bool RecordsDialog::eventFilter(QObject* watched, QEvent* event) {
    // Acts only on resizes of the client area, and only after finishWindow; the event still passes
    // on to QDialog.
    if (finished_ && watched == client_ && event->type() == QEvent::Resize)
        layoutControls();
    return QDialog::eventFilter(watched, event);
}

} // namespace orvandel
