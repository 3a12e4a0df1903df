#pragma once

#include <QPointer>
#include <QWidget>

namespace orvandel {

// The keyboard focus made plain on the green table: a white dotted rectangle drawn just outside
// the control that has the focus, in the table's own margin, so that the controls keep their
// look and place. It follows the focus among the table's controls; while the table itself has the
// focus it runs round the whole play area, and it hides while the focus is elsewhere (a menu,
// another window).
class FocusMark final : public QWidget {
    Q_OBJECT

public:
    explicit FocusMark(QWidget* table);

    // How far the rectangle stands out from the control, in pixels.
    static constexpr int kMargin = 3;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QWidget* focused);
    void place();

    QPointer<QWidget> target_;
};

} // namespace orvandel
