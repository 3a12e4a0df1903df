/*
 * Shows a GameReview as a grid with one row per hand and a totals caption under it, in a following
 * window beside the table. The constructor builds the grid, fills it once through refresh(), then
 * sizes the window from typical text widths. refresh() rewrites every row and the totals from the
 * review each time it runs, so it can be called again as hands are played.
 */
#include "ui/advisor/ReviewWindow.h"

#include "analysis/Advisor.h"
#include "analysis/GameReview.h"
#include "game/Game.h"
#include "look/Style.h"
#include "ui/advisor/AnalysisGrid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace orvandel {

namespace {

// The dealt cards selected by a hold mask, as text.
QString cards(const ReviewedHand& hand, unsigned mask) {
    return QString::fromStdString(holdText(hand.dealt, mask));
}

// Two decimals, e.g. 1.234 gives "1.23".
QString credits(double value) {
    return QString::number(value, 'f', 2);
}

// Column indices in grid order; the header labels in the constructor follow this order, and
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
    DeckBestHold,
    DeckBestValue,
    DeckPlayedValue,
    DeckHoldCost,
    ColumnCount
};

// The width a column needs for the text a game usually puts in it, so that the window opens wide
// enough before the first hand is played: a hand with a 10, four cards held, the longest stake
// advice. The other columns are as wide as their headings or figures; a rarer, wider hand widens
// its column and brings in the scroll bar across.
int widestText(const QTableWidget& grid, int column) {
    // Other columns measure an empty string, so they keep their current width unless it is under
    // 12; e.g. a Dealt column 80 wide whose sample measures 110 yields 122.
    QString widest;
    if (column == Dealt)
        widest = QStringLiteral("10\u2665 9\u2666 8\u2663 Q\u2665 K\u2660");
    else if (column == Held || column == BestHold)
        widest = QStringLiteral("10\u2665 9\u2666 8\u2663 Q\u2665");
    else if (column == Advice)
        widest = QStringLiteral("100 (not followed)");
    return std::max(grid.columnWidth(column),
                    QFontMetrics(grid.font()).horizontalAdvance(widest) + 12);
}

} // namespace

ReviewWindow::ReviewWindow(const GameReview& review, QWidget* owner)
    : FollowingWindow(QStringLiteral("frmReview"), QStringLiteral("Game Review"), owner),
      review_(review) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(analysisCaption(
        QStringLiteral("lblReviewCaption"), this,
        QStringLiteral(
            "Every hand of this game. Values are expected returns as a multiple of "
            "the stake; costs are credits lost on average against the best hold, and "
            "against the stake that the next-hand return advised (\"-\": the return "
            "was not known at the deal, with the Advisor off or still computing). Each figure "
            "is rounded on its own, so the rows of a column can add up to a cent more "
            "or less than its total.")));

    // Starts with no rows; refresh() sets the row count from the review.
    grid_ = analysisGrid(QStringLiteral("fgReview"), 0, ColumnCount, this);
    grid_->setHorizontalHeaderLabels(
        {QStringLiteral("Hand"), QStringLiteral("Stake"), QStringLiteral("Dealt"),
         QStringLiteral("Held"), QStringLiteral("Best hold"), QStringLiteral("Best"),
         QStringLiteral("Played"), QStringLiteral("Hold cost"), QStringLiteral("Deck return"),
         QStringLiteral("Advised stake"), QStringLiteral("Stake cost"),
         QStringLiteral("Best for the deck"), QStringLiteral("Its two hands"),
         QStringLiteral("Played, two hands"), QStringLiteral("Two-hand cost")});
    // Stretch factor 1: the grid takes any height the window gains.
    layout->addWidget(grid_, 1);

    totals_ = analysisCaption(QStringLiteral("lblReviewTotals"), this);
    layout->addWidget(totals_);
    addCloseButton(layout);

    // Filled before sizing, so that resizeColumnsToContents() has set the widths that widestText()
    // compares with.
    refresh();
    setMinimumSize(420, 260);
    // As wide as the columns of a game's hands, with room for a vertical scroll bar, and tall
    // enough for five hands; never larger than the screen.
    int columns = 2 * grid_->frameWidth() + grid_->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < ColumnCount; ++c)
        columns += widestText(*grid_, c);
    // Header height plus five default row heights plus the frame, e.g. 24 + 5 × 30 + 2 = 176.
    const int rows = grid_->horizontalHeader()->sizeHint().height() +
                     5 * grid_->verticalHeader()->defaultSectionSize() + 2 * grid_->frameWidth();
    const QMargins margins = layout->contentsMargins();
    // The height swaps the grid's own size hint for the five-row height while keeping the caption,
    // totals, Close button and margins.
    resizeWithin({columns + margins.left() + margins.right(),
                  layout->sizeHint().height() - grid_->sizeHint().height() + rows});
}

