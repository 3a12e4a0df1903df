#pragma once

#include "engine/HoldAnalysis.h"

#include <QDialog>
#include <array>

namespace orvandel {

// Lists the 32 holds of the dealt hand ranked by their exact expected return, each with the
// chance of every final category. Opened window-modal over the table; it deletes itself when
// closed.
class HandAnalysisWindow : public QDialog {
    Q_OBJECT

public:
    HandAnalysisWindow(const std::array<int, 5>& hand,
                       const std::array<HoldValue, kHoldCount>& holds, QWidget* owner);
};

} // namespace orvandel
