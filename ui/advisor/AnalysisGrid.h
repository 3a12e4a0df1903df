#pragma once

#include <QString>
#include <Qt>

class QLabel;
class QTableWidget;
class QTableWidgetItem;
class QWidget;

namespace orvandel {

// The look that the hand-analysis, deck and review windows share: word-wrapped captions on the
// label green, and read-only grids of white cells under label-green headers on the table green.

// A caption of plain text, named for tests and screen readers.
QLabel* analysisCaption(const QString& name, QWidget* parent, const QString& text = {});

// A grid of `rows` x `columns` read-only cells, selected by row, in the window's font.
QTableWidget* analysisGrid(const QString& name, int rows, int columns, QWidget* parent);

// One cell: black on white, aligned as given and centred vertically.
QTableWidgetItem* analysisCell(const QString& text, Qt::Alignment alignment = Qt::AlignRight);

} // namespace orvandel
