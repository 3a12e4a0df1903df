#pragma once

#include "ui/advisor/FollowingWindow.h"

class QLabel;
class QTableWidget;

namespace orvandel {

class GameReview;

// Every hand of the game in play: its stake, the cards dealt and held, the best hold and what the
// hold played cost, the return of the deck it was dealt from and whether the stake followed its
// advice, with the totals under the list. A window beside the table that follows the play; the
// review must outlive it. It opens as wide as its columns where the screen allows.
class ReviewWindow final : public FollowingWindow {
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
