#pragma once

#include <array>
#include <cstdint>

namespace orvandel {

// Hand statistics of the game in play (game 1) and the nine games before it: 11 rows by 10 games
// of 16-bit counters. Counters stop at their limit instead of wrapping.
class GameStats {
public:
    static constexpr int kRows = 11;
    static constexpr int kGames = 10;
    static constexpr int kHandsDealtRow = 1;
    static constexpr int kTotalWinsRow = 11;

    // Row 1 is "Hands Dealt", rows 2 to 10 the categories 1 to 9, row 11 "Total Winning Hands".
    static constexpr int rowOfCategory(int category) { return category + 1; }

    std::int16_t at(int row, int game) const { return counters_[index(row, game)]; }
    void set(int row, int game, std::int16_t value) { counters_[index(row, game)] = value; }
    void increment(int row, int game);

    // Ages every game by one column: game 10 is dropped, game 1 starts again from zero.
    void shiftForNewGame();

    // The counters in stored order: rows vary fastest, so the 11 rows of game 1 come first.
    const std::array<std::int16_t, kRows * kGames>& counters() const { return counters_; }
    std::array<std::int16_t, kRows * kGames>& counters() { return counters_; }

    bool operator==(const GameStats&) const = default;

private:
    static constexpr int index(int row, int game) { return (game - 1) * kRows + (row - 1); }
    std::array<std::int16_t, kRows * kGames> counters_{};
};

} // namespace orvandel
