/*
 * Turns the engine's advisor into what the player sees, reading the game but never changing it.
 * The main window calls beforeDeal and afterDeal around each Deal. beforeDeal records in drawing_
 * whether that Deal is the draw; for a draw it judges the held cards into verdict_ and feeds the
 * review, and before a fresh deal it takes the next-hand return for the deck. afterDeal then shows
 * the verdict or the new hand's best hold. Advice lines live in advice_, and updateLine joins them
 * with the next-hand line in one status-bar label; the deck and review windows are built on first
 * request and follow deckChanged and reviewChanged.
 */
#include "ui/AdvisorPanel.h"

#include "engine/DeckReturn.h"
#include "engine/Game.h"
#include "engine/HoldAnalysis.h"
#include "ui/DeckWindow.h"
#include "ui/HandAnalysisWindow.h"
#include "ui/NextHandReturn.h"
#include "ui/ReviewWindow.h"

#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QStatusBar>
#include <algorithm>
#include <bit>

namespace orvandel {

namespace {

QString holdName(const std::array<int, 5>& hand, unsigned mask) {
    return QString::fromStdString(holdText(hand, mask));
}

// A window that follows the play goes beside the table where the screen has room: right of it,
// or below it; else left of it, or above it. It stays on the screen.
void placeBesideTable(const QWidget& table, QWidget* window, Qt::Edge side) {
    const QRect screen = table.screen()->availableGeometry();
    // frameGeometry includes the title bar and borders, so the window lands beside the table's
    // visible frame, not beside its client area.
    const QRect outer = table.frameGeometry();
    const QSize size = window->frameGeometry().size();
    QPoint at;
    if (side == Qt::RightEdge) {
        at = {outer.right() + 1, outer.top()};
        // Worked case: the screen ends at x 1919, the table's frame ends at 1200 and the window is
        // 800 wide. The first try puts the window at 1201, whose right edge 2001 passes 1920, so
        // it moves to the table's left edge minus 800.
        if (at.x() + size.width() > screen.right() + 1)
            at.setX(outer.left() - size.width());
    } else {
        at = {outer.left(), outer.bottom() + 1};
        if (at.y() + size.height() > screen.bottom() + 1)
            at.setY(outer.top() - size.height());
    }
    // std::clamp needs its upper bound not below its lower one; the max keeps that true when the
    // window is wider or taller than the screen, and the window is then pinned to the screen's
    // left or top edge.
    at.setX(std::clamp(at.x(), screen.left(),
                       std::max(screen.left(), screen.right() + 1 - size.width())));
    at.setY(std::clamp(at.y(), screen.top(),
                       std::max(screen.top(), screen.bottom() + 1 - size.height())));
    window->move(at);
}

// Four decimals, so a return of half the bet reads 0.5000.
QString ofTheBet(double expected) {
    return QString::number(expected, 'f', 4);
}

} // namespace

// Parented to the main window, so the panel is deleted with it; the status bar stays hidden until
// setOn(true).
AdvisorPanel::AdvisorPanel(QMainWindow& window, const Game& game)
    : QObject(&window), window_(window), game_(game) {
    // The advisor's lines under the table, shown only while the advisor is on.
    line_ = new QLabel(&window);
    line_->setObjectName(QStringLiteral("lblAdvisor"));
    line_->setTextFormat(Qt::PlainText);
    line_->setWordWrap(true);
    QStatusBar* bar = window.statusBar();
    bar->setObjectName(QStringLiteral("stbAdvisor"));
    bar->addWidget(line_, 1);
    bar->setSizeGripEnabled(false);
    bar->hide();

    nextHand_ = new NextHandReturn(this);
    nextHand_->setObjectName(QStringLiteral("nextHandReturn"));
    // Each new next-hand status or value rewrites the status text.
    connect(nextHand_, &NextHandReturn::changed, this, &AdvisorPanel::updateLine);
}

// position runs 1 to 5 and fills slot position - 1. The mark is a sibling of the card image, so
// the card's geometry can be used for the mark in placeCardMarks; it stays hidden until render
// shows it.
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

// Grows each card's rectangle by 3 pixels on every side, the width of the gold border, so the
// border sits outside the card. All five positions must have been added by addCardMark first.
void AdvisorPanel::placeCardMarks() {
    for (int i = 0; i < kHandSize; ++i)
        mark_[i]->setGeometry(cardImage_[i]->geometry().adjusted(-3, -3, 3, 3));
}

// An analysis is made only if a hand awaits the draw and none exists yet; an analysis still held
// shows the best hold again. updateLine runs even when no advice changed, since the next-hand line
// depends on on_.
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

// The Deal button's enabled state is what tells an ended game apart.
void AdvisorPanel::computeNextHand() {
    // Nothing runs with the advisor off, during a hand, or once the game is over.
    if (on_ && !game_.awaitingDraw() && game_.controls().btnDeal.enabled)
        nextHand_->compute(undealtCards(game_.state()));
    else
        nextHand_->stop();
}

// Clears the advisor's tally and the review for the new game. An analysis is made at once only for
// an opened game with a hand on the table and the advisor on; the signals make any open deck or
// review window refresh.
void AdvisorPanel::gameStarted() {
    advisor_.startGame();
    review_.clear();
    if (on_ && game_.awaitingDraw())
        advisor_.analyseDeal(game_.state());
    // A game opened with a hand on the table has no next hand to compute until its draw.
    computeNextHand();
    showAdvice({});
    emit deckChanged();
    emit reviewChanged();
}

// Must run before the game's Deal changes the state: drawing_ records whether the coming Deal is
// the draw, and the verdict of any earlier hand is dropped.
void AdvisorPanel::beforeDeal() {
    drawing_ = game_.awaitingDraw();
    verdict_.reset();
    if (!drawing_) {
        // Before a fresh deal the next-hand return is read for the cards still undealt, the deck
        // the hand is about to come from; afterDeal hands it to the review.
        dealReturn_ = nextHand_->valueFor(undealtCards(game_.state()));
        return;
    }
    // The review judges every hold, with the advisor on or off.
    if (!advisor_.hasAnalysis())
        advisor_.analyseDeal(game_.state());
    review_.drawn(advisor_.holds(), game_.heldMask());
    // Only with the advisor on is the hold judged into verdict_, so afterDeal shows a verdict only
    // then.
    if (on_)
        verdict_ = advisor_.judgeDraw(game_.heldMask(), game_.state().Bet);
}

// Reads drawing_ as beforeDeal left it. After a draw, the finished hand's analysis is dropped and
// the next-hand computation restarts before the verdict is shown; after a fresh deal, the hand
// enters the review with dealReturn_. A Deal that was not a draw and leaves no hand awaiting the
// draw changes nothing here.
void AdvisorPanel::afterDeal() {
    if (drawing_) {
        advisor_.clearDeal();
        computeNextHand();
        emit deckChanged();
        emit reviewChanged();
        if (!verdict_)
            return;
        const auto& hand = advisor_.hand();
        // The tally covers the whole game from the advisor's running count, with the average cost
        // printed to two decimals.
        const QString tally =
            QStringLiteral("Mistakes this game: %1, costing %2 credits on average.")
                .arg(advisor_.mistakes())
                .arg(advisor_.cost(), 0, 'f', 2);
        // A mistake shows three lines (the hold played, the best hold, the tally); the best hold
        // shows two.
        if (verdict_->mistake) {
            showAdvice(
                {QStringLiteral("Advisor: your hold, %1, returns %2 of the bet;")
                     .arg(holdName(hand, verdict_->chosen.mask),
                          ofTheBet(verdict_->chosen.expected)),
                 QStringLiteral("the best hold, %1, returns %2.")
                     .arg(holdName(hand, verdict_->best.mask), ofTheBet(verdict_->best.expected)),
                 tally});
        } else {
            showAdvice({QStringLiteral("Advisor: you played the best hold (%1 of the bet).")
                            .arg(ofTheBet(verdict_->best.expected)),
                        tally});
        }
    } else if (game_.awaitingDraw()) {
        review_.dealt(game_.state(), dealReturn_);
        emit deckChanged();
        if (on_) {
            advisor_.analyseDeal(game_.state());
            showBestHold();
        }
    }
}

// Needs an analysis; each caller checks hasAnalysis or has just made one.
void AdvisorPanel::showBestHold() {
    showAdvice({QStringLiteral("Advisor: the best hold is %1, returning %2 of the bet.")
                    .arg(holdName(advisor_.hand(), advisor_.best().mask),
                         ofTheBet(advisor_.best().expected))});
}

// Replaces all the hold advice at once; an empty list leaves only the next-hand line, if any.
void AdvisorPanel::showAdvice(const QStringList& lines) {
    advice_ = lines;
    updateLine();
}

// Empty with the advisor off, while a hand awaits the draw, or when nothing is being computed.
// value is a fraction of the stake: 0.9935 prints as 99.35 %, and advisedStake decides which stake
// the line recommends.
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
}

