/*
 * Builds the statistics window: an OK button and a grid filled once from the statistics, then the
 * shared finish of RecordsDialog. The grid has a header row above the statistics rows, and a
 * row-name column followed by a count column and a percent column for each game. Count and
 * percentage texts come from the statistics text functions, and even rows are banded in the
 * highlight green. layoutFor turns an outer size into control positions, and layoutControls
 * applies them whenever the client area is resized.
 */
#include "ui/records/StatisticsWindow.h"

#include "look/Style.h"
#include "look/Twips.h"
#include "records/StatisticsText.h"
#include "ui/records/RecordsGrid.h"

#include <QPushButton>
#include <QTableWidget>
#include <array>

namespace orvandel {

namespace {

constexpr int kGridRows = GameStats::kRows + 1;         // the header row and the 11 rows
constexpr int kGridColumns = 2 * GameStats::kGames + 1; // the row names and a pair per game

constexpr std::array<const char*, GameStats::kRows> kRowNames{
    "Hands Dealt",    "Jacks Or Better", "Two Pair",           "Three Of A Kind",
    "Straight",       "Flush",           "Full House",         "Four Of A Kind",
    "Straight Flush", "Royal Flush",     "Total Winning Hands"};

constexpr Qt::Alignment kCountAlignment = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kPercentAlignment = Qt::AlignRight | Qt::AlignVCenter;

// Game 1 uses columns 1 and 2 and game 3 uses columns 5 and 6, so the pairs follow the row names
// in column 0 without a gap.
int countColumn(int game) {
    return 2 * game - 1;
}
int percentColumn(int game) {
    return 2 * game;
}

} // namespace

StatisticsWindow::StatisticsWindow(const GameStats& stats, const WindowServices& services,
                                   QWidget* owner)
    : RecordsDialog(services, kStatisticsTopic, owner) {
    setObjectName(QStringLiteral("frmStatistics"));
    setWindowTitle(QStringLiteral("Orvandel Poker Statistics"));

    btnOK_ = new QPushButton(QStringLiteral("&OK"), client());
    btnOK_->setObjectName(QStringLiteral("btnOK"));
    btnOK_->resize(twips::size(kButtonWidth, kButtonHeight));
    btnOK_->setDefault(true); // Enter presses it; Esc closes the window as it does
    connect(btnOK_, &QPushButton::clicked, this, &QDialog::accept);

    fgStatistics_ = new QTableWidget(client());
    fgStatistics_->setObjectName(QStringLiteral("fgStatistics"));
    fgStatistics_->resize(twips::size(kGridWidth, kGridHeight));
    // The grid is filled before finishWindow, so the first layoutControls finds both controls
    // made.
    fillGrid(stats);

    // OK comes before the grid in tab order and holds focus when the window opens.
    setTabOrder(btnOK_, fgStatistics_);
    btnOK_->setFocus();

    // Must come last: it lays out the controls made above and only then starts relayout on resize.
    finishWindow(kClientWidth, kClientHeight, kMinOuterWidth, kMinOuterHeight);
}

void StatisticsWindow::fillGrid(const GameStats& stats) {
    QTableWidget& grid = *fgStatistics_;
    // One header row and one header column; data cells start white, and banding below repaints
    // even rows.
    grid::setUp(grid, kGridRows, kGridColumns, 1, 1, Qt::white);

    grid::setColumnWidthTwips(grid, 0, 1675);
    QFont bold = grid.font();
    bold.setBold(true);
    // Only the corner cell is bold; the other headers keep the grid's font.
    grid::cell(grid, 0, 0).setFont(bold);
    grid::cell(grid, 0, 0).setText(QStringLiteral("Statistics"));
    for (int row = 1; row <= GameStats::kRows; ++row)
        grid::cell(grid, row, 0).setText(QString::fromLatin1(kRowNames[row - 1]));

    for (int game = 1; game <= GameStats::kGames; ++game) {
        grid::setColumnWidthTwips(grid, countColumn(game), 750);
        grid::setColumnWidthTwips(grid, percentColumn(game), 600);
        QTableWidgetItem& gameHeader = grid::cell(grid, 0, countColumn(game));
        gameHeader.setText(QStringLiteral("Game %1").arg(game));
        gameHeader.setTextAlignment(kCountAlignment);
        // The spaces after the sign keep it clear of the right edge.
        QTableWidgetItem& percentHeader = grid::cell(grid, 0, percentColumn(game));
        percentHeader.setText(QStringLiteral("%    "));
        percentHeader.setTextAlignment(kPercentAlignment);

        // Read once per game and handed to the percentage text of every row of that game.
        const int handsDealt = stats.at(GameStats::kHandsDealtRow, game);
        for (int row = 1; row <= GameStats::kRows; ++row) {
            const int count = stats.at(row, game);
            // Statistics rows are numbered from 1, as are grid rows under the header, so rows 2,
            // 4, 6, 8 and 10 get the band.
            const bool banded = row % 2 == 0;
            QTableWidgetItem& countCell = grid::cell(grid, row, countColumn(game));
            countCell.setTextAlignment(kCountAlignment);
            countCell.setText(QString::fromStdString(statisticsCountText(count)));
            QTableWidgetItem& percentCell = grid::cell(grid, row, percentColumn(game));
            percentCell.setTextAlignment(kPercentAlignment);
            percentCell.setText(
                QString::fromStdString(statisticsPercentText(row, count, handsDealt)));
            if (banded) {
                countCell.setBackground(style::kHighlightGreen);
                percentCell.setBackground(style::kHighlightGreen);
            }
        }
    }
    // Called last, after all column widths are set, because the frozen view copies column 0's
    // width when it is made.
    grid::freezeFirstColumn(grid);
}

StatisticsLayout StatisticsWindow::layoutFor(double outerWidth, double outerHeight) {
    // Example: an outer size of 9000 by 6000 twips gives a grid at (172.5, 592.5), since 4500 −
    // 4267.5 − 60 = 172.5 and (6000 − 4815) / 2 = 592.5, and OK at (3892.5, 4807.5), since 3615 +
    // 592.5 + 600 = 4807.5.
    const double gridTop = (outerHeight - 4815) / 2;
    return {
        {outerWidth / 2 - kGridWidth / 2 - 60, gridTop},
        {outerWidth / 2 - kButtonWidth / 2 - 60, kGridHeight + gridTop + outerHeight * 0.1},
    };
}

void StatisticsWindow::layoutControls() {
    // Positions are recomputed from the client area's current size each time, then converted from
    // twips to pixels for move.
    const StatisticsLayout layout = layoutFor(outerWidthTwips(), outerHeightTwips());
    fgStatistics_->move(twips::point(layout.fgStatistics));
    btnOK_->move(twips::point(layout.btnOK));
}

} // namespace orvandel
