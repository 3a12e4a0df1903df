/*
 * Builds a window-modal dialog that lists the holds it is given, in the order given, one per table
 * row. Each row shows the cards held and the expected return to four decimals. Then comes one
 * column per final category, strongest first, with that category's chance as a percentage. The
 * dialog is deleted when it closes.
 */
#include "ui/HandAnalysisWindow.h"

#include "engine/Advisor.h"
#include "look/Style.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace orvandel {

namespace {

// The final categories, strongest first, as the pay table names them.
constexpr std::array<int, kCategoryCount> kColumns{9, 8, 7, 6, 5, 4, 3, 2, 1, 0};

// Category names are read with their explicit size, so they need no terminating null.
QString columnTitle(int category) {
    return QString::fromLatin1(kCategoryName[category].data(),
                               static_cast<qsizetype>(kCategoryName[category].size()));
}

// Cells can be selected but never edited; every cell is centred vertically.
QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment = Qt::AlignRight) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

HandAnalysisWindow::HandAnalysisWindow(const std::array<int, 5>& hand,
                                       const std::array<HoldValue, kHoldCount>& holds,
                                       QWidget* owner)
    : QDialog(owner) {
    setObjectName(QStringLiteral("frmHandAnalysis"));
    setWindowTitle(QStringLiteral("Hand Analysis"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);

    auto* layout = new QVBoxLayout(this);
    // The mask 0x1f holds all five cards, so the caption names the whole dealt hand.
    auto* caption = new QLabel(
        QStringLiteral("Dealt: %1. Every hold, best first, with its exact expected return as a "
                       "multiple of the bet, drawn from the cards still in the deck.")
            .arg(QString::fromStdString(holdText(hand, 0x1f))),
        this);
    caption->setObjectName(QStringLiteral("lblDealt"));
    caption->setWordWrap(true);
    layout->addWidget(caption);

    // Two leading columns, Hold and Return, then one per category; column 2 + c shows category
    // kColumns[c].
    auto* grid = new QTableWidget(kHoldCount, 2 + kCategoryCount, this);
    grid->setObjectName(QStringLiteral("fgHandAnalysis"));
    QStringList headers{QStringLiteral("Hold"), QStringLiteral("Return")};
    for (int category : kColumns)
        headers << columnTitle(category);
    grid->setHorizontalHeaderLabels(headers);
    // Rows are six pixels taller than a line of text.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int row = 0; row < kHoldCount; ++row) {
        const HoldValue& hold = holds[row];
        grid->setItem(row, 0,
                      cell(QString::fromStdString(holdText(hand, hold.mask)), Qt::AlignLeft));
        grid->setItem(row, 1, cell(QString::number(hold.expected, 'f', 4)));
        for (int c = 0; c < kCategoryCount; ++c) {
            // A chance of 0.0123 prints as 1.23%; a category the hold cannot reach shows a dash
            // instead of 0.00%.
            const double chance = hold.categoryChance[kColumns[c]];
            grid->setItem(row, 2 + c,
                          cell(chance > 0 ? QString::number(chance * 100, 'f', 2) + QLatin1Char('%')
                                          : QStringLiteral("-")));
        }
    }
    grid->resizeColumnsToContents();
    layout->addWidget(grid);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    resize(900, 560);
}

} // namespace orvandel
