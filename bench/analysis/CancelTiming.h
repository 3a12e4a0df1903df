#pragma once

#include <atomic>
#include <chrono>
#include <thread>

namespace orvandel::bench {

// The seconds from setting the cancel flag of `work` (a call taking the flag), `after` it started
// on a thread of its own, to its return.
template <typename Work> double secondsToCancel(Work work, std::chrono::milliseconds after) {
    std::atomic<bool> cancel{false};
    std::chrono::steady_clock::time_point stopped;
    std::thread worker([&] {
        work(cancel);
        stopped = std::chrono::steady_clock::now();
    });
    std::this_thread::sleep_for(after);
    const auto asked = std::chrono::steady_clock::now();
    cancel = true;
    worker.join();
    return std::chrono::duration<double>(stopped - asked).count();
}

} // namespace orvandel::bench
