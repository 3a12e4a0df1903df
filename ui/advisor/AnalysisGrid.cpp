/*
 * Builds the pieces that the analysis windows share: a plain-text caption, a read-only grid and
 * its cells, each painted in the style module's greens and white. Callers make a grid with a fixed
 * number of rows and columns, then fill it with cells from analysisCell.
 */
#include "ui/advisor/AnalysisGrid.h"

#include "look/Style.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace orvandel {

QLabel* analysisCaption(const QString& name, QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // Plain text, so a caption holding characters such as "<" is never taken for rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setStyleSheet(
        QStringLiteral("QLabel { background: %1; border: 1px solid black; padding: 3px; }")
            .arg(style::rgb(style::kLabelGreen)));
    return label;
}

QTableWidget* analysisGrid(const QString& name, int rows, int columns, QWidget* parent) {
    auto* grid = new QTableWidget(rows, columns, parent);
    grid->setObjectName(name);
    grid->setStyleSheet(
        QStringLiteral("QTableView { gridline-color: rgb(192,192,192); background: %1; }"
                       "QHeaderView { background: %1; }"
                       "QHeaderView::section { background: %2; color: black; padding: 2px 4px; "
                       "border: none; border-right: 1px solid rgb(192,192,192); "
                       "border-bottom: 1px solid rgb(192,192,192); }")
            .arg(style::rgb(style::kTableGreen), style::rgb(style::kLabelGreen)));
    grid->setFont(parent->font());  // a widget with a style sheet of its own does not inherit it
    grid->verticalHeader()->hide(); // the first column names each row
    // The vertical header is hidden but still sets the row height: the font's line height plus 6
    // pixels, which gives the text some room above and below.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The grid cannot be edited, and a click selects the whole row.
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    return grid;
}

QTableWidgetItem* analysisCell(const QString& text, Qt::Alignment alignment) {
    auto* item = new QTableWidgetItem(text);
    // Vertical centring is always added, so callers give only the horizontal alignment.
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    // The cell is enabled and selectable but has no ItemIsEditable flag, so it stays read-only
    // under any edit trigger.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setBackground(Qt::white); // as the cells of the records windows' grids
    item->setForeground(Qt::black);
    return item;
}

} // namespace orvandel
