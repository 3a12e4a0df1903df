#pragma once

#include <array>

namespace orvandel {

// A control's place in twips.
struct TwipsRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool operator==(const TwipsRect&) const = default;
};

// Where the main window puts its table for a given outer size. The whole table (bet and credit
// row, pay table, cards with their markers and hold buttons, bottom buttons) moves as one block,
// centred in the window; no control changes size. The tool bar, the card-pictures control and
// the window's hidden lists are never moved and are not part of this.
struct MainLayout {
    // The outer size after the minimum size is applied (unchanged while minimised).
    double width = 0;
    double height = 0;

    TwipsRect lblBet, txtBet, lblTotal, txtTotal, lblHands;
    // The pay-table labels by hand category 1 to 9 (element 0 unused): 1 lblJacksOrBetter,
    // 2 lblTwoPair, 3 lblThreeOfAKind, 4 lblStraight, 5 lblFlush, 6 lblFullHouse,
    // 7 lblFourOfAKind, 8 lblSFlush, 9 lblRoyalFlush.
    std::array<TwipsRect, 10> payLabel{};
    std::array<TwipsRect, 5> imgCard{}, lblCard{}, btnCard{};
    TwipsRect btnDecrease, btnIncrease, btnDeal;
};

inline constexpr double kMainMinWidth = 8175;
inline constexpr double kMainMinHeight = 7125;

// The layout's table of positions and sizes, which it reproduces at the minimum size.
MainLayout storedMainLayout();

// Lays the table out for an outer window size in twips. A window that is not minimised is first
// brought up to the minimum size; the positions are those for the resulting size.
MainLayout layoutMainWindow(double outerWidth, double outerHeight, bool minimized);

} // namespace orvandel
