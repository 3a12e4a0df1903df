#pragma once

#include "game/Game.h"
#include "game/Interfaces.h"
#include "ui/services/WindowServices.h"
#include "ui/table/MainLayout.h"

#include <QMainWindow>
#include <array>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;

namespace orvandel {

class AdvisorPanel;
class ClickableLabel;
class Deck;

class GameFileDialogs;
class HighScoreStore;
class RecordsWindows;
class TableAccessibility;
class WindowSettings;

// What the main window is given from outside: where messages go, where the cards come from, the
// file dialogs of saved games, the high-score file, the records windows and the services of the
// Help menu, and the settings kept between runs (none: nothing is remembered). Everything passed
// in must outlive the window.
struct MainWindowServices {
    MessageSink& messages;
    RandomGenerator& random;
    GameFileDialogs& fileDialogs;
    HighScoreStore& highScores;
    RecordsWindows& records;
    WindowServices windows;
    WindowSettings* settings = nullptr;
};

// The game table. Widgets only report what the player wants; the game decides, and the
// window then shows the game's control state. No rule of the game lives here.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(MainWindowServices services, QWidget* parent = nullptr);
    ~MainWindow() override;

    const Game& game() const { return game_; }

    // Writes the game to a file the player chooses; a failure is told, a cancel is not.
    void SaveGame();
    // Continues a game from a file the player chooses. A file that is not a saved game this
    // program can continue is refused with the reason, and the game in play stays as it was.
    void OpenGame();

    // The outer size the layout works with, in twips: the client area (tool bar included, menu
    // bar excluded) plus the allowance for the frame, title and menu bar that the layout counts on.
    // Reading it this way keeps the table centred the same with any window manager, and offscreen.
    double outerWidthTwips() const;
    double outerHeightTwips() const;

protected:
    // Leaving the game: the final credit is offered to the high-score table, then the program
    // ends without a further question and without saving the game.
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows messages with the table brought up to date first, so "Game Over" stands over the
    // final hand.
    class RenderingMessages final : public MessageSink {
    public:
        RenderingMessages(MainWindow& window, MessageSink& inner)
            : window_(window), inner_(inner) {}
        void showMessage(const std::string& text) override;

    private:
        MainWindow& window_;
        MessageSink& inner_;
    };

    void buildTable();
    void buildMenus();
    void buildToolBar();
    void applyLayout();
    void render();
    void setButtonEnabled(QPushButton* button, bool enabled);
    // The game's procedures as the window's controls start them, with the advisor alongside.
    void dealOrDraw();
    void newGame();
    // Every control of a position (image, marker, button, menu item, key) toggles its hold.
    void toggleHold(int position);
    // Runs one operation of the game and shows its result.
    template <typename Operation> void play(Operation operation);
    void onToolbarButtonClick(QAction* button);

    MainWindowServices services_;
    RenderingMessages renderingMessages_;
    Game game_;
    AdvisorPanel* advisor_ = nullptr; // owned by the window

    QWidget* client_ = nullptr;
    QToolBar* toolbar1_ = nullptr;
    Deck* deck1_ = nullptr;
    QLabel *lblBet_ = nullptr, *lblTotal_ = nullptr, *lblHands_ = nullptr;
    QLineEdit *txtBet_ = nullptr, *txtTotal_ = nullptr;
    std::array<QLabel*, 10> payLabel_{}; // by hand category; element 0 unused
    std::array<ClickableLabel*, 5> imgCard_{}, lblCard_{};
    std::array<QPushButton*, 5> btnCard_{};
    QPushButton *btnDecrease_ = nullptr, *btnIncrease_ = nullptr, *btnDeal_ = nullptr;

    QAction *mnuDeal_ = nullptr, *mnuNewGame_ = nullptr, *mnuOpenGame_ = nullptr,
            *mnuSaveGame_ = nullptr, *mnuTips_ = nullptr, *mnuStatistics_ = nullptr,
            *mnuHighScores_ = nullptr, *mnuExit_ = nullptr, *mnuContents_ = nullptr,
            *mnuIndex_ = nullptr, *mnuOrvandel_ = nullptr, *mnuAbout_ = nullptr;
    std::array<QAction*, 5> mnuCard_{};
    QAction* toolbarSaveGame_ = nullptr;
    QAction *mnuAdvisor_ = nullptr, *mnuHandAnalysis_ = nullptr, *mnuAdviseHand_ = nullptr,
            *mnuAdviseDeck_ = nullptr;
    QAction *mnuIncreaseBet_ = nullptr, *mnuDecreaseBet_ = nullptr, *mnuMaximumBet_ = nullptr,
            *mnuMinimumBet_ = nullptr;

    bool left_ = false;
    std::array<int, 5> shownPicture_{};
    std::array<bool, 10> shownHighlight_{};
    std::unique_ptr<TableAccessibility> accessibility_;
};

} // namespace orvandel
