#pragma once

#include "analysis/Advisor.h"
#include "analysis/GameReview.h"
#include "analysis/TwoHandValue.h"
#include "ui/advisor/LatestWork.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <array>
#include <optional>

class QAction;
class QLabel;
class QMainWindow;
class QWidget;

namespace orvandel {

class DeckWindow;
class FollowingWindow;
class Game;
class NextHandReturn;
class ReviewWindow;
class WindowSettings;

// The advisor as the player sees it: gold marks around the cards of the best hold, the advisor's
// lines in the status bar, and the hand-analysis window. The main window forwards the game's
// events here; the panel reads the game and never changes it. The window and the game must
// outlive the panel.
//
// The status bar shows the advice as a few short lines, each of which fits the window at its
// minimum size; the whole text is also its tool tip. Between hands one of them is the exact
// return of the next hand for the cards left in the deck, computed by a worker thread, with the
// stake it advises.
//
// The panel also keeps the review of the game (every hand's hold and stake against the best
// ones, whether the advisor is on or not) and opens the deck and review windows.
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
    // What the best hold is best for: this hand (false), or this hand and the next (true).
    void setForTheDeck(bool deck);
    // The two-hand values of the hand awaiting its draw, once computed.
    const std::optional<TwoHandAdvice>& twoHands() const { return twoHands_; }

    // A new game, or a game opened from a file: the tally starts again and the line is cleared.
    void gameStarted();
    // Around the game's Deal: the hold about to be drawn is judged before, the verdict or the
    // best hold of the new deal is shown after. afterDeal() acts once for each beforeDeal(), so
    // that a message shown during the deal can bring the advice up to date first.
    void beforeDeal();
    void afterDeal();
    void showHandAnalysis();
    // The deck window and the review of the game: beside the table, following the play. The
    // actions that show and hide them (F7, F8) are given their check marks and keys here.
    void setWindowActions(QAction* deck, QAction* review);
    void showDeck(bool show = true);
    // The settings that the deck window remembers its count in; none by default.
    void setSettings(WindowSettings* settings) { settings_ = settings; }
    void showReview(bool show = true);

    const GameReview& review() const { return review_; }
    // Shows the marks of the best hold while a hand awaits the draw with the advisor on.
    void render();

signals:
    // The cards dealt, or the review, changed.
    void deckChanged();
    void reviewChanged();
    // The two-hand values of the hand awaiting its draw arrived.
    void twoHandsChanged();

private:
    // With the advisor on and between hands, computes the return of the cards left.
    void computeNextHand();
    // For a hand awaiting its draw, values every hold over this hand and the next, on a worker.
    void computeTwoHands();
    void stopTwoHands();
    // A window that follows the play takes the game's keys, checks its action while shown and
    // opens beside the table.
    void followPlay(FollowingWindow* window, QAction* action);
    template <typename Refresh>
    void showFollowing(FollowingWindow* window, bool show, Refresh refresh);
    QString nextHandLine() const;
    void showBestHold();
    // The verdict on the hold of the hand just drawn, with the game's tally of costly holds.
    void showVerdict();
    void showAdvice(const QStringList& lines);
    // Shows every part's lines in the status bar.
    void updateLine();

    QMainWindow& window_;
    const Game& game_;
    Advisor advisor_;
    bool on_ = false;
    bool dealing_ = false; // between beforeDeal() and afterDeal()
    bool drawing_ = false; // the deal under way is a draw
    std::array<QWidget*, 5> cardImage_{};
    std::array<QWidget*, 5> mark_{};
    QLabel* line_ = nullptr; // the advisor's lines under the table
    // The hold advice; the status bar shows these lines, one under another.
    QStringList advice_;
    NextHandReturn* nextHand_ = nullptr; // owned by the panel
    GameReview review_;
    std::optional<double> dealReturn_; // the next-hand return known when the deal was pressed
    QPointer<DeckWindow> deckWindow_;
    QPointer<ReviewWindow> reviewWindow_;
    QAction* deckAction_ = nullptr;
    WindowSettings* settings_ = nullptr;
    QAction* reviewAction_ = nullptr;
    bool forTheDeck_ = false;
    std::optional<TwoHandAdvice> twoHands_;
    // Last, so that it goes first: a computation still running is cancelled and waited for.
    LatestWork twoHandWork_{*this};
};

} // namespace orvandel
