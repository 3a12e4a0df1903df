#include "ui/table/MainLayout.h"

#include "game/HandEvaluator.h"

namespace orvandel {

namespace {

// The layout works in single precision, as the window's own twips arithmetic always has; the
// positions it assigns are those rounded floats, unrounded to whole twips.
float f(double v) {
    return static_cast<float>(v);
}

} // namespace

MainLayout storedMainLayout() {
    MainLayout s;
    s.width = kMainMinWidth;
    s.height = kMainMinHeight;

    s.lblBet = {240, 530, 975, 375};
    s.txtBet = {1200, 480, 615, 480};
    s.lblTotal = {5880, 525, 1095, 375};
    s.txtTotal = {6960, 480, 855, 480};
    s.lblHands = {240, 1080, 7575, 1575};

    constexpr double kPayHeight = 375;
    s.payLabel[RoyalFlush] = {360, 1200, 2655, kPayHeight};
    s.payLabel[StraightFlush] = {360, 1680, 2655, kPayHeight};
    s.payLabel[FourOfAKind] = {360, 2160, 2655, kPayHeight};
    s.payLabel[FullHouse] = {3120, 1200, 1935, kPayHeight};
    s.payLabel[Flush] = {3120, 1680, 1935, kPayHeight};
    s.payLabel[Straight] = {3120, 2160, 1935, kPayHeight};
    s.payLabel[ThreeOfAKind] = {5280, 1200, 2415, kPayHeight};
    s.payLabel[TwoPair] = {5280, 1680, 2415, kPayHeight};
    s.payLabel[JacksOrBetter] = {5280, 2160, 2415, kPayHeight};

    constexpr std::array<double, 5> kCardLeft = {240, 1800, 3360, 4920, 6480};
    for (std::size_t k = 0; k < 5; ++k) {
        s.imgCard[k] = {kCardLeft[k], 2760, 1335, 1935};
        s.lblCard[k] = {kCardLeft[k] + 360, 4800, 615, 255};
        s.btnCard[k] = {kCardLeft[k], 5160, 1335, 495};
    }

    s.btnDecrease = {240, 5760, 1335, 495};
    s.btnIncrease = {1800, 5760, 1335, 495};
    s.btnDeal = {6480, 5760, 1335, 495};
    return s;
}

MainLayout layoutMainWindow(double outerWidth, double outerHeight, bool minimized) {
    MainLayout l = storedMainLayout();

    // Growing a window that is too small re-enters the layout for the corrected size, and that
    // nested run decides every position; so laying out once for the corrected size is the same.
    // A minimised window keeps its tiny size.
    if (!minimized && outerWidth < kMainMinWidth)
        outerWidth = kMainMinWidth;
    if (!minimized && outerHeight < kMainMinHeight)
        outerHeight = kMainMinHeight;
    l.width = outerWidth;
    l.height = outerHeight;

    auto& pay = l.payLabel;

    // Vertical: each row hangs below the one above it.
    l.lblBet.top = f((f(outerHeight) - 6065.0f) / 2.0f);
    l.lblTotal.top = l.lblBet.top;
    l.txtBet.top = f(f(l.lblBet.top) - 50.0f);
    l.txtTotal.top = l.txtBet.top;
    l.lblHands.top = f(f(l.lblBet.height) + f(l.lblBet.top) + 175.0f);

    pay[RoyalFlush].top = f(f(l.lblHands.top) + 120.0f);
    pay[FullHouse].top = pay[ThreeOfAKind].top = pay[RoyalFlush].top;
    pay[StraightFlush].top = f(f(pay[RoyalFlush].height) + f(pay[RoyalFlush].top) + 105.0f);
    pay[Flush].top = pay[TwoPair].top = pay[StraightFlush].top;
    pay[FourOfAKind].top = f(f(pay[StraightFlush].height) + f(pay[StraightFlush].top) + 105.0f);
    pay[Straight].top = pay[JacksOrBetter].top = pay[FourOfAKind].top;

    const double imgTop = f(f(l.lblHands.height) + f(l.lblHands.top) + 105.0f);
    for (auto& img : l.imgCard)
        img.top = imgTop;
    const double markerTop = f(f(l.imgCard[0].height) + f(l.imgCard[0].top) + 105.0f);
    for (auto& marker : l.lblCard)
        marker.top = markerTop;
    const double holdTop = f(f(l.lblCard[0].height) + f(l.lblCard[0].top) + 105.0f);
    for (auto& hold : l.btnCard)
        hold.top = holdTop;
    l.btnDecrease.top = f(f(l.btnCard[0].height) + f(l.btnCard[0].top) + 105.0f);
    l.btnIncrease.top = l.btnDeal.top = l.btnDecrease.top;

    // Horizontal: the frame is centred, a little left of the middle, and the rest follows it.
    l.lblHands.left = f(f(outerWidth) / 2.0f - f(l.lblHands.width) / 2.0f - 60.0f);
    l.lblBet.left = l.lblHands.left;
    l.txtBet.left = f(f(l.lblBet.width) + f(l.lblBet.left) - 15.0f);
    l.txtTotal.left = f(f(l.lblHands.width) + f(l.lblHands.left) - f(l.txtTotal.width));
    l.lblTotal.left = f(f(l.lblHands.left) + 5640.0f);

    l.imgCard[0].left = l.lblHands.left;
    for (std::size_t k = 1; k < 5; ++k)
        l.imgCard[k].left = f(f(l.imgCard[k - 1].width) + f(l.imgCard[k - 1].left) + 225.0f);
    for (std::size_t k = 0; k < 5; ++k)
        l.btnCard[k].left = l.imgCard[k].left;
    l.btnDecrease.left = l.btnCard[0].left;
    l.btnIncrease.left = l.btnCard[1].left;
    l.btnDeal.left = l.btnCard[4].left;
    for (std::size_t k = 0; k < 5; ++k)
        l.lblCard[k].left = f(f(l.imgCard[k].left) + 360.0f);

    pay[RoyalFlush].left = f(f(l.lblHands.left) + 120.0f);
    pay[StraightFlush].left = pay[FourOfAKind].left = pay[RoyalFlush].left;
    pay[FullHouse].left = f(f(pay[RoyalFlush].width) + f(pay[RoyalFlush].left) + 105.0f);
    pay[Flush].left = pay[Straight].left = pay[FullHouse].left;
    pay[ThreeOfAKind].left = f(f(pay[FullHouse].width) + f(pay[FullHouse].left) + 225.0f);
    pay[TwoPair].left = pay[JacksOrBetter].left = pay[ThreeOfAKind].left;

    return l;
}

} // namespace orvandel
