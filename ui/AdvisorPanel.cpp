#include "ui/AdvisorPanel.h"

#include "engine/Game.h"
#include "engine/HoldAnalysis.h"
#include "ui/HandAnalysisWindow.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <bit>

namespace orvandel {

namespace {

QString holdName(const std::array<int, 5>& hand, unsigned mask) {
    return QString::fromStdString(holdText(hand, mask));
}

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
    QStatusBar* bar = window.statusBar();
    bar->setObjectName(QStringLiteral("stbAdvisor"));
    bar->addWidget(line_, 1);
    bar->setSizeGripEnabled(false);
    bar->hide();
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
}

void AdvisorPanel::gameStarted() {
    advisor_.startGame();
    if (on_ && game_.awaitingDraw())
        advisor_.analyseDeal(game_.state());
    showAdvice({});
}

void AdvisorPanel::beforeDeal() {
    drawing_ = game_.awaitingDraw();
    verdict_.reset();
    if (drawing_ && on_ && advisor_.hasAnalysis())
        verdict_ = advisor_.judgeDraw(game_.heldMask(), game_.state().Bet);
}

void AdvisorPanel::afterDeal() {
    if (drawing_) {
        advisor_.clearDeal();
        if (!verdict_)
            return;
        const auto& hand = advisor_.hand();
        const QString tally =
            QStringLiteral("Mistakes this game: %1, costing %2 credits on average.")
                .arg(advisor_.mistakes())
                .arg(advisor_.cost(), 0, 'f', 2);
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
    } else if (game_.awaitingDraw() && on_) {
        advisor_.analyseDeal(game_.state());
        showBestHold();
    }
}

void AdvisorPanel::showBestHold() {
    showAdvice({QStringLiteral("Advisor: the best hold is %1, returning %2 of the bet.")
                    .arg(holdName(advisor_.hand(), advisor_.best().mask),
                         ofTheBet(advisor_.best().expected))});
}

void AdvisorPanel::showAdvice(const QStringList& lines) {
    advice_ = lines;
    updateLine();
}

void AdvisorPanel::updateLine() {
    // Each part of the advice keeps its own lines; they are shown one under another.
    const QString text = advice_.join(QLatin1Char('\n'));
    line_->setText(text);
    line_->setToolTip(text);
}

void AdvisorPanel::showHandAnalysis() {
    if (!game_.awaitingDraw())
        return;
    if (!advisor_.hasAnalysis())
        advisor_.analyseDeal(game_.state());
    const DrawPile pile{std::popcount(drawableCards(game_.state())), game_.drawShufflesFirst()};
    auto* window = new HandAnalysisWindow(advisor_.hand(), advisor_.holds(), pile, &window_);
    window->open();
}

void AdvisorPanel::render() {
    const bool advise = on_ && game_.awaitingDraw() && advisor_.hasAnalysis();
    for (int i = 0; i < kHandSize; ++i)
        mark_[i]->setVisible(advise && (advisor_.best().mask & (1u << i)) != 0);
}

} // namespace orvandel
