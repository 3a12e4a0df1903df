#include "ui/advisor/DeckWindow.h"

#include "analysis/Advisor.h"
#include "analysis/DeckReturn.h"
#include "game/Game.h"
#include "look/Style.h"
#include "ui/advisor/AnalysisGrid.h"
#include "ui/advisor/NextHandReturn.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <bit>

namespace orvandel {

namespace {

// A card still in the deck reads as a small card face; a dealt one fades into the table.
const QString kCardStyle = QStringLiteral(
    "QLabel { background: white; color: %1; border: 1px solid black; border-radius: 4px; "
    "padding: 2px; }"
    "QLabel:disabled { background: rgb(0,100,0); color: rgb(120,170,120); "
    "border: 1px solid rgb(0,90,0); }");

bool red(int card) {
    return suitOf(card) == Suit::Diamonds || suitOf(card) == Suit::Hearts;
}

} // namespace

DeckWindow::DeckWindow(const Game& game, const NextHandReturn& nextHand, QWidget* owner)
    : FollowingWindow(QStringLiteral("frmDeck"), QStringLiteral("Deck"), owner), game_(game),
      nextHand_(nextHand) {
    auto* layout = new QVBoxLayout(this);
    left_ = analysisCaption(QStringLiteral("lblCardsLeft"), this);
    layout->addWidget(left_);

    // One row per suit, ace to king, as the cards are numbered.
    auto* grid = new QGridLayout;
    grid->setSpacing(3);
    for (int card = 1; card <= kDeckSize; ++card) {
        auto* label = new QLabel(QString::fromStdString(holdText({card, 0, 0, 0, 0}, 1)), this);
        label->setObjectName(QStringLiteral("deckCard%1").arg(card));
        label->setAlignment(Qt::AlignCenter);
        label->setFont(style::font(11));
        label->setStyleSheet(
            kCardStyle.arg(red(card) ? QStringLiteral("rgb(192,0,0)") : QStringLiteral("black")));
        // A small card of the same shape for every card, wide enough for the widest one.
        const QFontMetrics metrics(label->font());
        label->setFixedSize(metrics.horizontalAdvance(QStringLiteral("10\u2665")) + 14,
                            metrics.height() * 2 + 8);
        grid->addWidget(label, (card - 1) / 13, (card - 1) % 13);
        card_[card] = label;
    }
    grid->setAlignment(Qt::AlignCenter); // a larger window gives the deck room around it
    layout->addLayout(grid, 1);

    return_ = analysisCaption(QStringLiteral("lblDeckReturn"), this);
    layout->addWidget(return_);
    addCloseButton(layout);
    refresh();
    resizeWithin(sizeHint());
}

void DeckWindow::refresh() {
    const GameState& state = game_.state();
    for (int card = 1; card <= kDeckSize; ++card) {
        const bool dealt = state.CardDealt[card] != 0;
        card_[card]->setEnabled(!dealt);
        card_[card]->setToolTip(dealt ? QStringLiteral("Dealt since the last shuffle")
                                      : QStringLiteral("Still in the deck"));
    }
    const CardSet deck = undealtCards(state);
    const int left = std::popcount(deck);
    left_->setText(
        QStringLiteral("%1 cards left in the deck; the greyed cards were dealt since the last "
                       "shuffle. A draw that finds fewer than %2 cards shuffles first.")
            .arg(left)
            .arg(kReshuffleBelow));

    QString text;
    if (game_.awaitingDraw()) {
        text = QStringLiteral("Return of the next hand: known after the draw.");
    } else if (!game_.controls().btnDeal.enabled) {
        text = QStringLiteral("Return of the next hand: none, the game is over.");
    } else if (nextHand_.status() == NextHandReturn::Status::Idle || nextHand_.deck() != deck) {
        text = QStringLiteral("Return of the next hand: shown while the Advisor is on (Ctrl+A).");
    } else if (nextHand_.status() == NextHandReturn::Status::Computing) {
        text = QStringLiteral("Return of the next hand: computing...");
    } else {
        text = QStringLiteral("Return of the next hand: %1 % of the stake, at its best hold.")
                   .arg(nextHand_.value() * 100, 0, 'f', 2);
    }
    return_->setText(text);
}

} // namespace orvandel
