#pragma once

#include <QWidget>

class QLabel;
class QTableWidget;

namespace orvandel {

class GameReview;

// Every hand of the game in play: its stake, the cards dealt and held, the best hold and what the
// hold played cost, the return of the deck it was dealt from and whether the stake followed its
// advice, with the totals under the list. A non-modal window over the table that follows the
// play; the review must outlive it.
class ReviewWindow final : public QWidget {
    Q_OBJECT

public:
    ReviewWindow(const GameReview& review, QWidget* owner);

public slots:
    void refresh();

private:
    const GameReview& review_;
    QTableWidget* grid_ = nullptr;
    QLabel* totals_ = nullptr;
};

} // namespace orvandel
