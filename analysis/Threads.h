#pragma once

#include <system_error>
#include <thread>
#include <vector>

namespace orvandel {

// Runs body(t) for every share t from 0 to shares - 1 and waits for all: share 0 on the caller's
// thread, the others on threads of their own. A share whose thread cannot be started (the system
// has none to give) runs on the caller's thread after share 0, so every share is done.
template <class Body> void onThreads(int shares, Body body) {
    std::vector<std::thread> workers;
    int started = 1;
    for (; started < shares; ++started) {
        try {
            workers.emplace_back(body, started);
        } catch (const std::system_error&) {
            break;
        }
    }
    body(0);
    for (int t = started; t < shares; ++t)
        body(t);
    for (auto& worker : workers)
        worker.join();
}

} // namespace orvandel
