/*
 * Builds a window-modal table of every hold of one dealt hand. The constructor fills each row with
 * the hold's return, its value at the stake and its chance of each final category. It then sizes
 * the grid to fit within nine tenths of the screen and records each hold's row by its mask. The
 * two-hand columns start as placeholders. showTwoHands() later finds each hold's row through that
 * record and fills them, so it relies on rowOf_ and grid_ being set by the constructor.
 */
#include "ui/advisor/HandAnalysisWindow.h"

#include "analysis/Advisor.h"
#include "game/Game.h"
#include "look/PayLines.h"
#include "look/Style.h"
#include "ui/advisor/AnalysisGrid.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace orvandel {

namespace {

// The final categories, strongest first, named as the pay table on the table names them.
constexpr std::array<int, kCategoryCount> kColumns{9, 8, 7, 6, 5, 4, 3, 2, 1, 0};

// The no-win category takes its name from kCategoryName, converted from Latin-1 with its stored
// length; every other category takes the hand name of its pay line.
QString columnTitle(int category) {
    if (category == NoWin)
        return QString::fromLatin1(kCategoryName[NoWin].data(),
                                   static_cast<qsizetype>(kCategoryName[NoWin].size()));
    return kPayLines[category].hand();
}

// A chance as a percentage with two decimals; a chance too small to show in them is not shown
// as nought, which would read as impossible ("-").
QString chanceText(double chance) {
    // Worked cases: 0 gives "-"; 0.00004 is 0.004 %, under 0.005, so it shows "< 0.01%" rather
    // than a rounded "0.00%"; 0.123456 gives "12.35%".
    if (chance <= 0)
        return QStringLiteral("-");
    if (chance * 100 < 0.005)
        return QStringLiteral("< 0.01%");
    return QString::number(chance * 100, 'f', 2) + QLatin1Char('%');
}

// The columns of the two-hand values, then of the final categories.
constexpr int kNextHandColumn = 3, kTwoHandsColumn = 4, kFirstCategoryColumn = 5;

// For the caption: a fresh deck names its card count and the reshuffle threshold kReshuffleBelow,
// otherwise only the count still in the deck is given.
QString pileText(DrawPile pile) {
    if (pile.freshDeck) {
        return QStringLiteral(
                   "drawn from a fresh deck of %1 cards (all but the five on the table): "
                   "with fewer than %2 cards left, the draw shuffles first")
            .arg(pile.cards)
            .arg(kReshuffleBelow);
    }
    return QStringLiteral("drawn from the %1 cards still in the deck").arg(pile.cards);
}

} // namespace

