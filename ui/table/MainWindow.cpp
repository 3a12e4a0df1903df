/*
 * Builds and drives the poker table window: a green client area of labels, card images, hold
 * markers and buttons, plus Game, Hold and Help menus and a tool bar, all created once in the
 * constructor. Play actions call into game_ and then render(), which copies the game's
 * ControlState onto the widgets, the advisor panel and the accessibility layer. Messages from the
 * game pass through RenderingMessages, which redraws the table before passing the text on.
 * Positions come from layoutMainWindow, reapplied whenever client_ is resized, through the
 * window's event filter. Settings may be absent, so each use of services_.settings is checked
 * first.
 */
#include "ui/table/MainWindow.h"

#include "look/PayLines.h"
#include "look/Style.h"
#include "look/Twips.h"
#include "records/HighScoreStore.h"
#include "records/SavedGameStore.h"
#include "ui/advisor/AdvisorPanel.h"
#include "ui/records/GameFileDialogs.h"
#include "ui/records/RecordsWindows.h"
#include "ui/services/HelpMenu.h"
#include "ui/services/ProgramVersion.h"
#include "ui/services/WindowSettings.h"
#include "ui/table/ClickableLabel.h"
#include "ui/table/Deck.h"
#include "ui/table/FocusMark.h"
#include "ui/table/TableAccessibility.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <bit>

