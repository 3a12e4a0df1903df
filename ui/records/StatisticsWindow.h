#pragma once

#include "game/GameStats.h"
#include "ui/records/RecordsDialog.h"

#include <QPointF>

class QPushButton;
class QTableWidget;

namespace orvandel {

// Where the resize rule puts the controls (top-left corners, in twips) for an outer window size.
struct StatisticsLayout {
    QPointF fgStatistics;
    QPointF btnOK;
};

// The statistics window, frmStatistics: the counts and percentages of the hand statistics, one
// pair of columns per game, built from the table once, when the window is made. Modal, owned by
// the window that opens it; it is made afresh for every showing.
class StatisticsWindow final : public RecordsDialog {
    Q_OBJECT

public:
    static constexpr double kClientWidth = 9795;
    static constexpr double kClientHeight = 5565;
    static constexpr double kMinOuterWidth = 9000;
    static constexpr double kMinOuterHeight = 6000;
    static constexpr double kGridWidth = 8535;
    static constexpr double kGridHeight = 3615;
    static constexpr double kButtonWidth = 1095;
    static constexpr double kButtonHeight = 495;

    // The services must outlive the window; the table is read only here.
    StatisticsWindow(const GameStats& stats, const WindowServices& services, QWidget* owner);

    static StatisticsLayout layoutFor(double outerWidth, double outerHeight);

protected:
    void layoutControls() override;

private:
    void fillGrid(const GameStats& stats);

    QTableWidget* fgStatistics_;
    QPushButton* btnOK_;
};

} // namespace orvandel