HandAnalysisWindow::HandAnalysisWindow(const std::array<int, 5>& hand,
                                       const std::array<HoldValue, kHoldCount>& holds,
                                       DrawPile pile, int stake, QWidget* owner)
    : QDialog(owner) {
    setObjectName(QStringLiteral("frmHandAnalysis"));
    setWindowTitle(QStringLiteral("Hand Analysis"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    style::paintTableGreen(this);
    setFont(style::font(8.25));

    auto* layout = new QVBoxLayout(this);
    QLabel* caption = analysisCaption(
        QStringLiteral("lblDealt"), this,
        QStringLiteral("Dealt: %1. Every hold, best first, with its exact expected return as a "
                       "multiple of the bet, %2. In credits at the stake of %3: this hand's "
                       "value, the next hand's worth with its stake as advised (the maximum "
                       "above 100 %, else the minimum), and the two together.")
            .arg(QString::fromStdString(holdText(hand, 0x1f)), pileText(pile))
            .arg(stake));
    layout->addWidget(caption);

    // One row per hold and one column per category after the five fixed columns; the header list
    // built next must follow that same order.
    QTableWidget* grid = analysisGrid(QStringLiteral("fgHandAnalysis"), kHoldCount,
                                      kFirstCategoryColumn + kCategoryCount, this);
    QStringList headers{QStringLiteral("Hold"), QStringLiteral("Return"),
                        QStringLiteral("This hand"), QStringLiteral("Next hand"),
                        QStringLiteral("Two hands")};
    for (int category : kColumns)
        headers << columnTitle(category);
    grid->setHorizontalHeaderLabels(headers);
    for (int row = 0; row < kHoldCount; ++row) {
        const HoldValue& hold = holds[row];
        grid->setItem(
            row, 0, analysisCell(QString::fromStdString(holdText(hand, hold.mask)), Qt::AlignLeft));
        grid->setItem(row, 1, analysisCell(QString::number(hold.expected, 'f', 4)));
        grid->setItem(row, 2, analysisCell(QString::number(hold.expected * stake, 'f', 2)));
        // The next-hand and two-hand columns hold placeholders until showTwoHands() replaces their
        // text in these same items, so the items must exist here.
        for (int c : {3, 4})
            grid->setItem(row, c, analysisCell(QStringLiteral("computing...")));
        // Column kFirstCategoryColumn + c shows category kColumns[c], so column 5 shows category 9
        // and the last column shows category 0.
        for (int c = 0; c < kCategoryCount; ++c)
            grid->setItem(row, kFirstCategoryColumn + c,
                          analysisCell(chanceText(hold.categoryChance[kColumns[c]])));
    }
    grid_ = grid;
    // Each mask must be below kHoldCount to index rowOf_; a mask's row is its place in holds, e.g.
    // rowOf_[3] = 0 when holds[0] has mask 3.
    for (int row = 0; row < kHoldCount; ++row)
        rowOf_[holds[row].mask] = row;
    grid->resizeColumnsToContents();
    layout->addWidget(grid);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);

    // As wide as the grid's columns and as tall as its rows where the screen allows (nine tenths
    // of it, the frame and title bar in the rest); else a scroll bar takes its room beside or
    // under the columns, and the window stays on the screen.
    int columns = 0;
    for (int c = 0; c < grid->columnCount(); ++c)
        columns += grid->columnWidth(c);
    int rows = grid->horizontalHeader()->sizeHint().height();
    for (int r = 0; r < grid->rowCount(); ++r)
        rows += grid->rowHeight(r);
    const int frame = 2 * grid->frameWidth();
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    const QMargins margins = layout->contentsMargins();
    const int roomWidth = available.width() * 9 / 10 - margins.left() - margins.right();
    // The caption wraps to the width of the grid, and keeps the height that takes.
    const int scrollBar = grid->verticalScrollBar()->sizeHint().width();
    // Set before roomHeight is measured, because the layout's size hint used there includes the
    // caption's height at this width.
    caption->setMinimumHeight(
        caption->heightForWidth(std::min(columns + frame + scrollBar, roomWidth)));
    // Room for the grid is nine tenths of the screen's height less the rest of the layout
    // (caption, buttons, spacing, margins), e.g. 1000 available with 150 of other content leaves
    // 750.
    const int roomHeight =
        available.height() * 9 / 10 - (layout->sizeHint().height() - grid->sizeHint().height());
    const bool scrollsDown = rows + frame > roomHeight;
    // The vertical bar takes width, so it can force the horizontal one: with columns 800, frame 2,
    // bar 15 and room 810, the grid fits without the vertical bar (802) but not with it (817).
    const bool scrollsAcross = columns + frame + (scrollsDown ? scrollBar : 0) > roomWidth;
    const int barHeight = grid->horizontalScrollBar()->sizeHint().height();
    grid->setVerticalScrollBarPolicy(scrollsDown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    grid->setHorizontalScrollBarPolicy(scrollsAcross ? Qt::ScrollBarAlwaysOn
                                                     : Qt::ScrollBarAlwaysOff);
    // The minimum size, capped by the room, makes the layout give the grid its whole size;
    // resize(minimumSizeHint()) then opens the window exactly that large.
    grid->setMinimumSize(std::min(columns + frame + (scrollsDown ? scrollBar : 0), roomWidth),
                         std::min(rows + frame + (scrollsAcross ? barHeight : 0), roomHeight));
    resize(minimumSizeHint());
}

void HandAnalysisWindow::showTwoHands(const TwoHandAdvice& advice) {
    const QString mark = advice.exact ? QString() : QStringLiteral("~");
    for (int i = 0; i < kHoldCount; ++i) {
        const TwoHandHold& two = advice.twoHands[static_cast<std::size_t>(i)];
        // The advice lists holds in its own order, so each entry finds its row through rowOf_ by
        // mask rather than by position.
        const int row = rowOf_[two.mask];
        grid_->item(row, kNextHandColumn)->setText(mark + QString::number(two.nextHand, 'f', 2));
        QTableWidgetItem* total = grid_->item(row, kTwoHandsColumn);
        total->setText(mark + QString::number(two.total(), 'f', 2));
        // The deck's best hold stands out in bold.
        QFont font = total->font();
        // Bold is set on the best entry and cleared on every other, so a later call moves the mark
        // rather than adding to it.
        font.setBold(i == advice.bestForDeck);
        total->setFont(font);
    }
}

} // namespace orvandel
