/*
 * Copies the dealt hand out of the game state and values its holds against the cards the draw can
 * bring, keeping them until the deal is cleared; holdText writes one hold's kept cards out for the
 * player.
 */
#include "analysis/Advisor.h"

#include "game/Cards.h"
#include "game/Game.h"

namespace orvandel {

void Advisor::analyseDeal(const GameState& state) {
    for (int i = 0; i < kHandSize; ++i)
        hand_[i] = state.Card[i];
    holds_ = analyseHolds(hand_, drawableCards(state), pay_);
}

std::string holdText(const std::array<int, 5>& hand, unsigned mask) {
    static constexpr const char* kRanks[] = {"",  "A", "2", "3",  "4", "5", "6",
                                             "7", "8", "9", "10", "J", "Q", "K"};
    static constexpr const char* kSuits[] = {"\u2660", "\u2666", "\u2663", "\u2665"};
    std::string text;
    for (int i = 0; i < kHandSize; ++i) {
        // Bit i of the mask keeps hand[i]: mask 5 (binary 101) gives the first and third cards.
        if ((mask & (1u << i)) == 0)
            continue;
        if (!text.empty())
            text += ' ';
        text += kRanks[rankOf(hand[i])];
        text += kSuits[static_cast<int>(suitOf(hand[i]))];
    }
    return text.empty() ? "nothing" : text;
}

} // namespace orvandel