// Does nothing unless a hand awaits the draw. A new dialog is built on each call, owned by the
// main window; the draw pile's size is the count of drawable cards.
void AdvisorPanel::showHandAnalysis() {
    if (!game_.awaitingDraw())
        return;
    if (!advisor_.hasAnalysis())
        advisor_.analyseDeal(game_.state());
    const DrawPile pile{std::popcount(drawableCards(game_.state())), game_.drawShufflesFirst()};
    auto* window = new HandAnalysisWindow(advisor_.hand(), advisor_.holds(), pile, &window_);
    window->open();
}

// Built on first use only, so its connections are made once and it is placed beside the table only
// that first time; later calls keep wherever the player moved it. It is refreshed before being
// shown so it never shows stale numbers.
void AdvisorPanel::showDeck() {
    if (!deckWindow_) {
        deckWindow_ = new DeckWindow(game_, *nextHand_, &window_);
        connect(this, &AdvisorPanel::deckChanged, deckWindow_, &DeckWindow::refresh);
        connect(nextHand_, &NextHandReturn::changed, deckWindow_, &DeckWindow::refresh);
        placeBesideTable(window_, deckWindow_, Qt::RightEdge);
    }
    deckWindow_->refresh();
    deckWindow_->show();
    deckWindow_->raise();
    deckWindow_->activateWindow();
}

// Built once, like the deck window, and placed below the table on that first call only.
void AdvisorPanel::showReview() {
    if (!reviewWindow_) {
        reviewWindow_ = new ReviewWindow(review_, &window_);
        connect(this, &AdvisorPanel::reviewChanged, reviewWindow_, &ReviewWindow::refresh);
        placeBesideTable(window_, reviewWindow_, Qt::BottomEdge);
    }
    reviewWindow_->refresh();
    reviewWindow_->show();
    reviewWindow_->raise();
    reviewWindow_->activateWindow();
}

// Bit i of the best hold's mask is position i + 1: a mask of 0b00101 frames the first and third
// cards. With no advice every frame is hidden.
void AdvisorPanel::render() {
    const bool advise = on_ && game_.awaitingDraw() && advisor_.hasAnalysis();
    for (int i = 0; i < kHandSize; ++i)
        mark_[i]->setVisible(advise && (advisor_.best().mask & (1u << i)) != 0);
}

} // namespace orvandel
