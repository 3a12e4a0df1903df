/*
 * Shows the whole deck as one small label per card, greying the cards the game marks as dealt,
 * together with the count of cards left, an optional running count and the return of the next
 * hand. The constructor builds every widget once and keeps each card's label by its number.
 * refresh() then reads the game's state and the NextHandReturn computation and rewrites every
 * label, so it has to run whenever either of them changes. Whether the count shows is read from
 * the optional settings and written back to them.
 */
#include "ui/advisor/DeckWindow.h"

#include "analysis/Advisor.h"
#include "analysis/CardCount.h"
#include "analysis/DeckReturn.h"
#include "game/Game.h"
#include "look/Style.h"
#include "ui/advisor/AnalysisGrid.h"
#include "ui/advisor/NextHandReturn.h"
#include "ui/services/WindowSettings.h"

#include <QCheckBox>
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

// Diamonds and hearts are drawn in red; the other suits are drawn in black.
bool red(int card) {
    return suitOf(card) == Suit::Diamonds || suitOf(card) == Suit::Hearts;
}

// Gives the singular for one: 1 gives "1 card", and 5 gives "5 cards".
QString cards(int number) {
    return number == 1 ? QStringLiteral("1 card") : QStringLiteral("%1 cards").arg(number);
}

// The running count with its sign, the cards seen and left, and how each card counts.
QString countText(CardSet deck) {
    // A positive count gets an explicit plus sign: 3 shows as "+3", while -2 and 0 show as they
    // are.
    const int count = runningCount(deck);
    // The deck is a bit set of the undealt cards, so its popcount is the number left. With 40
    // left, the text reads "12 cards" seen and "40 cards" left.
    const int left = std::popcount(deck);
    return QStringLiteral("Count: %1 after %2 seen since the last shuffle; %3 left. Each card "
                          "seen counts: 2 to 9 +1, 10 nothing, A J Q K -2. A count above 0 leaves "
                          "a deck rich in high cards.")
        .arg(count > 0 ? QStringLiteral("+%1").arg(count) : QString::number(count))
        .arg(cards(kDeckSize - left))
        .arg(cards(left));
}

} // namespace

DeckWindow::DeckWindow(const Game& game, const NextHandReturn& nextHand, WindowSettings* settings,
                       QWidget* owner)
    : FollowingWindow(QStringLiteral("frmDeck"), QStringLiteral("Deck"), owner), game_(game),
      nextHand_(nextHand) {
    auto* layout = new QVBoxLayout(this);
    left_ = analysisCaption(QStringLiteral("lblCardsLeft"), this);
    layout->addWidget(left_);

    // One row per suit, ace to king, as the cards are numbered.
    auto* grid = new QGridLayout;
    grid->setSpacing(3);
    for (int card = 1; card <= kDeckSize; ++card) {
        // The label's text comes from holdText for a hold of this card alone, with the other four
        // places set to 0.
        auto* label = new QLabel(QString::fromStdString(holdText({card, 0, 0, 0, 0}, 1)), this);
        label->setObjectName(QStringLiteral("deckCard%1").arg(card));
        label->setAlignment(Qt::AlignCenter);
        label->setFont(style::font(11));
        label->setStyleSheet(
            kCardStyle.arg(red(card) ? QStringLiteral("rgb(192,0,0)") : QStringLiteral("black")));
        // A small card of the same shape for every card, wide enough for the widest one.
        const QFontMetrics metrics(label->font());
        // The width fits a ten with a suit sign plus 14 pixels for padding and border, and the
        // height fits two text lines plus 8.
        label->setFixedSize(metrics.horizontalAdvance(QStringLiteral("10\u2665")) + 14,
                            metrics.height() * 2 + 8);
        // There are thirteen cards to a row: card 1 goes to row 0, column 0, and card 14 goes to
        // row 1, column 0.
        grid->addWidget(label, (card - 1) / 13, (card - 1) % 13);
        card_[card] = label;
    }
    grid->setAlignment(Qt::AlignCenter); // a larger window gives the deck room around it
    layout->addLayout(grid, 1);

    countShown_ = new QCheckBox(QStringLiteral("Show the &count"), this);
    countShown_->setObjectName(QStringLiteral("chkCount"));
    // Without settings the box starts unchecked. It is checked before the toggled signal is
    // connected, so this first state is not written back.
    countShown_->setChecked(settings && settings->countShown());
    layout->addWidget(countShown_);
    count_ = analysisCaption(QStringLiteral("lblCount"), this);
    count_->setVisible(countShown_->isChecked());
    layout->addWidget(count_);
    // From here on the lambda keeps the count's visibility in step with the box, and it saves the
    // choice only when settings exist.
    connect(countShown_, &QCheckBox::toggled, this, [this, settings](bool shown) {
        count_->setVisible(shown);
        if (settings)
            settings->setCountShown(shown);
    });

    return_ = analysisCaption(QStringLiteral("lblDeckReturn"), this);
    layout->addWidget(return_);
    addCloseButton(layout);
    // The labels are filled before resizing, so the size hint measures the real texts.
    refresh();
    resizeWithin(sizeHint());
}

void DeckWindow::refresh() {
    const GameState& state = game_.state();
    for (int card = 1; card <= kDeckSize; ++card) {
        // A dealt card's label is disabled, which switches it to the faded :disabled style.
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
    // The cards on the table at a shuffle stay out of the fresh deck: they count as seen.
    count_->setText(countText(deck));
    // The accessible name copies the new text, so a screen reader reads the current count.
    count_->setAccessibleName(count_->text());

    QString text;
    // The cases are checked in order. Before the draw no return applies, and a disabled Deal
    // button means the game is over. Only after those does the computation's state matter.
    if (game_.awaitingDraw()) {
        text = QStringLiteral("Return of the next hand: known after the draw.");
    } else if (!game_.controls().btnDeal.enabled) {
        text = QStringLiteral("Return of the next hand: none, the game is over.");
    } else if (nextHand_.status() == NextHandReturn::Status::Idle || nextHand_.deck() != deck) {
        text = QStringLiteral("Return of the next hand: shown while the Advisor is on (Ctrl+A).");
    } else if (nextHand_.status() == NextHandReturn::Status::Computing) {
        text = QStringLiteral("Return of the next hand: computing...");
    } else {
        // The value is a fraction of the stake: 0.9876 is shown as "98.76 %".
        text = QStringLiteral("Return of the next hand: %1 % of the stake, at its best hold.")
                   .arg(nextHand_.value() * 100, 0, 'f', 2);
    }
    return_->setText(text);
}

} // namespace orvandel
