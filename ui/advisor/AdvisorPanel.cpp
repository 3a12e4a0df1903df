#include "ui/advisor/AdvisorPanel.h"

#include "analysis/DeckReturn.h"
#include "analysis/HoldAnalysis.h"
#include "analysis/TwoHandValue.h"
#include "game/Game.h"
#include "ui/advisor/DeckWindow.h"
#include "ui/advisor/HandAnalysisWindow.h"
#include "ui/advisor/NextHandReturn.h"
#include "ui/advisor/ReviewWindow.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <algorithm>
#include <bit>

namespace orvandel {

namespace {

QString holdName(const std::array<int, 5>& hand, unsigned mask) {
    return QString::fromStdString(holdText(hand, mask));
}

// Every key of the table's menus and of the table itself, so that the windows that follow the
// play take the game's keys too.
QList<QAction*> gameKeys(QMainWindow& window) {
    QList<QAction*> keys = window.actions();
    for (QAction* menu : window.menuBar()->actions())
        if (menu->menu())
            keys += menu->menu()->actions();
    return keys;
}

// The next hand that a hold leaves. Standing pat leaves one deck, whose return the worth gives
// back (the worth is 100 x (R - 1) above 100 %, else 5 x (R - 1)); a hold that draws leaves
// many, and only their average worth has a meaning.
QString nextHandText(const TwoHandHold& hold) {
    if (hold.mask != 0x1f)
        return QStringLiteral("for a next hand worth %1 credits:").arg(hold.nextHand, 0, 'f', 2);
    const double R = 1 + hold.nextHand / (hold.nextHand > 0 ? kMaxBet : kMinBet);
    return QStringLiteral("for a next hand at %1 % (%2 credits):")
        .arg(R * 100, 0, 'f', 1)
        .arg(hold.nextHand, 0, 'f', 2);
}

// The most lines the advice takes: a costly hold's verdict (three) and the next hand's return.
constexpr int kAdviceLines = 4;

QString ofTheBet(double expected) {
    return QString::number(expected, 'f', 4);
}

} // namespace

AdvisorPanel::AdvisorPanel(QMainWindow& window, const Game& game)
    : QObject(&window), window_(window), game_(game) {
    // The advisor's lines under the table, shown only while the advisor is on.
    line_ = new QLabel(&window);
    line_->setObjectName(QStringLiteral("lblAdvisor"));
    line_->setTextFormat(Qt::PlainText);
    line_->setWordWrap(true);
    line_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The line keeps the height of the longest advice, so that the table does not move as the
    // advice grows and shrinks from hand to hand.
    line_->setFixedHeight(kAdviceLines * line_->fontMetrics().lineSpacing() +
                          line_->contentsMargins().top() + line_->contentsMargins().bottom());
    QStatusBar* bar = window.statusBar();
    bar->setObjectName(QStringLiteral("stbAdvisor"));
    bar->addWidget(line_, 1);
    bar->setSizeGripEnabled(false);
    bar->hide();

    nextHand_ = new NextHandReturn(this);
    nextHand_->setObjectName(QStringLiteral("nextHandReturn"));
    connect(nextHand_, &NextHandReturn::changed, this, &AdvisorPanel::updateLine);
}

void AdvisorPanel::addCardMark(int position, QWidget* cardImage, QWidget* above) {
    // A gold frame around the card, unlike the green "Held" marker under it.
    auto* mark = new QWidget(cardImage->parentWidget());
    mark->setObjectName(QStringLiteral("advCard%1").arg(position));
    mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    mark->setAttribute(Qt::WA_StyledBackground);
    mark->setStyleSheet(QStringLiteral("QWidget { border: 3px solid rgb(255,200,0); "
                                       "border-radius: 6px; background: transparent; }"));
    mark->stackUnder(above);
    mark->hide();
    cardImage_[position - 1] = cardImage;
    mark_[position - 1] = mark;
}

void AdvisorPanel::placeCardMarks() {
    for (int i = 0; i < kHandSize; ++i)
        mark_[i]->setGeometry(cardImage_[i]->geometry().adjusted(-3, -3, 3, 3));
}

void AdvisorPanel::setOn(bool on) {
    on_ = on;
    window_.statusBar()->setVisible(on);
    if (on && game_.awaitingDraw() && !advisor_.hasAnalysis())
        advisor_.analyseDeal(game_.state());
    if (on && advisor_.hasAnalysis())
        showBestHold();
    computeNextHand();
    updateLine();
}

void AdvisorPanel::computeNextHand() {
    // Nothing runs with the advisor off, during a hand, or once the game is over.
    if (on_ && !game_.awaitingDraw() && game_.controls().btnDeal.enabled)
        nextHand_->compute(undealtCards(game_.state()));
    else
        nextHand_->stop();
}

void AdvisorPanel::gameStarted() {
    advisor_.clearDeal();
    review_.clear();
    dealing_ = false;
    showAdvice({});
    if (game_.awaitingDraw()) {
        // A game opened with a hand on the table: the hand enters the review at its draw, with
        // the return of the deck it was dealt from unknown.
        review_.dealt(game_.state(), std::nullopt);
        computeTwoHands();
        if (on_) {
            advisor_.analyseDeal(game_.state());
            showBestHold();
        }
    } else {
        stopTwoHands();
    }
    // A game opened with a hand on the table has no next hand to compute until its draw.
    computeNextHand();
    emit deckChanged();
    emit reviewChanged();
}

void AdvisorPanel::beforeDeal() {
    dealing_ = true;
    drawing_ = game_.awaitingDraw();
    if (!drawing_) {
        dealReturn_ = nextHand_->valueFor(undealtCards(game_.state()));
        return;
    }
    // The review judges every hold, with the advisor on or off.
    if (!advisor_.hasAnalysis())
        advisor_.analyseDeal(game_.state());
    review_.drawn(advisor_.holds(), game_.heldMask());
}

void AdvisorPanel::afterDeal() {
    if (!dealing_)
        return;
    dealing_ = false;
    if (drawing_) {
        advisor_.clearDeal();
        stopTwoHands();
        computeNextHand();
        // The verdict is kept with the advisor off too, so that switching it on between hands
        // shows the verdict of the last hand, never an older one.
        showVerdict();
        emit deckChanged();
        emit reviewChanged();
    } else if (game_.awaitingDraw()) {
        review_.dealt(game_.state(), dealReturn_);
        computeTwoHands();
        emit deckChanged();
        if (on_) {
            advisor_.analyseDeal(game_.state());
            showBestHold();
        }
    }
}

void AdvisorPanel::showVerdict() {
    if (review_.hands().empty()) {
        showAdvice({});
        return;
    }
    // The tally is the review's: one count of the holds that cost credits, wherever it is shown.
    const ReviewedHand& hand = review_.hands().back();
    const ReviewTotals totals = review_.totals();
    if (forTheDeck_ && hand.bestForDeck) {
        const QString tally =
            QStringLiteral("Costly holds over two hands this game: %1, costing %2 credits.")
                .arg(totals.costlyDeckHolds)
                .arg(totals.deckHoldCost, 0, 'f', 2);
        if (hand.deckHoldCost > 0) {
            showAdvice(
                {QStringLiteral("Advisor: your hold, %1, is worth %2 credits over two hands;")
                     .arg(holdName(hand.dealt, hand.playedForDeck->mask))
                     .arg(hand.playedForDeck->total(), 0, 'f', 2),
                 QStringLiteral("the best for the deck, %1, is worth %2.")
                     .arg(holdName(hand.dealt, hand.bestForDeck->mask))
                     .arg(hand.bestForDeck->total(), 0, 'f', 2),
                 tally});
        } else {
            showAdvice({QStringLiteral("Advisor: you played the best hold for the deck (%1 "
                                       "credits over two hands).")
                            .arg(hand.bestForDeck->total(), 0, 'f', 2),
                        tally});
        }
        return;
    }
    const QString tally = QStringLiteral("Mistakes this game: %1, costing %2 credits on average.")
                              .arg(totals.costlyHolds)
                              .arg(totals.holdCost, 0, 'f', 2);
    if (hand.holdCost > 0) {
        showAdvice(
            {QStringLiteral("Advisor: your hold, %1, returns %2 of the bet;")
                 .arg(holdName(hand.dealt, hand.played.mask), ofTheBet(hand.played.expected)),
             QStringLiteral("the best hold, %1, returns %2.")
                 .arg(holdName(hand.dealt, hand.best.mask), ofTheBet(hand.best.expected)),
             tally});
    } else {
        showAdvice({QStringLiteral("Advisor: you played the best hold (%1 of the bet).")
                        .arg(ofTheBet(hand.best.expected)),
                    tally});
    }
}

void AdvisorPanel::showBestHold() {
    const HoldValue& best = advisor_.best();
    if (!forTheDeck_) {
        showAdvice({QStringLiteral("Advisor: the best hold is %1, returning %2 of the bet.")
                        .arg(holdName(advisor_.hand(), best.mask), ofTheBet(best.expected))});
        return;
    }
    // Over two hands: this hand's best beside the deck's, each with what it is worth.
    const double stake = game_.state().Bet;
    const QString forHand = QStringLiteral("Best for this hand: %1 (%2 credits)")
                                .arg(holdName(advisor_.hand(), best.mask))
                                .arg(best.expected * stake, 0, 'f', 2);
    if (!twoHands_) {
        showAdvice({forHand + QLatin1Char(';'),
                    QStringLiteral("best for the deck: computing from the %1 cards left...")
                        .arg(std::popcount(drawableCards(game_.state())))});
        return;
    }
    const TwoHandHold& deck = twoHands_->twoHands[static_cast<std::size_t>(twoHands_->bestForDeck)];
    const TwoHandHold& hand = twoHands_->twoHands[0];
    const QString estimated = twoHands_->exact ? QString() : QStringLiteral(" (estimated)");
    if (twoHands_->bestForDeck == 0) {
        showAdvice({forHand + QLatin1Char(','),
                    QStringLiteral("also best for the deck: %1 credits over two hands%2.")
                        .arg(hand.total(), 0, 'f', 2)
                        .arg(estimated)});
        return;
    }
    const QString play = deck.mask == 0x1f
                             ? QStringLiteral("stand pat")
                             : QStringLiteral("hold %1").arg(holdName(advisor_.hand(), deck.mask));
    showAdvice({forHand + QLatin1Char(';'),
                QStringLiteral("best for the deck: %1, leaving %2 cards")
                    .arg(play)
                    .arg(deck.nextDeckCards),
                nextHandText(deck),
                QStringLiteral("%1 against %2 credits over two hands%3.")
                    .arg(deck.total(), 0, 'f', 2)
                    .arg(hand.total(), 0, 'f', 2)
                    .arg(estimated)});
}

void AdvisorPanel::setForTheDeck(bool deck) {
    forTheDeck_ = deck;
    if (on_ && advisor_.hasAnalysis())
        showBestHold();
    else if (!game_.awaitingDraw())
        showVerdict();
    render();
}

void AdvisorPanel::computeTwoHands() {
    stopTwoHands();
    if (!game_.awaitingDraw())
        return;
    const GameState& state = game_.state();
    std::array<int, 5> hand{};
    CardSet deck = undealtCards(state);
    for (int i = 0; i < kHandSize; ++i) {
        hand[i] = state.Card[i];
        deck |= cardBit(hand[i]);
    }
    const int stake = state.Bet;
    twoHandWork_.start<TwoHandAdvice>(
        [hand, deck, stake](const std::atomic<bool>& cancel) {
            return adviseTwoHands(hand, deck, stake, gamePayTable(), cancel);
        },
        [this, hand](std::optional<TwoHandAdvice> advice) {
            if (!advice || !game_.awaitingDraw())
                return;
            twoHands_ = std::move(advice);
            review_.twoHandsKnown(hand, *twoHands_);
            if (on_ && forTheDeck_ && advisor_.hasAnalysis()) {
                showBestHold();
                render();
            }
            emit twoHandsChanged();
        });
}

void AdvisorPanel::stopTwoHands() {
    twoHandWork_.cancel();
    twoHands_.reset();
}

void AdvisorPanel::showAdvice(const QStringList& lines) {
    advice_ = lines;
    updateLine();
}

QString AdvisorPanel::nextHandLine() const {
    if (!on_ || game_.awaitingDraw())
        return {};
    switch (nextHand_->status()) {
    case NextHandReturn::Status::Idle:
        return {};
    case NextHandReturn::Status::Computing:
        return QStringLiteral("Next hand: computing its return from the %1 cards left...")
            .arg(nextHand_->cardsLeft());
    case NextHandReturn::Status::Known:
        break;
    }
    const double value = nextHand_->value();
    return QStringLiteral("Next hand: %1 % of the stake (%2 cards left): %3")
        .arg(value * 100, 0, 'f', 2)
        .arg(nextHand_->cardsLeft())
        .arg(advisedStake(value) == kMaxBet ? QStringLiteral("the maximum stake pays best")
                                            : QStringLiteral("the minimum stake loses least"));
}

void AdvisorPanel::updateLine() {
    // Each part of the advice keeps its own lines; they are shown one under another.
    QStringList lines = advice_;
    if (const QString next = nextHandLine(); !next.isEmpty())
        lines << next;
    const QString text = lines.join(QLatin1Char('\n'));
    line_->setText(text);
    line_->setToolTip(text);
    // A screen reader reads what the line shows, whenever it changes.
    const QString name = text.isEmpty() ? QStringLiteral("Advisor: no advice") : text;
    if (line_->accessibleName() != name)
        line_->setAccessibleName(name);
}

void AdvisorPanel::showHandAnalysis() {
    if (!game_.awaitingDraw())
        return;
    if (!advisor_.hasAnalysis())
        advisor_.analyseDeal(game_.state());
    const DrawPile pile{std::popcount(drawableCards(game_.state())), game_.drawShufflesFirst()};
    auto* window = new HandAnalysisWindow(advisor_.hand(), advisor_.holds(), pile,
                                          game_.state().Bet, &window_);
    if (twoHands_)
        window->showTwoHands(*twoHands_);
    else
        connect(this, &AdvisorPanel::twoHandsChanged, window,
                [this, window] { window->showTwoHands(*twoHands_); });
    window->open();
}

void AdvisorPanel::setWindowActions(QAction* deck, QAction* review) {
    for (QAction* action : {deck, review})
        action->setCheckable(true);
    connect(deck, &QAction::triggered, this, [this](bool show) { showDeck(show); });
    connect(review, &QAction::triggered, this, [this](bool show) { showReview(show); });
    deckAction_ = deck;
    reviewAction_ = review;
}

void AdvisorPanel::showDeck(bool show) {
    if (!deckWindow_) {
        if (!show)
            return;
        deckWindow_ = new DeckWindow(game_, *nextHand_, settings_, &window_);
        connect(this, &AdvisorPanel::deckChanged, deckWindow_, &DeckWindow::refresh);
        connect(nextHand_, &NextHandReturn::changed, deckWindow_, &DeckWindow::refresh);
        followPlay(deckWindow_, deckAction_);
    }
    showFollowing(deckWindow_, show, [this] { deckWindow_->refresh(); });
}

void AdvisorPanel::showReview(bool show) {
    if (!reviewWindow_) {
        if (!show)
            return;
        reviewWindow_ = new ReviewWindow(review_, &window_);
        connect(this, &AdvisorPanel::reviewChanged, reviewWindow_, &ReviewWindow::refresh);
        followPlay(reviewWindow_, reviewAction_);
    }
    showFollowing(reviewWindow_, show, [this] { reviewWindow_->refresh(); });
}

void AdvisorPanel::followPlay(FollowingWindow* window, QAction* action) {
    window->addActions(gameKeys(window_));
    if (action)
        connect(window, &FollowingWindow::shownChanged, action, &QAction::setChecked);
    // Closed, however it was closed, it hands the keys back to the table.
    connect(window, &FollowingWindow::shownChanged, this, [this](bool shown) {
        if (!shown)
            window_.activateWindow();
    });
    window->placeBeside(window_);
}

template <typename Refresh>
void AdvisorPanel::showFollowing(FollowingWindow* window, bool show, Refresh refresh) {
    if (!show) {
        window->close();
        return;
    }
    refresh();
    window->show();
    window->raise();
    window->activateWindow();
}

void AdvisorPanel::render() {
    const bool advise = on_ && game_.awaitingDraw() && advisor_.hasAnalysis();
    // The gold frame marks the hold best for what the player chose: this hand, or the deck once
    // its values are known.
    unsigned mask = advise ? advisor_.best().mask : 0;
    if (advise && forTheDeck_ && twoHands_)
        mask = twoHands_->twoHands[static_cast<std::size_t>(twoHands_->bestForDeck)].mask;
    for (int i = 0; i < kHandSize; ++i)
        mark_[i]->setVisible(advise && (mask & (1u << i)) != 0);
}

} // namespace orvandel
