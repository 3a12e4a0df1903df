#pragma once

#include "ui/advisor/FollowingWindow.h"

#include <array>

class QLabel;

namespace orvandel {

class Game;
class NextHandReturn;

// The 52 cards, those dealt since the last shuffle greyed out, with the count of cards left and
// the return of the next hand for them. A window beside the table that follows the play; the game
// and the computation must outlive it.
class DeckWindow final : public FollowingWindow {
    Q_OBJECT

public:
    DeckWindow(const Game& game, const NextHandReturn& nextHand, QWidget* owner);

public slots:
    void refresh();

private:
    const Game& game_;
    const NextHandReturn& nextHand_;
    std::array<QLabel*, 53> card_{}; // by card number; element 0 unused
    QLabel* left_ = nullptr;
    QLabel* return_ = nullptr;
};

} // namespace orvandel
