#pragma once

#include "game/Interfaces.h"
#include "ui/services/WindowServices.h"

#include <QUrl>
#include <functional>

namespace orvandel {

// Opens web addresses with the desktop's browser. Where none opens, the player is told, and is
// given the address to copy. The message sink must outlive the link.
class QtWebLink final : public WebLink {
public:
    // Asks the desktop to open an address; returns whether it did. Tests pass their own.
    using Opener = std::function<bool(const QUrl& address)>;
    static bool openOnDesktop(const QUrl& address);

    explicit QtWebLink(MessageSink& messages, Opener open = openOnDesktop)
        : messages_(messages), open_(std::move(open)) {}
    void HyperJump(const QString& address) override;

private:
    MessageSink& messages_;
    Opener open_;
};

} // namespace orvandel
