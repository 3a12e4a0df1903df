#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace orvandel {

class Game;

// What the game table tells assistive technology (screen readers): a name, and a description
// where the name is not enough, for every control of the main window, kept in step with the
// game; and an announcement of each hand's result and of the end of the game.
//
// The controls are found by their names under the given window, which must outlive this object.
// Announcements go through a live label of its own ("lblAnnouncement"), which draws nothing.
class TableAccessibility {
public:
    explicit TableAccessibility(QWidget& window);

    // Names every control after the game's state; after a draw that was expected, announces the
    // result ("Full House: 40 credits won", "No Win").
    void render(const Game& game);
    // The next render that finds the hand drawn announces its result.
    void expectDraw() { drawExpected_ = true; }
    // The table is cleared (a new or opened game): the last result is no longer read.
    void clearAnnouncement();
    // Says a text at once, as an alert.
    void announce(const QString& text);

private:
    QWidget& window_;
    QLabel* announcement_ = nullptr;
    bool drawExpected_ = false;
};

// The name a reader hears for card picture n of the card-pictures control: "Ace of Hearts" for
// a face, "face down" for a back.
QString cardPictureName(int picture);

// Names the parts of the game's other windows (statistics, high scores, About, splash, hand
// analysis) that do not speak for themselves: pictures, grids and entry boxes, and marks the
// focus on those of them that stand on the table's green as the table does. Installed once on the
// application, it serves each window as it is shown.
void nameWindowsForAssistiveTechnology();

} // namespace orvandel
