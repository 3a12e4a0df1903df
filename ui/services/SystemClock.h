#pragma once

#include "ui/services/WindowServices.h"

namespace orvandel {

// Today's date from the system clock, in local time.
class SystemClock final : public Clock {
public:
    QDate today() const override;
};

} // namespace orvandel
