#pragma once

#include "Interfaces.h"
#include "WindowServices.h"

#include <string>
#include <vector>

namespace orvandel::test {

// A calendar that stands still at the date a test gives it.
class FixedClock final : public Clock {
public:
    explicit FixedClock(QDate date) : date(date) {}
    QDate today() const override { return date; }
    QDate date;
};

class RecordingMessages final : public MessageSink {
public:
    void showMessage(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

} // namespace orvandel::test
