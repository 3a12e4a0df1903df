/*
 * Answers the Clock interface with the system's current local date.
 */
#include "ui/services/SystemClock.h"

namespace orvandel {

QDate SystemClock::today() const {
    return QDate::currentDate();
}

} // namespace orvandel