namespace orvandel {

namespace {

// Game captions and messages arrive as std::string; fromStdString reads them as UTF-8.
QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// The pay-table label looks: this plain one and the highlighted one below, which adds a 1-pixel
// black border on another green; render switches between them.
const QString kNormalPayStyle =
    QStringLiteral("QLabel { background: %1; border: none; }").arg(style::rgb(style::kLabelGreen));
const QString kHighlightedPayStyle =
    QStringLiteral("QLabel { background: %1; border: 1px solid black; }")
        .arg(style::rgb(style::kHighlightGreen));

// Twips become pixels only here, so the layout's arithmetic stays in twips throughout.
void place(QWidget* widget, const TwipsRect& r) {
    widget->setGeometry(twips::rect(r.left, r.top, r.width, r.height));
}

// The face size the bet and credit boxes start from; showNumber shrinks from it.
constexpr double kNumberBoxPoints = 14.25;

// The bet and credit boxes keep the size the layout gives them. A number too wide for their face
// is shown in a smaller one, so that no digit is ever scrolled out of view.
void showNumber(QLineEdit* box, const QString& text) {
    // The inside of the box: a 1-pixel border and QLineEdit's 2-pixel margin on each side, and
    // the pixel it keeps for the cursor.
    const double room = box->width() - 2 * (1 + 2) - 1;
    // Each call starts again from the full size, so a number that becomes short again returns to
    // the normal face. With a box 100 pixels wide the room is 100 - 6 - 1 = 93 pixels, and the
    // face shrinks 0.25 point per step until the text fits or the face reaches 1 point.
    QFont font = style::font(kNumberBoxPoints);
    while (font.pointSizeF() > 1 && QFontMetricsF(font, box).horizontalAdvance(text) > room)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    box->setFont(font);
    box->setText(text);
}

} // namespace

// Order matters: the advisor and the table are brought up to date and the text is announced before
// the wrapped sink shows it, so the table already shows the hand just drawn.
void MainWindow::RenderingMessages::showMessage(const std::string& text) {
    // A message during a deal ("Game Over") stands over the advice and the deck of the hand
    // just drawn.
    window_.advisor_->afterDeal();
    window_.render();
    window_.accessibility_->announce(qs(text));
    inner_.showMessage(text);
}

// game_ reports through renderingMessages_, so its messages redraw this window first; advisor_ is
// handed game_ to read.
MainWindow::MainWindow(MainWindowServices services, QWidget* parent)
    : QMainWindow(parent), services_(services), renderingMessages_(*this, services.messages),
      game_(services.random, renderingMessages_), advisor_(new AdvisorPanel(*this, game_)) {
    setObjectName(QStringLiteral("frmOrvandelPoker"));
    setWindowTitle(QString::fromUtf8(kProgramTitle) + QLatin1Char(' ') + versionNumberText());
    setWindowIcon(QIcon(QStringLiteral(":/icon/orvandel-poker.png")));

    // buildTable creates client_, on which the tool bar is placed, and the advisor the menus wire
    // up, so it runs first.
    buildTable();
    buildMenus();
    buildToolBar();

    // Created after every control exists, and before the first render, which calls it. The focus
    // mark is owned by client_ as its parent and needs no pointer of its own.
    accessibility_ = std::make_unique<TableAccessibility>(*this);
    new FocusMark(client_);

    // The window's load steps: the high-score file is prepared, the bet is set and the first
    // game starts.
    services_.highScores.prepare();
    game_.Load();
    render();
    applyLayout();
    // With the focus on Deal, Enter deals at once.
    btnDeal_->setFocus();

    // The advisor is given the settings pointer as it is, absent or not.
    advisor_->setSettings(services_.settings);
    // The advisor starts as the player left it.
    if (services_.settings) {
        // Checking the deck item fires its toggled handler, which tells the advisor and writes the
        // same value back to the settings.
        if (services_.settings->adviseForTheDeck())
            mnuAdviseDeck_->setChecked(true);
        // trigger flips the unchecked item on, so its toggled handler switches the advisor on and
        // renders. The settings handler is connected only afterwards, so restoring the state
        // writes nothing back.
        if (services_.settings->advisorOn())
            mnuAdvisor_->trigger();
        connect(mnuAdvisor_, &QAction::toggled, this,
                [this](bool on) { services_.settings->setAdvisorOn(on); });
    }
}

MainWindow::~MainWindow() = default;

void MainWindow::buildTable() {
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    style::paintTableGreen(client_);
    // The table's default face; the bet, credit and pay labels set their own larger ones.
    client_->setFont(style::font(8.25));
    // The table's client area is 8085 x 6435 twips; the window cannot become smaller.
    client_->setMinimumSize(
        twips::size(kMainMinWidth - twips::kFrameWidth, kMainMinHeight - twips::kFrameHeight));
    setCentralWidget(client_);
    // Resizes of client_ reach eventFilter, which lays the table out again.
    client_->installEventFilter(this);

    const MainLayout stored = storedMainLayout();
    // Every control is a child of client_; plain text keeps captions from being read as rich text.
    auto makeLabel = [this](const char* name, const QString& text, const TwipsRect& r) {
        auto* label = new QLabel(text, client_);
        label->setObjectName(QString::fromLatin1(name));
        label->setTextFormat(Qt::PlainText);
        place(label, r);
        return label;
    };
    auto makeTextBox = [this](const char* name, const QString& text, const TwipsRect& r) {
        auto* box = new QLineEdit(text, client_);
        box->setObjectName(QString::fromLatin1(name));
        // The boxes only show numbers: read-only, and skipped by the focus and the tab order.
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setFont(style::font(kNumberBoxPoints));
        box->setStyleSheet(style::textBoxStyleSheet());
        place(box, r);
        return box;
    };
    auto makeButton = [this](const QString& name, const QString& caption, const TwipsRect& r) {
        auto* button = new QPushButton(caption, client_);
        button->setObjectName(name);
        button->setAutoDefault(true); // Enter presses the button that has the focus
        place(button, r);
        return button;
    };

    lblBet_ = makeLabel("lblBet", QStringLiteral("Bet:  $"), stored.lblBet);
    lblBet_->setFont(style::font(14.25));
    txtBet_ = makeTextBox("txtBet", QStringLiteral("5"), stored.txtBet);
    lblTotal_ = makeLabel("lblTotal", QStringLiteral("Total: $"), stored.lblTotal);
    lblTotal_->setFont(style::font(14.25));
    txtTotal_ = makeTextBox("txtTotal", QStringLiteral("100"), stored.txtTotal);

    // Created before the pay labels, so these, as later siblings, are drawn above this bordered
    // frame.
    lblHands_ = makeLabel("lblHands", QString(), stored.lblHands);
    lblHands_->setStyleSheet(QStringLiteral("QLabel { background: %1; border: 1px solid black; }")
                                 .arg(style::rgb(style::kLabelGreen)));
    // Categories 1 to 9 index both kPayLines and kPayFactor; each label's caption is the line's
    // caption followed by its factor.
    for (int category = 1; category <= 9; ++category) {
        QLabel* label = makeLabel(kPayLines[category].name,
                                  QString::fromLatin1(kPayLines[category].caption) +
                                      QString::number(kPayFactor[category]),
                                  stored.payLabel[category]);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(style::font(12));
        label->setStyleSheet(kNormalPayStyle);
        payLabel_[category] = label;
    }

    // The card-box control stays at a fixed place that applyLayout never changes; render also
    // takes each card's picture from it.
    deck1_ = new Deck(services_.messages, client_);
    deck1_->setObjectName(QStringLiteral("Deck1"));
    deck1_->move(twips::toPixels(4200), twips::toPixels(480));

    // Each position has an image, a marker and a button, all calling toggleHold with the 1-based
    // position.
    for (int i = 0; i < 5; ++i) {
        const QString n = QString::number(i + 1);
        auto* image = new ClickableLabel(client_);
        image->setObjectName(QStringLiteral("imgCard") + n);
        // The card picture is stretched to the label's size.
        image->setScaledContents(true);
        place(image, stored.imgCard[i]);
        connect(image, &ClickableLabel::clicked, this, [this, i] { toggleHold(i + 1); });
        imgCard_[i] = image;

        auto* marker = new ClickableLabel(client_);
        marker->setObjectName(QStringLiteral("lblCard") + n);
        marker->setAlignment(Qt::AlignCenter);
        // Greyed after the draw, a marker gives up its light fill and shows white on the table
        // green: it reads as finished and stays as legible as black on the light green.
        marker->setStyleSheet(
            QStringLiteral("QLabel { background: %1; border: 1px solid black; color: black; }"
                           "QLabel:disabled { background: %2; color: white; }")
                .arg(style::rgb(style::kLabelGreen), style::rgb(style::kTableGreen)));
        place(marker, stored.lblCard[i]);
        connect(marker, &ClickableLabel::clicked, this, [this, i] { toggleHold(i + 1); });
        lblCard_[i] = marker;
        // The advisor receives each card's image and marker, and later places its marks against
        // them.
        advisor_->addCardMark(i + 1, image, marker);

        btnCard_[i] =
            makeButton(QStringLiteral("btnCard") + n, QStringLiteral("Hold"), stored.btnCard[i]);
        connect(btnCard_[i], &QPushButton::clicked, this, [this, i] { toggleHold(i + 1); });
    }

    btnDecrease_ = makeButton(QStringLiteral("btnDecrease"), QStringLiteral("Decrease Bet"),
                              stored.btnDecrease);
    connect(btnDecrease_, &QPushButton::clicked, this,
            [this] { play([&] { game_.DecreaseBet(); }); });
    btnIncrease_ = makeButton(QStringLiteral("btnIncrease"), QStringLiteral("Increase Bet"),
                              stored.btnIncrease);
    connect(btnIncrease_, &QPushButton::clicked, this,
            [this] { play([&] { game_.IncreaseBet(); }); });
    btnDeal_ = makeButton(QStringLiteral("btnDeal"), QStringLiteral("&Deal"), stored.btnDeal);
    // Deal is the default button; keyPressEvent also sends unclaimed Enter to it.
    btnDeal_->setDefault(true);
    connect(btnDeal_, &QPushButton::clicked, this, &MainWindow::dealOrDraw);

    // Tab goes Deal, Hold 1 to 5, Increase Bet, Decrease Bet.
    setTabOrder(btnDeal_, btnCard_[0]);
    for (int i = 0; i < 4; ++i)
        setTabOrder(btnCard_[i], btnCard_[i + 1]);
    setTabOrder(btnCard_[4], btnIncrease_);
    setTabOrder(btnIncrease_, btnDecrease_);

    // Beyond the menu's Ctrl+F1 to Ctrl+F5, the number keys toggle the holds too; like the hold
    // menu items they act only while a hand awaits the draw.
    for (int i = 0; i < 5; ++i) {
        // Actions added to the window itself, so the number keys work wherever the focus is in it.
        // Qt::Key_1 + i gives the keys 1 to 5, whose codes follow one another.
        auto* key = new QAction(this);
        key->setObjectName(QStringLiteral("keyCard%1").arg(i + 1));
        key->setShortcut(QKeySequence(Qt::Key_1 + i));
        addAction(key);
        connect(key, &QAction::triggered, this, [this, i] {
            // These actions are never disabled by render, so they check the game's state
            // themselves.
            if (game_.awaitingDraw())
                toggleHold(i + 1);
        });
    }
}

void MainWindow::buildMenus() {
    // An empty key sequence leaves the item without a shortcut.
    auto action = [this](QMenu* menu, const char* name, const QString& caption,
                         const QKeySequence& key = {}) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(key);
        return a;
    };
    auto separator = [](QMenu* menu, const char* name) {
        menu->addSeparator()->setObjectName(QString::fromLatin1(name));
    };

