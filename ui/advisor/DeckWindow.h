#pragma once

#include "ui/advisor/FollowingWindow.h"

#include <array>

class QCheckBox;
class QLabel;

namespace orvandel {

class Game;
class NextHandReturn;
class WindowSettings;

// The 52 cards, those dealt since the last shuffle greyed out, with the count of cards left and
// the return of the next hand for them. A window beside the table that follows the play; the game
// and the computation must outlive it.
//
// On request it also shows the running count of the cards seen since the last shuffle, so that a
// player can practise keeping it and check it; whether it shows is remembered in `settings` when
// given (they must outlive the window too).
class DeckWindow final : public FollowingWindow {
    Q_OBJECT

public:
    DeckWindow(const Game& game, const NextHandReturn& nextHand, WindowSettings* settings,
               QWidget* owner);

public slots:
    void refresh();

private:
    const Game& game_;
    const NextHandReturn& nextHand_;
    std::array<QLabel*, 53> card_{}; // by card number; element 0 unused
    QLabel* left_ = nullptr;
    QLabel* return_ = nullptr;
    QCheckBox* countShown_ = nullptr;
    QLabel* count_ = nullptr;
};

} // namespace orvandel
