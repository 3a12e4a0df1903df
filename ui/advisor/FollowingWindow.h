#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

class QBoxLayout;

namespace orvandel {

// A window that follows the play beside the table (the deck, the review of the game): a
// non-modal window of its own, in the table's look, that ends with a Close button and closes with
// Escape or Ctrl+W too. It says when it is shown or hidden, so that the menu item that shows it
// can carry a check mark.
class FollowingWindow : public QWidget {
    Q_OBJECT

public:
    FollowingWindow(const QString& name, const QString& title, QWidget* owner);

    // Puts the window beside the table where the screen has room, else where it covers least of
    // the table and the other windows beside it; it stays wholly on the table's screen, title bar
    // included.
    void placeBeside(const QWidget& table);

signals:
    void shownChanged(bool shown);

protected:
    // Ends the window's layout with the Close button.
    void addCloseButton(QBoxLayout* layout);
    // Gives the window a size no larger than the screen's free area, frame included.
    void resizeWithin(QSize wanted);
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};

// Where a window of outer size `window` goes beside the outer rectangle `table` on `screen`:
// right of the table, left of it, below it or above it, each moved onto the screen as far as
// needed, or in a corner of the screen: the first of them that covers least of the table and of
// the `others` (windows already beside it) together.
QPoint besideTable(const QRect& table, const QSize& window, const QRect& screen,
                   const QList<QRect>& others = {});

} // namespace orvandel
