#include "ui/table/FocusMark.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QToolBar>

namespace orvandel {

FocusMark::FocusMark(QWidget* table) : QWidget(table) {
    setObjectName(QStringLiteral("focusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { follow(now); });
    follow(QApplication::focusWidget());
}

void FocusMark::follow(QWidget* focused) {
    if (target_)
        target_->removeEventFilter(this);
    target_ = focused && (focused == parentWidget() || focused->parentWidget() == parentWidget())
                  ? focused
                  : nullptr;
    if (target_)
        target_->installEventFilter(this);
    place();
}

void FocusMark::place() {
    if (!target_ || !target_->isVisible()) {
        hide();
        return;
    }
    if (target_ == parentWidget()) {
        // The table itself holds the focus (a focused button was disabled): the mark runs
        // round the play area, under the tool bar.
        QRect area = target_->rect();
        if (const auto* bar = target_->findChild<QToolBar*>(QString(), Qt::FindDirectChildrenOnly))
            area.setTop(bar->geometry().bottom() + 1);
        setGeometry(area.adjusted(1, 1, -1, -1));
    } else {
        setGeometry(target_->geometry().adjusted(-kMargin, -kMargin, kMargin, kMargin));
    }
    raise();
    show();
}

bool FocusMark::eventFilter(QObject* watched, QEvent* event) {
    if (watched == target_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            place();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QPen pen(Qt::white, 1, Qt::DotLine);
    painter.setPen(pen);
    // Two dotted lines side by side: a rectangle two pixels wide that still reads as dotted.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

} // namespace orvandel
