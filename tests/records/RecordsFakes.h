/*
 * Test doubles for the window's services. Messages are kept in a vector instead of shown. The
 * help, web and about fakes each append to one QStringList owned by FakeServices, so a test can
 * check which services were called and in what order. FakeServices declares the log first: members
 * are built in declaration order, and each fake keeps a reference to that log. The clock always
 * reports the same day.
 */
#pragma once

#include "Interfaces.h"
#include "WindowServices.h"

#include <QStringList>
#include <QWidget>
#include <string>
#include <vector>

namespace orvandel::test {

// Records every message instead of showing it.
class RecordingMessages final : public MessageSink {
public:
    void showMessage(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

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
        // A null owner is logged as "none", so a call with no parent window still leaves a line to
        // check.
        log_ << QStringLiteral("about ") + (owner ? owner->objectName() : QStringLiteral("none"));
    }

private:
    QStringList& log_;
};

class FixedClock final : public Clock {
public:
    QDate today() const override { return {2024, 6, 1}; }
};

struct FakeServices {
    QStringList log;
    FakeHelp help{log};
    FakeWeb web{log};
    FakeAbout about{log};
    FixedClock clock;
    // Built last, so every service it is given already exists.
    WindowServices services{help, web, about, clock};
};

} // namespace orvandel::test
