#include "ui/advisor/NextHandReturn.h"

#include "analysis/DeckReturn.h"

#include <bit>
#include <exception>
#include <sys/resource.h>

namespace orvandel {

namespace {

constexpr int kWorkerNice = 19;

} // namespace

NextHandReturn::NextHandReturn(QObject* parent, PayTable pay) : QObject(parent), pay_(pay) {
    pool_.setMaxThreadCount(1);
}

NextHandReturn::~NextHandReturn() {
    cancelRunning();
    pool_.waitForDone();
}

int NextHandReturn::cardsLeft() const {
    return std::popcount(deck_);
}

std::optional<double> NextHandReturn::valueFor(CardSet deck) const {
    if (status_ == Status::Known && deck == deck_)
        return value_;
    return std::nullopt;
}

void NextHandReturn::cancelRunning() {
    if (cancel_)
        cancel_->store(true);
    cancel_.reset();
}

void NextHandReturn::compute(CardSet deck) {
    if (status_ != Status::Idle && deck == deck_)
        return;
    cancelRunning();
    deck_ = deck;
    status_ = Status::Computing;
    const unsigned long long generation = ++generation_;
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    cancel_ = cancel;
    // The worker holds its own copies: nothing it reads changes under it.
    pool_.start([this, deck, pay = pay_, cancel, generation] {
        // The worker and the threads it starts give way to the window's thread whenever they
        // compete for a core, so the table keeps repainting while the figure is computed. On
        // Linux a thread's nice value is its own and its new threads inherit it.
        setpriority(PRIO_PROCESS, 0, kWorkerNice);
        std::optional<double> value;
        try {
            value = deckReturn(deck, pay, *cancel);
            if (!value)
                return; // cancelled: a newer deck has its own request
        } catch (const std::exception&) {
            // A deck the figure cannot be computed for (fewer than five cards) shows no figure
            // rather than ending the program from a worker thread.
        }
        // Handed to the window's thread; the destructor waits for this worker before the object
        // goes, and an event still queued then goes with it.
        QMetaObject::invokeMethod(
            this, [this, generation, value] { deliver(generation, value); }, Qt::QueuedConnection);
    });
    emit changed();
}

void NextHandReturn::deliver(unsigned long long generation, std::optional<double> value) {
    if (generation != generation_ || status_ != Status::Computing)
        return;
    if (value) {
        status_ = Status::Known;
        value_ = *value;
    } else {
        status_ = Status::Idle;
        deck_ = 0;
    }
    emit changed();
}

void NextHandReturn::stop() {
    cancelRunning();
    ++generation_;
    const bool wasIdle = status_ == Status::Idle;
    status_ = Status::Idle;
    deck_ = 0;
    if (!wasIdle)
        emit changed();
}

} // namespace orvandel
