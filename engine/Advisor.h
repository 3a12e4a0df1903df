#pragma once

#include "engine/HoldAnalysis.h"

#include <array>
#include <optional>
#include <string>

namespace orvandel {

struct GameState;

// The strategy advisor: the exact values of the 32 holds of the hand on the table, against the
// very cards the draw can bring, and for the game in play the holds that were worth less than
// the best one, with what they cost on average.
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

    struct Verdict {
        HoldValue chosen;
        HoldValue best;
        bool mistake = false;
        double cost = 0; // credits lost on average against the best hold
    };
    // Judges the hold kept at the draw (bit i: position i + 1 held), counting a mistake for the
    // game when it is worth less than the best hold. Only with an analysis.
    Verdict judgeDraw(unsigned heldMask, int bet);

    // A new or opened game starts its tally from zero.
    void startGame();
    int mistakes() const { return mistakes_; }
    double cost() const { return cost_; }

private:
    PayTable pay_;
    std::optional<std::array<HoldValue, kHoldCount>> holds_;
    std::array<int, 5> hand_{};
    int mistakes_ = 0;
    double cost_ = 0;
};

// The cards a hold keeps, as the player reads them ("A♠ 10♥"), or "nothing" for none.
std::string holdText(const std::array<int, 5>& hand, unsigned mask);

} // namespace orvandel
