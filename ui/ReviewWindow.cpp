/*
 * Shows the game review as a table with one row per reviewed hand and a totals label under it,
 * rebuilt whole by refresh from the GameReview it reads. The constructor builds the grid with no
 * rows and calls refresh once; refresh is a slot, so the window updates whenever its owner
 * signals. Hands whose deck return was known get the return, the advised stake and the stake cost;
 * the others get dashes in those three columns.
 */
#include "ui/ReviewWindow.h"

#include "engine/Advisor.h"
#include "engine/Game.h"
#include "engine/GameReview.h"
#include "look/Style.h"
#include "ui/AnalysisGrid.h"

#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace orvandel {

namespace {

// Mask 0x1f names all five dealt cards; any other mask names only the cards it holds.
QString cards(const ReviewedHand& hand, unsigned mask) {
    return QString::fromStdString(holdText(hand.dealt, mask));
}

// Credits, with two decimals.
QString credits(double value) {
    return QString::number(value, 'f', 2);
}

// The enum order is the column order and must match the header labels set in the constructor;
// ColumnCount is the number of columns.
enum Column {
    Number,
    Stake,
    Dealt,
    Held,
    BestHold,
    BestValue,
    PlayedValue,
    HoldCost,
    DeckReturn,
    Advice,
    StakeCost,
    ColumnCount
};

} // namespace

ReviewWindow::ReviewWindow(const GameReview& review, QWidget* owner)
    : QWidget(owner, Qt::Window), review_(review) {
    setObjectName(QStringLiteral("frmReview"));
    setWindowTitle(QStringLiteral("Game Review"));
    style::paintTableGreen(this);
    setFont(style::font(8.25));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(analysisCaption(
        QStringLiteral("lblReviewCaption"), this,
        QStringLiteral("Every hand of this game. Values are expected returns as a multiple of "
                       "the stake; costs are credits lost on average against the best hold, and "
                       "against the stake that the next-hand return advised (\"-\": the return "
                       "was not known at the deal, with the Advisor off or still computing).")));

    // Starts with no rows; refresh sets the count.
    grid_ = analysisGrid(QStringLiteral("fgReview"), 0, ColumnCount, this);
    grid_->setHorizontalHeaderLabels(
        {QStringLiteral("Hand"), QStringLiteral("Stake"), QStringLiteral("Dealt"),
         QStringLiteral("Held"), QStringLiteral("Best hold"), QStringLiteral("Best"),
         QStringLiteral("Played"), QStringLiteral("Hold cost"), QStringLiteral("Deck return"),
         QStringLiteral("Advised stake"), QStringLiteral("Stake cost")});
    layout->addWidget(grid_, 1);

    totals_ = analysisCaption(QStringLiteral("lblReviewTotals"), this);
    layout->addWidget(totals_);

    refresh();
    setMinimumSize(420, 260);
    resize(780, 420);
}

void ReviewWindow::refresh() {
    const auto& hands = review_.hands();
    // Every row is rewritten each time, so the grid always matches the review, including after it
    // is cleared for a new game.
    grid_->setRowCount(static_cast<int>(hands.size()));
    for (int row = 0; row < grid_->rowCount(); ++row) {
        const ReviewedHand& hand = hands[static_cast<std::size_t>(row)];
        grid_->setItem(row, Number, analysisCell(QString::number(hand.number)));
        grid_->setItem(row, Stake, analysisCell(QString::number(hand.stake)));
        grid_->setItem(row, Dealt, analysisCell(cards(hand, 0x1f), Qt::AlignLeft));
        grid_->setItem(row, Held, analysisCell(cards(hand, hand.heldMask), Qt::AlignLeft));
        grid_->setItem(row, BestHold, analysisCell(cards(hand, hand.best.mask), Qt::AlignLeft));
        grid_->setItem(row, BestValue, analysisCell(QString::number(hand.best.expected, 'f', 4)));
        grid_->setItem(row, PlayedValue,
                       analysisCell(QString::number(hand.played.expected, 'f', 4)));
        grid_->setItem(row, HoldCost, analysisCell(credits(hand.holdCost)));
        // A deck return of 1.0123 shows as 101.23 %, next to the stake advisedStake gives for it
        // and whether the hand's stake followed it.
        if (hand.deckReturn) {
            const int advised = advisedStake(*hand.deckReturn);
            grid_->setItem(row, DeckReturn,
                           analysisCell(QString::number(*hand.deckReturn * 100, 'f', 2) +
                                        QStringLiteral(" %")));
            grid_->setItem(row, Advice,
                           analysisCell(QStringLiteral("%1 (%2)").arg(advised).arg(
                               hand.followedAdvice ? QStringLiteral("followed")
                                                   : QStringLiteral("not followed"))));
            grid_->setItem(row, StakeCost, analysisCell(credits(hand.stakeCost)));
        } else {
            for (int column : {DeckReturn, Advice, StakeCost})
                grid_->setItem(row, column, analysisCell(QStringLiteral("-")));
        }
    }
    grid_->resizeColumnsToContents();
    // Scrolls to the newest hand, which is at the bottom; an empty review has nothing to scroll
    // to.
    if (!hands.empty())
        grid_->scrollToBottom();

    // The totals line gives the counts and average costs over every hand reviewed.
    const ReviewTotals totals = review_.totals();
    totals_->setText(
        QStringLiteral("Hands played: %1. Holds that cost credits: %2, losing %3 credits on "
                       "average.\nStakes against the advice: %4, losing %5 credits on average "
                       "(the return above or below 100 %, times the stake short of or beyond "
                       "the advised one).")
            .arg(totals.hands)
            .arg(totals.costlyHolds)
            .arg(credits(totals.holdCost))
            .arg(totals.stakesAgainst)
            .arg(credits(totals.stakeCost)));
}

} // namespace orvandel
