/*
 * Sets up the records grids as plain table widgets whose header cells are ordinary items, and can
 * pin the first column with a second view laid over the grid. That view shares the grid's model
 * and selection model, shows only column 0, and has its vertical scroll bar linked both ways to
 * the grid's, so the two move together vertically while the grid scrolls sideways beneath it. A
 * placer object owned by the grid watches the grid's viewport and keeps the overlay on its left
 * edge at the width of column 0.
 */
#include "ui/records/RecordsGrid.h"

#include "look/Style.h"
#include "look/Twips.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

namespace orvandel::grid {

namespace {

// 240 twips, the grid control's row height at this font.
constexpr int kRowHeightPixels = 16;

const QString kGridStyle = QStringLiteral(
    "QTableView { gridline-color: rgb(192,192,192); background-color: rgb(0,128,0); }");

void setUpView(QTableView& view) {
    view.horizontalHeader()->hide();
    view.verticalHeader()->hide();
    view.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.verticalHeader()->setMinimumSectionSize(1);
    view.verticalHeader()->setDefaultSectionSize(kRowHeightPixels);
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view.setSelectionMode(QAbstractItemView::NoSelection);
    view.setWordWrap(false);
    view.setTextElideMode(Qt::ElideNone);
    view.setStyleSheet(kGridStyle);
}

// Lays the frozen column over the left edge of the grid's viewport whenever that changes.
class FrozenColumnPlacer final : public QObject {
public:
    // Parented to the grid, so it is deleted with it; the frozen view is also the grid's child, so
    // the reference it holds lives as long as it does.
    FrozenColumnPlacer(QTableWidget& grid, QTableView& frozen)
        : QObject(&grid), grid_(grid), frozen_(frozen) {}

    void place() {
        const QRect viewport = grid_.viewport()->geometry();
        // The viewport's geometry leaves out the grid's frame and scroll bars, and column 0's
        // width is read at each placement, so the overlay covers just that column.
        frozen_.setGeometry(viewport.x(), viewport.y(), grid_.columnWidth(0), viewport.height());
    }

protected:
    // Installed on the grid's viewport, which resizes when the grid does or when a scroll bar
    // appears or goes.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            place();
        return QObject::eventFilter(watched, event);
    }

private:
    QTableWidget& grid_;
    QTableView& frozen_;
};

} // namespace

void setUp(QTableWidget& grid, int rows, int columns, int fixedRows, int fixedColumns,
           const QColor& cellColour) {
    grid.setRowCount(rows);
    grid.setColumnCount(columns);
    grid.setFont(style::font(8.25));
    setUpView(grid);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            auto* item = new QTableWidgetItem;
            // With one fixed row and one fixed column, row 0 and column 0 are headers and cell (1,
            // 1) is the first data cell.
            const bool fixed = row < fixedRows || column < fixedColumns;
            item->setBackground(fixed ? style::kLabelGreen : cellColour);
            item->setForeground(Qt::black);
            item->setFlags(fixed ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            grid.setItem(row, column, item);
        }
    }
}

void setColumnWidthTwips(QTableWidget& grid, int column, double twips) {
    grid.setColumnWidth(column, twips::toPixels(twips));
}

QTableWidgetItem& cell(QTableWidget& grid, int row, int column) {
    QTableWidgetItem* item = grid.item(row, column);
    // Checked only in debug builds; setUp must already have given every cell in range an item.
    Q_ASSERT(item);
    return *item;
}

void freezeFirstColumn(QTableWidget& grid) {
    auto* frozen = new QTableView(&grid);
    frozen->setObjectName(grid.objectName() + QStringLiteral("FixedColumn"));
    // Sharing the model means texts, fonts and colours set through the grid's items appear in the
    // overlay too.
    frozen->setModel(grid.model());
    frozen->setSelectionModel(grid.selectionModel());
    setUpView(*frozen);
    frozen->setFont(grid.font()); // a view with a style sheet of its own does not inherit it
    frozen->setFocusPolicy(Qt::NoFocus);
    frozen->setFrameShape(QFrame::NoFrame);
    frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int column = 1; column < grid.columnCount(); ++column)
        frozen->setColumnHidden(column, true);
    // The width is copied once here, which is why the column widths must be set before this call.
    frozen->setColumnWidth(0, grid.columnWidth(0));

    // The other columns slide beneath the frozen one pixel by pixel, so none is ever skipped.
    grid.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The overlay is a later child of the grid, and stacking the viewport under it keeps the
    // frozen column drawn on top of the scrolled cells.
    grid.viewport()->stackUnder(frozen);
    // Linked in both directions; setValue with an unchanged value emits nothing, so the pair does
    // not loop.
    QObject::connect(grid.verticalScrollBar(), &QScrollBar::valueChanged,
                     frozen->verticalScrollBar(), &QScrollBar::setValue);
    QObject::connect(frozen->verticalScrollBar(), &QScrollBar::valueChanged,
                     grid.verticalScrollBar(), &QScrollBar::setValue);

    auto* placer = new FrozenColumnPlacer(grid, *frozen);
    grid.viewport()->installEventFilter(placer);
    // Placed once now, since the viewport may already have its final size and send no further
    // resize.
    placer->place();
    frozen->show();
}

} // namespace orvandel::grid
