/*
 * Tracks one deck's return through Idle, Computing and Known. compute() records the deck and
 * starts the work on LatestWork, deliver() takes the result on the window's thread, and stop()
 * cancels and returns to Idle.
 */
#include "ui/advisor/NextHandReturn.h"

#include "analysis/DeckReturn.h"

#include <bit>

namespace orvandel {

NextHandReturn::NextHandReturn(QObject* parent, PayTable pay) : QObject(parent), pay_(pay) {}

NextHandReturn::~NextHandReturn() = default;

int NextHandReturn::cardsLeft() const {
    // The count of set bits in deck_; 0 after stop() or a failed computation.
    return std::popcount(deck_);
}

std::optional<double> NextHandReturn::valueFor(CardSet deck) const {
    if (status_ == Status::Known && deck == deck_)
        return value_;
    return std::nullopt;
}

void NextHandReturn::compute(CardSet deck) {
    // A deck already computing or known is not restarted; while Idle, any deck starts again, the
    // same one included.
    if (status_ != Status::Idle && deck == deck_)
        return;
    deck_ = deck;
    status_ = Status::Computing;
    // A deck the figure cannot be computed for (fewer than five cards) shows no figure.
    work_.start<double>(
        [deck, pay = pay_](const std::atomic<bool>& cancel) {
            return deckReturn(deck, pay, cancel);
        },
        [this](std::optional<double> value) { deliver(value); });
    emit changed();
}

void NextHandReturn::deliver(std::optional<double> value) {
    if (status_ != Status::Computing)
        return;
    if (value) {
        status_ = Status::Known;
        value_ = *value;
    } else {
        // No figure: back to Idle with no deck, so valueFor() matches nothing.
        status_ = Status::Idle;
        deck_ = 0;
    }
    emit changed();
}

void NextHandReturn::stop() {
    work_.cancel();
    const bool wasIdle = status_ == Status::Idle;
    status_ = Status::Idle;
    deck_ = 0;
    if (!wasIdle)
        emit changed();
}

} // namespace orvandel
