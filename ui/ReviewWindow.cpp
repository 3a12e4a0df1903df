#include "ui/ReviewWindow.h"

#include "engine/Advisor.h"
#include "engine/Game.h"
#include "engine/GameReview.h"
#include "look/Style.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace orvandel {

namespace {

QString cards(const ReviewedHand& hand, unsigned mask) {
    return QString::fromStdString(holdText(hand.dealt, mask));
}

QString credits(double value) {
    return QString::number(value, 'f', 2);
}

QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment = Qt::AlignRight) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setBackground(Qt::white);
    item->setForeground(Qt::black);
    return item;
}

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
    auto* caption = new QLabel(
        QStringLiteral("Every hand of this game. Values are expected returns as a multiple of "
                       "the stake; costs are credits lost on average against the best hold, and "
                       "against the stake that the next-hand return advised (\"-\": the return "
                       "was not known at the deal, with the Advisor off or still computing)."),
        this);
    caption->setObjectName(QStringLiteral("lblReviewCaption"));
    caption->setWordWrap(true);
    caption->setStyleSheet(QStringLiteral("QLabel { background: %1; border: 1px solid black; "
                                          "padding: 3px; }")
                               .arg(style::rgb(style::kLabelGreen)));
    layout->addWidget(caption);

    grid_ = new QTableWidget(0, ColumnCount, this);
    grid_->setObjectName(QStringLiteral("fgReview"));
    grid_->setStyleSheet(
        QStringLiteral("QTableView { gridline-color: rgb(192,192,192); background: %1; }"
                       "QHeaderView { background: %1; }"
                       "QHeaderView::section { background: %2; color: black; padding: 2px 4px; "
                       "border: none; border-right: 1px solid rgb(192,192,192); "
                       "border-bottom: 1px solid rgb(192,192,192); }")
            .arg(style::rgb(style::kTableGreen), style::rgb(style::kLabelGreen)));
    grid_->setFont(font()); // a widget with a style sheet of its own does not inherit it
    grid_->setHorizontalHeaderLabels(
        {QStringLiteral("Hand"), QStringLiteral("Stake"), QStringLiteral("Dealt"),
         QStringLiteral("Held"), QStringLiteral("Best hold"), QStringLiteral("Best"),
         QStringLiteral("Played"), QStringLiteral("Hold cost"), QStringLiteral("Deck return"),
         QStringLiteral("Advised stake"), QStringLiteral("Stake cost")});
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(grid_, 1);

    totals_ = new QLabel(this);
    totals_->setObjectName(QStringLiteral("lblReviewTotals"));
    totals_->setTextFormat(Qt::PlainText);
    totals_->setWordWrap(true);
    totals_->setStyleSheet(caption->styleSheet());
    layout->addWidget(totals_);

    refresh();
    setMinimumSize(420, 260);
    resize(780, 420);
}

void ReviewWindow::refresh() {
    const auto& hands = review_.hands();
    grid_->setRowCount(static_cast<int>(hands.size()));
    for (int row = 0; row < grid_->rowCount(); ++row) {
        const ReviewedHand& hand = hands[static_cast<std::size_t>(row)];
        grid_->setItem(row, Number, cell(QString::number(hand.number)));
        grid_->setItem(row, Stake, cell(QString::number(hand.stake)));
        grid_->setItem(row, Dealt, cell(cards(hand, 0x1f), Qt::AlignLeft));
        grid_->setItem(row, Held, cell(cards(hand, hand.heldMask), Qt::AlignLeft));
        grid_->setItem(row, BestHold, cell(cards(hand, hand.best.mask), Qt::AlignLeft));
        grid_->setItem(row, BestValue, cell(QString::number(hand.best.expected, 'f', 4)));
        grid_->setItem(row, PlayedValue, cell(QString::number(hand.played.expected, 'f', 4)));
        grid_->setItem(row, HoldCost, cell(credits(hand.holdCost)));
        if (hand.deckReturn) {
            const int advised = advisedStake(*hand.deckReturn);
            grid_->setItem(
                row, DeckReturn,
                cell(QString::number(*hand.deckReturn * 100, 'f', 2) + QStringLiteral(" %")));
            grid_->setItem(row, Advice,
                           cell(QStringLiteral("%1 (%2)").arg(advised).arg(
                               hand.followedAdvice ? QStringLiteral("followed")
                                                   : QStringLiteral("not followed"))));
            grid_->setItem(row, StakeCost, cell(credits(hand.stakeCost)));
        } else {
            for (int column : {DeckReturn, Advice, StakeCost})
                grid_->setItem(row, column, cell(QStringLiteral("-")));
        }
    }
    grid_->resizeColumnsToContents();
    if (!hands.empty())
        grid_->scrollToBottom();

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
