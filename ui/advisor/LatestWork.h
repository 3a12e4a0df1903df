#pragma once

#include <QMetaObject>
#include <QObject>
#include <QThreadPool>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace orvandel {

// Long work of the advisor run by one worker thread at the lowest priority, so that the window
// stays responsive: each new request cancels the one before it, and only the result of the newest
// request is ever handed back, as an event queued to `receiver` on the window's thread. Made a
// member of the receiver, declared last; its destructor cancels what is running and waits for the
// worker to end, and the receiver's own end then drops a result still queued.
class LatestWork {
public:
    explicit LatestWork(QObject& receiver);
    ~LatestWork();
    LatestWork(const LatestWork&) = delete;
    LatestWork& operator=(const LatestWork&) = delete;

    // Starts `work` on the worker after cancelling any earlier request. `work` is given the
    // request's cancel flag and returns nothing once it sees it set; `deliver` then gets its
    // result on the window's thread, unless a newer request or cancel() came first. A result of
    // nothing (the work could not be done) is delivered as nothing. `work` must hold copies of
    // everything it reads.
    template <typename Result>
    void start(std::function<std::optional<Result>(const std::atomic<bool>&)> work,
               std::function<void(std::optional<Result>)> deliver);
    // Cancels the request in hand: its result is never delivered.
    void cancel();

private:
    // Lowers the calling worker thread's priority; its new threads inherit it.
    static void giveWay();

    QObject& receiver_;
    unsigned long long generation_ = 0;
    std::shared_ptr<std::atomic<bool>> cancel_;
    // One worker: a cancelled request ends within milliseconds, before the newer one starts.
    QThreadPool pool_;
};

template <typename Result>
void LatestWork::start(std::function<std::optional<Result>(const std::atomic<bool>&)> work,
                       std::function<void(std::optional<Result>)> deliver) {
    cancel();
    const unsigned long long generation = ++generation_;
    auto flag = std::make_shared<std::atomic<bool>>(false);
    cancel_ = flag;
    pool_.start([this, work = std::move(work), deliver = std::move(deliver), flag, generation] {
        giveWay();
        // Work that cannot be done delivers nothing rather than ending the program from a
        // worker thread.
        const std::optional<Result> result = [&]() -> std::optional<Result> {
            try {
                return work(*flag);
            } catch (const std::exception&) {
                return std::nullopt;
            }
        }();
        if (flag->load())
            return; // cancelled: a newer request has its own result coming
        // Handed to the window's thread; the destructor waits for this worker, and an event still
        // queued goes with the receiver.
        QMetaObject::invokeMethod(
            &receiver_,
            [this, deliver, generation, result] {
                if (generation == generation_)
                    deliver(result);
            },
            Qt::QueuedConnection);
    });
}

} // namespace orvandel
