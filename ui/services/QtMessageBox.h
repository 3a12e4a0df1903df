#pragma once

#include "game/Interfaces.h"

class QWidget;

namespace orvandel {

// Messages as modal message boxes with only an OK button, titled with the program's title.
class QtMessageBox final : public MessageSink {
public:
    explicit QtMessageBox(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    void showMessage(const std::string& text) override;

private:
    QWidget* parent_;
};

} // namespace orvandel
