/*
 * Drives a Game through its own controls: the stake is stepped one button press at a time, and a
 * hand is dealt, held at the advisor's best hold and drawn.
 */
#include "analysis/BestPlay.h"

#include "game/Game.h"

#include <stdexcept>

namespace orvandel {

void setStake(Game& game, int stake) {
    if (game.awaitingDraw())
        throw std::logic_error("setStake: the stake is set between hands");
    // Stops where the button is disabled, so an unreachable stake leaves the bet at its limit.
    while (game.state().Bet < stake && game.controls().btnIncreaseEnabled)
        game.IncreaseBet();
    while (game.state().Bet > stake && game.controls().btnDecreaseEnabled)
        game.DecreaseBet();
}

HoldValue playBestHold(Game& game, Advisor& advisor) {
    if (game.awaitingDraw() || !game.controls().btnDeal.enabled)
        throw std::logic_error("playBestHold: the game is not ready to deal");
    game.Deal();
    advisor.analyseDeal(game.state());
    // Copied, since clearDeal below drops the holds that best() refers to.
    const HoldValue best = advisor.best();
    for (int i = 0; i < kHandSize; ++i) {
        if ((best.mask >> i) & 1U)
            game.CardClick(i + 1);
    }
    advisor.clearDeal();
    game.Deal();
    return best;
}

} // namespace orvandel
