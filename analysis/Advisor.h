#pragma once

#include "analysis/HoldAnalysis.h"

#include <array>
#include <optional>
#include <string>

namespace orvandel {

struct GameState;

// The strategy advisor: the exact values of the 32 holds of the hand on the table, against the
// very cards the draw can bring. The holds of the game that were worth less than the best one,
// and what they cost, are counted by the game's review, in one place.
class Advisor {
public:
    explicit Advisor(PayTable pay = gamePayTable()) : pay_(pay) {}

    // Analyses the hand on the table after a first deal.
    void analyseDeal(const GameState& state);
    // Forgets the deal, at the draw and when a game starts or is opened.
    void clearDeal() { holds_.reset(); }
    bool hasAnalysis() const { return holds_.has_value(); }
    // The 32 holds of the analysed deal, best first. Only with an analysis.
    const std::array<HoldValue, kHoldCount>& holds() const { return *holds_; }
    const HoldValue& best() const { return holds_->front(); }
    const std::array<int, 5>& hand() const { return hand_; }

private:
    PayTable pay_;
    std::optional<std::array<HoldValue, kHoldCount>> holds_;
    std::array<int, 5> hand_{};
};

// The cards a hold keeps, as the player reads them ("A♠ 10♥"), or "nothing" for none.
std::string holdText(const std::array<int, 5>& hand, unsigned mask);

} // namespace orvandel