    QMenu* game = menuBar()->addMenu(QStringLiteral("&Game"));
    game->setObjectName(QStringLiteral("mnuGame"));
    // render replaces this caption and enabled state from the game's controls.
    mnuDeal_ = action(game, "mnuDeal", QStringLiteral("&Deal"), QKeySequence(Qt::CTRL | Qt::Key_D));
    connect(mnuDeal_, &QAction::triggered, this, &MainWindow::dealOrDraw);
    mnuNewGame_ = action(game, "mnuNewGame", QStringLiteral("&New Game"), QKeySequence(Qt::Key_F2));
    connect(mnuNewGame_, &QAction::triggered, this, &MainWindow::newGame);
    separator(game, "mnuSpacer6");
    // The stake from the keyboard, between hands as the bet buttons are.
    mnuIncreaseBet_ = action(game, "mnuIncreaseBet", QStringLiteral("&Increase Bet"));
    // Three keys for one item: the plus key, the equals key and keypad plus.
    mnuIncreaseBet_->setShortcuts({QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal),
                                   QKeySequence(Qt::KeypadModifier | Qt::Key_Plus)});
    connect(mnuIncreaseBet_, &QAction::triggered, this,
            [this] { play([&] { game_.IncreaseBet(); }); });
    mnuDecreaseBet_ = action(game, "mnuDecreaseBet", QStringLiteral("D&ecrease Bet"));
    mnuDecreaseBet_->setShortcuts(
        {QKeySequence(Qt::Key_Minus), QKeySequence(Qt::KeypadModifier | Qt::Key_Minus)});
    connect(mnuDecreaseBet_, &QAction::triggered, this,
            [this] { play([&] { game_.DecreaseBet(); }); });
    // Enabled together with Increase Bet, and Minimum Bet together with Decrease Bet, in render.
    mnuMaximumBet_ =
        action(game, "mnuMaximumBet", QStringLiteral("&Maximum Bet"), QKeySequence(Qt::Key_PageUp));
    connect(mnuMaximumBet_, &QAction::triggered, this,
            [this] { play([&] { game_.MaximumBet(); }); });
    mnuMinimumBet_ = action(game, "mnuMinimumBet", QStringLiteral("Minim&um Bet"),
                            QKeySequence(Qt::Key_PageDown));
    connect(mnuMinimumBet_, &QAction::triggered, this,
            [this] { play([&] { game_.MinimumBet(); }); });
    separator(game, "mnuSpacer1");
    mnuOpenGame_ = action(game, "mnuOpenGame", QStringLiteral("&Open Game..."),
                          QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(mnuOpenGame_, &QAction::triggered, this, &MainWindow::OpenGame);
    mnuSaveGame_ = action(game, "mnuSaveGame", QStringLiteral("&Save Game..."),
                          QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(mnuSaveGame_, &QAction::triggered, this, &MainWindow::SaveGame);
    separator(game, "mnuSpacer5");
    mnuTips_ = action(game, "mnuTips", QStringLiteral("&Tips"), QKeySequence(Qt::CTRL | Qt::Key_T));
    // The check a click gives is overwritten by render from the game's own Tips state.
    mnuTips_->setCheckable(true);
    connect(mnuTips_, &QAction::triggered, this, [this] { play([&] { game_.ToggleTips(); }); });
    mnuAdvisor_ =
        action(game, "mnuAdvisor", QStringLiteral("&Advisor"), QKeySequence(Qt::CTRL | Qt::Key_A));
    mnuAdvisor_->setCheckable(true);
    connect(mnuAdvisor_, &QAction::toggled, this, [this](bool on) {
        advisor_->setOn(on);
        render();
    });
    // What the advisor's best hold is best for: this hand, or this hand and the deck it leaves.
    QMenu* adviseFor = game->addMenu(QStringLiteral("Advise &For"));
    adviseFor->setObjectName(QStringLiteral("mnuAdviseFor"));
    // The group is exclusive, so checking one item unchecks the other; only the deck item is
    // connected, and its toggled signal fires on both changes.
    auto* objectives = new QActionGroup(this);
    mnuAdviseHand_ = action(adviseFor, "mnuAdviseHand", QStringLiteral("This &Hand"));
    mnuAdviseDeck_ = action(adviseFor, "mnuAdviseDeck", QStringLiteral("This Hand and the &Next"));
    for (QAction* objective : {mnuAdviseHand_, mnuAdviseDeck_}) {
        objective->setCheckable(true);
        objectives->addAction(objective);
    }
    // Checked before any handler is connected, so the default writes no setting.
    mnuAdviseHand_->setChecked(true);
    connect(mnuAdviseDeck_, &QAction::toggled, this, [this](bool deck) {
        advisor_->setForTheDeck(deck);
        if (services_.settings)
            services_.settings->setAdviseForTheDeck(deck);
    });
    mnuHandAnalysis_ = action(game, "mnuHandAnalysis", QStringLiteral("Hand A&nalysis..."),
                              QKeySequence(Qt::Key_F6));
    // Enabled only while a hand awaits the draw, as render sets it.
    connect(mnuHandAnalysis_, &QAction::triggered, advisor_, &AdvisorPanel::showHandAnalysis);
    // The deck and the review follow the play beside the table: their keys show and hide them.
    QAction* deck = action(game, "mnuDeck", QStringLiteral("Dec&k"), QKeySequence(Qt::Key_F7));
    QAction* review =
        action(game, "mnuReview", QStringLiteral("Game &Review"), QKeySequence(Qt::Key_F8));
    // The advisor wires up the deck and review items itself.
    advisor_->setWindowActions(deck, review);
    separator(game, "mnuSpacer2");
    mnuStatistics_ =
        action(game, "mnuStatistics", QStringLiteral("St&atistics..."), QKeySequence(Qt::Key_F4));
    // The statistics are read from the game's state at the moment of the click.
    connect(mnuStatistics_, &QAction::triggered, this,
            [this] { services_.records.showStatistics(this, game_.state().Stats); });
    mnuHighScores_ =
        action(game, "mnuHighScores", QStringLiteral("&High Scores..."), QKeySequence(Qt::Key_F9));
    connect(mnuHighScores_, &QAction::triggered, this,
            [this] { services_.records.showHighScores(this); });
    separator(game, "mnuSpacer3");
    mnuExit_ = action(game, "mnuExit", QStringLiteral("E&xit"), QKeySequence(Qt::Key_F3));
    // close runs closeEvent, which saves the window and leaves the game.
    connect(mnuExit_, &QAction::triggered, this, &QWidget::close);

    QMenu* hold = menuBar()->addMenu(QStringLiteral("Ho&ld"));
    hold->setObjectName(QStringLiteral("mnuHold"));
    for (int i = 0; i < 5; ++i) {
        // Built as bytes because the helper takes a C string; constData stays valid for the call.
        const QByteArray name = "mnuCard" + QByteArray::number(i + 1);
        mnuCard_[i] = action(hold, name.constData(), QStringLiteral("Card &%1").arg(i + 1),
                             QKeySequence(Qt::CTRL | (Qt::Key_F1 + i)));
        // The checked state is overwritten by render from the game after each toggle.
        mnuCard_[i]->setCheckable(true);
        connect(mnuCard_[i], &QAction::triggered, this, [this, i] { toggleHold(i + 1); });
    }

    const HelpMenu help =
        addHelpMenu(menuBar(), this, services_.windows, HelpCommand::DisplayContents, kWelcomeTopic,
                    QStringLiteral("Orvandel Software on the Web..."));
    // Kept so that the tool bar's Help button can trigger the contents item.
    mnuContents_ = help.contents;
    mnuIndex_ = help.index;
    mnuOrvandel_ = help.web;
    mnuAbout_ = help.about;
}

void MainWindow::buildToolBar() {
    // A child of client_, outside QMainWindow's tool bar areas: applyLayout sets its geometry, and
    // FocusMark finds it as a direct child of the table so its ring stays below it.
    toolbar1_ = new QToolBar(client_);
    toolbar1_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar1_->setMovable(false);
    toolbar1_->setFloatable(false);
    toolbar1_->setIconSize(QSize(16, 16));
    // The tool bar keeps the desktop's own look rather than the table's green.
    toolbar1_->setFont(QApplication::font());
    QPalette toolbarPalette = toolbar1_->palette();
    toolbarPalette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    toolbar1_->setPalette(toolbarPalette);
    toolbar1_->setAutoFillBackground(true);

    struct Button {
        const char* key;
        const char* toolTip;
        const char* picture;
    };
    // The key of each button is stored as the action's data and matched in onToolbarButtonClick.
    constexpr std::array<Button, 6> kButtons{{
        {"NewGame", "New Game", "newgame"},
        {"OpenGame", "Open Game", "opengame"},
        {"SaveGame", "Save Game", "savegame"},
        {"Statistics", "Statistics", "statistics"},
        {"HighScores", "High Scores", "highscores"},
        {"Help", "Help", "help"},
    }};
    for (const Button& b : kButtons) {
        QAction* a = toolbar1_->addAction(
            QIcon(QStringLiteral(":/toolbar/%1.png").arg(QLatin1String(b.picture))),
            QString::fromLatin1(b.toolTip));
        a->setData(QString::fromLatin1(b.key));
        a->setObjectName(QStringLiteral("Toolbar1_") + QString::fromLatin1(b.key));
        a->setToolTip(QString::fromLatin1(b.toolTip));
        // Separators follow Save Game and High Scores; the Save Game button is kept so render can
        // enable it from its own flag.
        if (std::string_view(b.key) == "SaveGame") {
            toolbarSaveGame_ = a;
            toolbar1_->addSeparator();
        } else if (std::string_view(b.key) == "HighScores") {
            toolbar1_->addSeparator();
        }
    }
    // One handler serves every button, telling them apart by their data.
    connect(toolbar1_, &QToolBar::actionTriggered, this, &MainWindow::onToolbarButtonClick);
}

void MainWindow::onToolbarButtonClick(QAction* button) {
    // The key is compared exactly, in this order; separators raise no click.
    const QString key = button->data().toString();
    if (key == QLatin1String("NewGame")) {
        // New Game calls newGame directly; the other buttons go through their menu items.
        newGame();
    } else if (key == QLatin1String("OpenGame")) {
        mnuOpenGame_->trigger();
    } else if (key == QLatin1String("SaveGame")) {
        // The menu item decides, not the button's own state.
        if (mnuSaveGame_->isEnabled())
            mnuSaveGame_->trigger();
    } else if (key == QLatin1String("Statistics")) {
        mnuStatistics_->trigger();
    } else if (key == QLatin1String("HighScores")) {
        mnuHighScores_->trigger();
    } else if (key == QLatin1String("Help")) {
        // The Help button opens the help contents.
        mnuContents_->trigger();
    }
}

// A cancelled dialog gives no path and nothing happens. The game is not changed, so there is no
// render.
void MainWindow::SaveGame() {
    const std::optional<QString> path = services_.fileDialogs.saveGamePath(this);
    if (!path)
        return;
    // An empty text from writeSavedGame means the file was written; any other text is shown to the
    // player.
    const QString problem = writeSavedGame(*path, game_.SaveRecord());
    if (!problem.isEmpty()) {
        services_.messages.showMessage(QStringLiteral("The game was not saved to \"%1\".\n\n%2")
                                           .arg(QDir::toNativeSeparators(*path), problem)
                                           .toStdString());
    }
}

void MainWindow::OpenGame() {
    const std::optional<QString> path = services_.fileDialogs.openGamePath(this);
    if (!path)
        return;
    // A file that does not decode gives no record: the error is shown and the game in play is left
    // untouched.
    const SavedGameDecodeResult result = readSavedGame(*path);
    if (!result.record) {
        services_.messages.showMessage(
            QStringLiteral("\"%1\" could not be opened as a saved game.\n\n%2\n\nThe game in "
                           "play goes on unchanged.")
                .arg(QDir::toNativeSeparators(*path), QString::fromStdString(result.error))
                .toStdString());
        return;
    }
    // Replaces the game in play, then clears the spoken announcement, tells the advisor a game
    // started and redraws.
    game_.OpenRecord(*result.record);
    // The opened game is the game in play now.
    accessibility_->clearAnnouncement();
    advisor_->gameStarted();
    render();
}

void MainWindow::dealOrDraw() {
    // Asked before Deal, which moves the game on, so the accessibility layer knows this press is
    // the draw.
    if (game_.awaitingDraw())
        accessibility_->expectDraw();
    // The advisor is told before and after the deal, bracketing it.
    advisor_->beforeDeal();
    game_.Deal();
    advisor_->afterDeal();
    render();
}

void MainWindow::toggleHold(int position) {
    // position is 1 to 5; the game decides whether the click changes a hold.
    game_.CardClick(position);
    render();
}

void MainWindow::newGame() {
    game_.NewGame();
    accessibility_->clearAnnouncement();
    advisor_->gameStarted();
    render();
}

// Runs any game operation and then redraws, for the bet and Tips actions.
template <typename Operation> void MainWindow::play(Operation operation) {
    operation();
    render();
}

void MainWindow::setButtonEnabled(QPushButton* button, bool enabled) {
    // Qt would hand the focus of a button it disables, and with it Enter, to the next button in
    // the tab order. The table takes it instead: Enter then reaches Deal (keyPressEvent), and the
    // window gives the focus back to the table, not to a button, whenever it is active again.
    if (!enabled && focusWidget() == button)
        client_->setFocus(Qt::OtherFocusReason);
    button->setEnabled(enabled);
}

// Copies the game's controls onto the window; every render reads the whole ControlState afresh.
void MainWindow::render() {
    const ControlState& c = game_.controls();

    btnDeal_->setText(qs(c.btnDeal.caption));
    setButtonEnabled(btnDeal_, c.btnDeal.enabled);
    mnuDeal_->setText(qs(c.mnuDeal.caption));
    mnuDeal_->setEnabled(c.mnuDeal.enabled);
    for (int i = 0; i < 5; ++i) {
        btnCard_[i]->setText(qs(c.btnCard[i].caption));
        btnCard_[i]->setToolTip(qs(c.btnCard[i].toolTip));
        setButtonEnabled(btnCard_[i], c.btnCard[i].enabled);
        lblCard_[i]->setText(qs(c.lblCard[i].caption));
        lblCard_[i]->setEnabled(c.lblCard[i].enabled);
        mnuCard_[i]->setEnabled(c.mnuCard[i].enabled);
        mnuCard_[i]->setChecked(c.mnuCard[i].checked);
        // A picture is changed only when its number changed and is 1 or more; 0 or below leaves
        // the card's image as it was. deck1_ selects the number and its current picture is copied.
        const int picture = c.imgCard[i];
        if (picture != shownPicture_[i] && picture >= 1) {
            deck1_->setChangeCard(picture);
            imgCard_[i]->setPixmap(deck1_->Picture());
            shownPicture_[i] = picture;
        }
    }
    mnuTips_->setEnabled(c.mnuTips.enabled);
    mnuTips_->setChecked(c.mnuTips.checked);
    setButtonEnabled(btnIncrease_, c.btnIncreaseEnabled);
    setButtonEnabled(btnDecrease_, c.btnDecreaseEnabled);
    mnuIncreaseBet_->setEnabled(c.btnIncreaseEnabled);
    mnuMaximumBet_->setEnabled(c.btnIncreaseEnabled);
    mnuDecreaseBet_->setEnabled(c.btnDecreaseEnabled);
    mnuMinimumBet_->setEnabled(c.btnDecreaseEnabled);
    // The Save Game item and tool bar button have separate flags in the controls.
    mnuSaveGame_->setEnabled(c.mnuSaveGameEnabled);
    toolbarSaveGame_->setEnabled(c.toolbarSaveGameEnabled);
    // The style sheet is reset only when the highlight changes, tracked in shownHighlight_, so
    // unchanged labels are not restyled on every render.
    for (int category = 1; category <= 9; ++category) {
        const bool highlighted = c.payLabelHighlighted[category];
        if (highlighted != shownHighlight_[category]) {
            payLabel_[category]->setStyleSheet(highlighted ? kHighlightedPayStyle
                                                           : kNormalPayStyle);
            shownHighlight_[category] = highlighted;
        }
    }
    mnuHandAnalysis_->setEnabled(game_.awaitingDraw());
    advisor_->render();
    // The boxes hold their final width from creation, since the layout moves controls but never
    // resizes them.
    showNumber(txtBet_, qs(c.txtBet));
    showNumber(txtTotal_, qs(c.txtTotal));
    // Last, so it reads the game after every control has been updated.
    accessibility_->render(game_);
}

double MainWindow::outerWidthTwips() const {
    // client_'s size in pixels, turned into the window's outer size in twips.
    return twips::outerSize(client_->size()).width();
}

double MainWindow::outerHeightTwips() const {
    return twips::outerSize(client_->size()).height();
}

void MainWindow::applyLayout() {
    // Across the whole top of the table, 360 twips high.
    toolbar1_->setGeometry(0, 0, client_->width(), twips::toPixels(360));
    // A minimised window keeps its tiny size rather than being raised to the minimum.
    const MainLayout layout =
        layoutMainWindow(outerWidthTwips(), outerHeightTwips(), isMinimized());
    place(lblBet_, layout.lblBet);
    place(txtBet_, layout.txtBet);
    place(lblTotal_, layout.lblTotal);
    place(txtTotal_, layout.txtTotal);
    place(lblHands_, layout.lblHands);
    for (int category = 1; category <= 9; ++category)
        place(payLabel_[category], layout.payLabel[category]);
    for (int i = 0; i < 5; ++i) {
        place(imgCard_[i], layout.imgCard[i]);
        place(lblCard_[i], layout.lblCard[i]);
        place(btnCard_[i], layout.btnCard[i]);
    }
    // After the card images and markers have their new places, since the advisor's marks go with
    // them.
    advisor_->placeCardMarks();
    place(btnDecrease_, layout.btnDecrease);
    place(btnIncrease_, layout.btnIncrease);
    place(btnDeal_, layout.btnDeal);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize)
        applyLayout();
    // The event is passed on, so the resize still reaches client_.
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // left_ makes saving the window and leaving the game happen once, even if close is asked for
    // again.
    if (!left_) {
        left_ = true;
        if (services_.settings)
            services_.settings->rememberWindow(*this);
        // The records service is handed the final credit total.
        services_.records.leaveGame(this, game_.state().Total);
    }
    event->accept();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // Enter that no focused button took presses the default button, Deal.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        if (btnDeal_->isEnabled())
            btnDeal_->click();
        // Consumed even while Deal is disabled, so Enter goes no further.
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

} // namespace orvandel
