#pragma once

#include "ui/services/WindowServices.h"

#include <QStringList>
#include <QWidget>

namespace orvandel::test {

// The services of the Help menu, each writing one line per call into a shared log.
class FakeHelp final : public HelpService {
public:
    explicit FakeHelp(QStringList& log) : log_(log) {}
    void help(HelpCommand command, const QString& topic) override {
        log_ << QStringLiteral("help %1 %2").arg(static_cast<int>(command)).arg(topic);
    }

private:
    QStringList& log_;
};

class FakeWeb final : public WebLink {
public:
    explicit FakeWeb(QStringList& log) : log_(log) {}
    void HyperJump(const QString& address) override { log_ << QStringLiteral("web ") + address; }

private:
    QStringList& log_;
};

class FakeAbout final : public AboutService {
public:
    explicit FakeAbout(QStringList& log) : log_(log) {}
    void showAbout(QWidget* owner) override {
        log_ << QStringLiteral("about ") + (owner ? owner->objectName() : QStringLiteral("none"));
    }

private:
    QStringList& log_;
};

// A calendar that stands still at the date a test gives it.
class FixedClock final : public Clock {
public:
    explicit FixedClock(QDate date = {2024, 6, 1}) : date(date) {}
    QDate today() const override { return date; }
    QDate date;
};

struct FakeServices {
    QStringList log;
    FakeHelp help{log};
    FakeWeb web{log};
    FakeAbout about{log};
    FixedClock clock;
    WindowServices services{help, web, about, clock};
};

} // namespace orvandel::test
