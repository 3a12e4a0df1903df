#pragma once

#include "analysis/HoldAnalysis.h"
#include "ui/advisor/LatestWork.h"

#include <QObject>
#include <optional>

namespace orvandel {

// The exact return of the next hand for the cards left in the deck, computed by a worker thread
// so that the window stays responsive. A newer deck cancels the computation of an older one, and
// only the result for the newest deck is ever delivered. The destructor cancels a computation
// still running and waits for its thread to end.
class NextHandReturn final : public QObject {
    Q_OBJECT

public:
    enum class Status {
        Idle,      // nothing asked, or stopped
        Computing, // the return of deck() is being computed
        Known,     // value() is the return of deck()
    };

    explicit NextHandReturn(QObject* parent = nullptr, PayTable pay = gamePayTable());
    ~NextHandReturn() override;

    // Starts computing the return of `deck` (at least five cards), unless it is the deck already
    // known or being computed.
    void compute(CardSet deck);
    // Cancels any computation and forgets the figure.
    void stop();

    Status status() const { return status_; }
    CardSet deck() const { return deck_; }
    int cardsLeft() const;
    // The return as a multiple of the stake; only while Known.
    double value() const { return value_; }
    // The figure when it is known for exactly this deck.
    std::optional<double> valueFor(CardSet deck) const;

signals:
    // The status or the figure changed.
    void changed();

private:
    void deliver(std::optional<double> value);

    PayTable pay_;
    Status status_ = Status::Idle;
    CardSet deck_ = 0;
    double value_ = 0;
    // Last, so that it goes first: a computation still running is cancelled and waited for
    // while the figure it would deliver to still exists.
    LatestWork work_{*this};
};

} // namespace orvandel
