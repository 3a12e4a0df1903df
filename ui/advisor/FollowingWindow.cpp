#include "ui/advisor/FollowingWindow.h"

#include "look/Style.h"

#include <QAction>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <array>

namespace orvandel {

namespace {

// The window's frame around its client area: what the table's own frame measures, while this
// window has not been shown yet and has no frame of its own to measure.
QMargins frameOf(const QWidget& window, const QWidget& table) {
    const QWidget& measured = window.isVisible() ? window : table;
    const QRect outer = measured.frameGeometry();
    const QRect inner = measured.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace

QPoint besideTable(const QRect& table, const QSize& window, const QRect& screen,
                   const QList<QRect>& others) {
    // Beside each edge of the table, then in each corner of the screen, where a window that
    // cannot stand clear of the table often covers least of it.
    const std::array<QPoint, 8> candidates{{
        {table.right() + 1, table.top()},
        {table.left() - window.width(), table.top()},
        {table.left(), table.bottom() + 1},
        {table.left(), table.top() - window.height()},
        screen.topLeft(),
        {screen.right() + 1 - window.width(), screen.top()},
        {screen.left(), screen.bottom() + 1 - window.height()},
        {screen.right() + 1 - window.width(), screen.bottom() + 1 - window.height()},
    }};
    auto covered = [](const QRect& a, const QRect& b) {
        const QRect both = a.intersected(b);
        return both.isEmpty() ? qint64(0) : qint64(both.width()) * both.height();
    };
    QPoint best;
    qint64 least = -1;
    for (const QPoint& candidate : candidates) {
        const QPoint at(std::clamp(candidate.x(), screen.left(),
                                   std::max(screen.left(), screen.right() + 1 - window.width())),
                        std::clamp(candidate.y(), screen.top(),
                                   std::max(screen.top(), screen.bottom() + 1 - window.height())));
        const QRect placed(at, window);
        qint64 cost = covered(placed, table);
        for (const QRect& other : others)
            cost += covered(placed, other);
        if (least < 0 || cost < least) {
            best = at;
            least = cost;
        }
    }
    return best;
}

FollowingWindow::FollowingWindow(const QString& name, const QString& title, QWidget* owner)
    : QWidget(owner, Qt::Window) {
    setObjectName(name);
    setWindowTitle(title);
    style::paintTableGreen(this);
    setFont(style::font(8.25));
    // Escape closes it, and the desktop's Close key (Ctrl+W, and whatever else the desktop binds
    // to Close), each key once: a key bound twice would be ambiguous and do nothing.
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Close);
    for (const QKeySequence& key :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        if (!keys.contains(key))
            keys << key;
    auto* closing = new QAction(this);
    closing->setObjectName(QStringLiteral("keyClose"));
    closing->setShortcuts(keys);
    addAction(closing);
    connect(closing, &QAction::triggered, this, &QWidget::close);
}

void FollowingWindow::addCloseButton(QBoxLayout* layout) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("btnClose"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    layout->addWidget(buttons);
}

void FollowingWindow::resizeWithin(QSize wanted) {
    const QWidget* anchor = parentWidget() ? parentWidget() : this;
    const QRect screen = anchor->screen()->availableGeometry();
    const QMargins frame = frameOf(*this, *anchor);
    const QSize room(screen.width() - frame.left() - frame.right(),
                     screen.height() - frame.top() - frame.bottom());
    resize(wanted.boundedTo(room).expandedTo(minimumSize()));
}

void FollowingWindow::placeBeside(const QWidget& table) {
    const QRect screen = table.screen()->availableGeometry();
    const QMargins frame = frameOf(*this, table);
    const QSize outer = size().grownBy(frame);
    QList<QRect> others;
    for (const FollowingWindow* other : table.findChildren<FollowingWindow*>())
        if (other != this && other->isVisible())
            others << other->frameGeometry();
    const QPoint at = besideTable(table.frameGeometry(), outer, screen, others);
    move(at); // move() places the frame's corner on X11, as frameGeometry() reads it
}

void FollowingWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    emit shownChanged(true);
}

void FollowingWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    emit shownChanged(false);
}

} // namespace orvandel
