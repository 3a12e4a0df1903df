#pragma once

#include "game/Cards.h"
#include "game/GameStats.h"

#include <array>
#include <cstdint>
#include <string>

namespace orvandel {

// A saved game: everything needed to play on from where the game stood.
// The fields lie in the order of the saved-game file. Strings are held as UTF-8.
struct SavedGameRecord {
    std::int32_t Bet = 0;
    std::int32_t Total = 0;
    // The statistics counters in stored order: rows vary fastest (see GameStats).
    std::array<std::int16_t, GameStats::kRows * GameStats::kGames> Stats{};
    // The dealt flag of card number n is CardDealt[n - 1].
    std::array<std::int16_t, kDeckSize> CardDealt{};
    std::int16_t CardsLeft = 0;
    std::array<std::int16_t, kHandSize> Card{}; // Card1 to Card5
    std::int16_t WinningHand = 0;
    std::int16_t TipsOn = 0;
    std::string DealTag;                        // "" ready to deal, "dealt" awaiting the draw
    std::array<std::string, kHandSize> HoldTag; // "0" discard, "1" hold

    bool operator==(const SavedGameRecord&) const = default;
};

} // namespace orvandel
