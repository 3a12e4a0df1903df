#pragma once

#include "analysis/HoldAnalysis.h"
#include "analysis/TwoHandValue.h"

#include <QDialog>
#include <array>

class QTableWidget;

namespace orvandel {

// The cards the draw takes its replacements from, as the analysis used them.
struct DrawPile {
    int cards = 0;          // how many
    bool freshDeck = false; // a fresh deck that the draw shuffles, less the cards on the table
};

// Lists the 32 holds of the dealt hand ranked by their exact expected return, each with its
// value in credits at the stake over this hand and over two hands, and the chance of every final
// category. Opened window-modal over the table, in the table's look, as
// large as its content; it deletes itself when closed.
class HandAnalysisWindow : public QDialog {
    Q_OBJECT

public:
    HandAnalysisWindow(const std::array<int, 5>& hand,
                       const std::array<HoldValue, kHoldCount>& holds, DrawPile pile, int stake,
                       QWidget* owner);

    // Fills in every hold's worth over two hands, once known ("~" before an estimated figure).
    void showTwoHands(const TwoHandAdvice& advice);

private:
    QTableWidget* grid_ = nullptr;
    std::array<int, kHoldCount> rowOf_{}; // the row of each hold, by its mask
};

} // namespace orvandel
