/*
 * Counts hands into the statistics grid without wrapping, and ages its columns when a new game
 * starts.
 */
#include "game/GameStats.h"

#include <limits>

namespace orvandel {

void GameStats::increment(int row, int game) {
    auto& counter = counters_[index(row, game)];
    if (counter < std::numeric_limits<std::int16_t>::max())
        ++counter;
}

void GameStats::shiftForNewGame() {
    for (int row = 1; row <= kRows; ++row) {
        // Descending order moves each game before its column is overwritten.
        for (int game = kGames - 1; game >= 1; --game)
            set(row, game + 1, at(row, game));
        set(row, 1, 0);
    }
}

} // namespace orvandel
