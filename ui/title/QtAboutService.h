#pragma once

#include "game/Interfaces.h"
#include "ui/services/WindowServices.h"

namespace orvandel {

// Shows a fresh About window for each request, modal and owned by the asking window.
// `messages` and `clock` must outlive the service.
class QtAboutService final : public AboutService {
public:
    QtAboutService(MessageSink& messages, const Clock& clock)
        : messages_(messages), clock_(clock) {}
    void showAbout(QWidget* owner) override;

private:
    MessageSink& messages_;
    const Clock& clock_;
};

} // namespace orvandel
