#pragma once

#include "engine/Advisor.h"

#include <QObject>
#include <QStringList>
#include <array>
#include <optional>

class QLabel;
class QMainWindow;
class QWidget;

namespace orvandel {

class Game;

// The advisor as the player sees it: gold marks around the cards of the best hold, the advisor's
// lines in the status bar, and the hand-analysis window. The main window forwards the game's
// events here; the panel reads the game and never changes it. The window and the game must
// outlive the panel.
//
// The status bar shows the advice as a few short lines, each of which fits the window at its
// minimum size; the whole text is also its tool tip.
class AdvisorPanel final : public QObject {
    Q_OBJECT

public:
    AdvisorPanel(QMainWindow& window, const Game& game);

    // The gold frame around the card image of a position (1 to 5), stacked just under `above`
    // (the position's "Held" marker). Clicks pass through to the card.
    void addCardMark(int position, QWidget* cardImage, QWidget* above);
    // Follows the card images after the layout has moved them.
    void placeCardMarks();

    // Shows or hides the advisor's line and marks.
    void setOn(bool on);

    // A new game, or a game opened from a file: the tally starts again and the line is cleared.
    void gameStarted();
    // Around the game's Deal: the hold about to be drawn is judged before, the verdict or the
    // best hold of the new deal is shown after.
    void beforeDeal();
    void afterDeal();
    void showHandAnalysis();
    // Shows the marks of the best hold while a hand awaits the draw with the advisor on.
    void render();

private:
    void showBestHold();
    void showAdvice(const QStringList& lines);
    // Shows every part's lines in the status bar.
    void updateLine();

    QMainWindow& window_;
    const Game& game_;
    Advisor advisor_;
    bool on_ = false;
    bool drawing_ = false;
    std::optional<Advisor::Verdict> verdict_;
    std::array<QWidget*, 5> cardImage_{};
    std::array<QWidget*, 5> mark_{};
    QLabel* line_ = nullptr; // the advisor's lines under the table
    // The hold advice; the status bar shows these lines, one under another.
    QStringList advice_;
};

} // namespace orvandel