void ReviewWindow::refresh() {
    const auto& hands = review_.hands();
    // The row count follows the review, and every row is rewritten, so rows that already existed
    // are refreshed too.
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
        // Without a deck return, the three stake columns show "-", as the caption explains.
        if (hand.deckReturn) {
            const int advised = advisedStake(*hand.deckReturn);
            // As a percentage: a return of 1.0123 shows as "101.23 %".
            grid_->setItem(row, DeckReturn,
                           analysisCell(QString::number(*hand.deckReturn * 100, 'f', 2) +
                                        QStringLiteral(" %")));
            // The advised stake is the one advisedStake() derives from the return, shown with
            // whether this hand's stake followed it.
            grid_->setItem(row, Advice,
                           analysisCell(QStringLiteral("%1 (%2)").arg(advised).arg(
                               hand.followedAdvice ? QStringLiteral("followed")
                                                   : QStringLiteral("not followed"))));
            grid_->setItem(row, StakeCost, analysisCell(credits(hand.stakeCost)));
        } else {
            for (int column : {DeckReturn, Advice, StakeCost})
                grid_->setItem(row, column, analysisCell(QStringLiteral("-")));
        }
        // The two-hand columns need bestForDeck; playedForDeck is read too and must hold a value
        // whenever bestForDeck does.
        if (hand.bestForDeck) {
            grid_->setItem(row, DeckBestHold,
                           analysisCell(cards(hand, hand.bestForDeck->mask), Qt::AlignLeft));
            grid_->setItem(row, DeckBestValue, analysisCell(credits(hand.bestForDeck->total())));
            grid_->setItem(row, DeckPlayedValue,
                           analysisCell(credits(hand.playedForDeck->total())));
            grid_->setItem(row, DeckHoldCost, analysisCell(credits(hand.deckHoldCost)));
        } else {
            for (int column : {DeckBestHold, DeckBestValue, DeckPlayedValue, DeckHoldCost})
                grid_->setItem(row, column, analysisCell(QStringLiteral("-")));
        }
    }
    grid_->resizeColumnsToContents();
    // Brings the newest hand into view; skipped when there are no hands.
    if (!hands.empty())
        grid_->scrollToBottom();

    // Totals are taken from the review anew at each refresh: counts of hands and costs in credits
    // on average.
    const ReviewTotals totals = review_.totals();
    totals_->setText(
        QStringLiteral("Hands played: %1. Holds that cost credits: %2, losing %3 credits on "
                       "average.\nStakes against the advice: %4, losing %5 credits on average "
                       "(the return above or below 100 %, times the stake short of or beyond "
                       "the advised one).\nOver two hands (this hand and the next, staked as "
                       "advised; %6 hands valued): holds worth less than the deck's best: %7, "
                       "losing %8 credits on average.")
            .arg(totals.hands)
            .arg(totals.costlyHolds)
            .arg(credits(totals.holdCost))
            .arg(totals.stakesAgainst)
            .arg(credits(totals.stakeCost))
            .arg(totals.twoHandHands)
            .arg(totals.costlyDeckHolds)
            .arg(credits(totals.deckHoldCost)));
}

} // namespace orvandel
