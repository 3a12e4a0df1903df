#pragma once

#include "analysis/Advisor.h"

namespace orvandel {

class Game;

// Sets the stake before a deal, stepping it as the bet buttons do. Only between hands.
void setStake(Game& game, int stake);

// Plays one hand at its best hold: deals, holds the cards of the best hold and draws. The game
// must be ready to deal. Returns the best hold, as the advisor valued it after the deal.
HoldValue playBestHold(Game& game, Advisor& advisor);

} // namespace orvandel
