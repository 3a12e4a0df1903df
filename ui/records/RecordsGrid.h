#pragma once

#include <QColor>

class QTableWidget;
class QTableWidgetItem;

// The grids of the records windows. Their header cells are ordinary cells of the first row (and
// first column) painted in the header colour, so cell (row, column) of the widget is cell (row,
// column) of the grid as designed, headers included.
namespace orvandel::grid {

// Gives the grid its size in cells and every cell an item: header cells (the first
// `fixedRows` rows and `fixedColumns` columns) in the header colour and not selectable, the others
// in `cellColour`. Sets the look: font, 16-pixel rows, grey grid lines, the table green beyond
// the last cells, no editing, no hidden headers of the widget's own.
void setUp(QTableWidget& grid, int rows, int columns, int fixedRows, int fixedColumns,
           const QColor& cellColour);

void setColumnWidthTwips(QTableWidget& grid, int column, double twips);

// The item of a cell (set up beforehand).
QTableWidgetItem& cell(QTableWidget& grid, int row, int column);

// Keeps the first column in place while the others scroll sideways beneath it, as the row names
// of a fixed column do. Call after the column widths are set.
void freezeFirstColumn(QTableWidget& grid);

} // namespace orvandel::grid
