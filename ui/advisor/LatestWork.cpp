#include "ui/advisor/LatestWork.h"

#include <sys/resource.h>

namespace orvandel {

namespace {

constexpr int kWorkerNice = 19;

} // namespace

LatestWork::LatestWork(QObject& receiver) : receiver_(receiver) {
    pool_.setMaxThreadCount(1);
}

LatestWork::~LatestWork() {
    cancel();
    pool_.waitForDone();
}

void LatestWork::cancel() {
    if (cancel_)
        cancel_->store(true);
    cancel_.reset();
    ++generation_;
}

void LatestWork::giveWay() {
    // The worker and the threads it starts give way to the window's thread whenever they compete
    // for a core, so the table keeps repainting while the figure is computed. On Linux a thread's
    // nice value is its own and its new threads inherit it.
    setpriority(PRIO_PROCESS, 0, kWorkerNice);
}

} // namespace orvandel
