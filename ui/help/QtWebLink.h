#pragma once

#include "ui/services/WindowServices.h"

namespace orvandel {

// Opens web addresses with the desktop's browser; whether that works is not reported.
class QtWebLink final : public WebLink {
public:
    void HyperJump(const QString& address) override;
};

} // namespace orvandel
