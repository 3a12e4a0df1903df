/*
 * Builds the high scores dialog from the store's table. When a new score earns a place, it is put
 * into that table and the window enters name entry, where OK and Clear stay disabled until Save
 * writes the name through the store. Clear writes the default table. layoutFor works out control
 * positions in twips from the outer size, and layoutControls moves the controls there. Escape
 * closes the window, except while a new score waits for its name.
 */
#include "ui/records/HighScoresWindow.h"

#include "look/Style.h"
#include "look/Twips.h"
#include "records/HighScoreStore.h"
#include "ui/records/RecordsGrid.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

namespace orvandel {

namespace {

// All sizes here are in twips and become pixels through twips::size.
constexpr double kTextWidth = 2775, kTextHeight = 285;
constexpr double kSaveWidth = 855, kClearWidth = 1095, kOKWidth = 1095, kButtonHeight = 495;

} // namespace

HighScoresWindow::HighScoresWindow(HighScoreStore& store, HighScoresMode mode,
                                   const WindowServices& services, QWidget* owner)
    : RecordsDialog(services, kHighScoresTopic, owner), store_(store) {
    setObjectName(QStringLiteral("frmHighScores"));
    setWindowTitle(QStringLiteral("Orvandel Poker High Scores"));

    // table_ is the working copy: any new score is inserted into it, and save later writes it back
    // with the name filled in.
    table_ = store_.read();
    if (mode.newScore) {
        // When the score does not make the table, newPlace_ stays empty, the table is shown
        // unchanged and no name entry appears.
        newPlace_ = newScorePlace(table_, *mode.newScore);
        if (newPlace_)
            table_ = insertNewScore(table_, *newPlace_, *mode.newScore);
    }
    const bool entry = newPlace_.has_value();

    // The controls get only their sizes here; finishWindow and layoutControls place them.
    fgHighScores_ = new QTableWidget(client());
    fgHighScores_->setObjectName(QStringLiteral("fgHighScores"));
    fgHighScores_->setToolTip(QStringLiteral("High Scores"));
    fgHighScores_->resize(twips::size(kGridWidth, kGridHeight));

    txtPlayer_ = new QLineEdit(client());
    txtPlayer_->setObjectName(QStringLiteral("txtPlayer"));
    txtPlayer_->setToolTip(QStringLiteral("Enter your name here."));
    txtPlayer_->setStyleSheet(style::textBoxStyleSheet());
    txtPlayer_->resize(twips::size(kTextWidth, kTextHeight));

    auto makeButton = [this](const char* name, const QString& caption, const QString& toolTip,
                             double width) {
        auto* button = new QPushButton(caption, client());
        button->setObjectName(QString::fromLatin1(name));
        button->setToolTip(toolTip);
        button->resize(twips::size(width, kButtonHeight));
        return button;
    };
    btnSave_ = makeButton("btnSave", QStringLiteral("&Save"),
                          QStringLiteral("Click to save your name."), kSaveWidth);
    btnClear_ = makeButton("btnClear", QStringLiteral("&Clear"),
                           QStringLiteral("Clear High Scores"), kClearWidth);
    btnOK_ = makeButton("btnOK", QStringLiteral("&OK"), QStringLiteral("Click when finished."),
                        kOKWidth);
    connect(btnSave_, &QPushButton::clicked, this, &HighScoresWindow::save);
    connect(btnClear_, &QPushButton::clicked, this, &HighScoresWindow::clear);
    connect(btnOK_, &QPushButton::clicked, this, &QDialog::accept);

    // File, Clear does what the Clear button does, and only when that button may be pressed.
    mnuClear_ = addMenuItem(fileMenu(), "mnuClear", QStringLiteral("&Clear"));
    connect(mnuClear_, &QAction::triggered, this, [this] {
        if (btnClear_->isEnabled())
            clear();
    });
    fileMenu()->addSeparator()->setObjectName(QStringLiteral("mnuSpacer1"));

    // Loading the window.
    QTableWidget& grid = *fgHighScores_;
    // Row 0 is the header and rows 1 to kHighScorePlaces hold the places, so place n is grid row
    // n.
    grid::setUp(grid, kHighScorePlaces + 1, 2, 1, 0,
                QGuiApplication::palette().color(QPalette::Base));
    grid::setColumnWidthTwips(grid, 0, 700);
    grid::setColumnWidthTwips(grid, 1, 2500);
    txtPlayer_->setVisible(entry);
    btnSave_->setVisible(entry);
    if (entry) {
        btnSave_->setDefault(true);
        // Clear and OK are locked so the player must save a name before leaving or wiping the
        // table.
        setClearEnabled(false);
        btnOK_->setEnabled(false);
    } else {
        btnOK_->setDefault(true);
    }
    QFont bold = grid.font();
    bold.setBold(true);
    grid::cell(grid, 0, 0).setText(QStringLiteral("Score"));
    grid::cell(grid, 0, 0).setFont(bold);
    grid::cell(grid, 0, 1).setText(QStringLiteral("Player"));
    grid::cell(grid, 0, 1).setFont(bold);
    // Every second place is shaded; with five places, rows 2 and 4 would be green.
    for (int row = 2; row <= kHighScorePlaces; row += 2) {
        grid::cell(grid, row, 0).setBackground(style::kHighlightGreen);
        grid::cell(grid, row, 1).setBackground(style::kHighlightGreen);
    }
    for (int place = 1; place <= kHighScorePlaces; ++place) {
        // table_ must hold at least kHighScorePlaces records, because place n reads index n - 1.
        const HighScoreRecord& record = table_[static_cast<std::size_t>(place - 1)];
        grid::cell(grid, place, 0).setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        showRecord(place, QString::number(record.Score), QString::fromStdString(record.PlayerName));
    }

    // The chain runs name box, Save, grid, Clear, OK, which is the order of entry.
    setTabOrder(txtPlayer_, btnSave_);
    setTabOrder(btnSave_, fgHighScores_);
    setTabOrder(fgHighScores_, btnClear_);
    setTabOrder(btnClear_, btnOK_);
    if (entry)
        txtPlayer_->setFocus(); // takes effect as soon as the window is shown
    else
        btnOK_->setFocus();

    finishWindow(kClientWidth, kClientHeight, kMinOuterWidth, kMinOuterHeight);
}

void HighScoresWindow::showRecord(int place, const QString& score, const QString& name) {
    grid::cell(*fgHighScores_, place, 0).setText(score);
    grid::cell(*fgHighScores_, place, 1).setText(name);
}

void HighScoresWindow::setClearEnabled(bool enabled) {
    btnClear_->setEnabled(enabled);
    mnuClear_->setEnabled(enabled);
}

void HighScoresWindow::save() {
    // Returns without action when there is no new score or its name has already been saved.
    if (!newPlace_ || !btnSave_->isEnabled())
        return;
    const int place = *newPlace_;
    // Makes the name cell of the new place current, so that currentItem() on the next lines is
    // that cell.
    fgHighScores_->setCurrentCell(place, 1);
    const std::string name = playerNameToSave(txtPlayer_->text().toStdString());
    // The grid shows the name whole; the file keeps its first 25 characters.
    fgHighScores_->currentItem()->setText(QString::fromStdString(name));
    // The score comes from table_, where insertNewScore already put the new score at this place.
    store_.saveNewScore(table_, place, {table_[static_cast<std::size_t>(place - 1)].Score, name});

    // With the name saved, the window switches to plain viewing: Clear and OK work again, the name
    // box is emptied and locked, and OK becomes the default button with focus.
    setClearEnabled(true);
    btnOK_->setEnabled(true);
    btnSave_->setEnabled(false);
    txtPlayer_->clear();
    txtPlayer_->setReadOnly(true);
    btnSave_->setDefault(false);
    btnOK_->setFocus();
    btnOK_->setDefault(true);
}

void HighScoresWindow::clear() {
    // No question asked. The grid shows the default record as the file keeps it.
    const HighScoreRecord defaults = defaultHighScoreRecord();
    // The name is padded with spaces to kHighScoreNameLength to match what the file stores.
    const QString name =
        QString::fromStdString(defaults.PlayerName).leftJustified(kHighScoreNameLength);
    for (int place = 1; place <= kHighScorePlaces; ++place)
        showRecord(place, QString::number(defaults.Score), name);
    store_.writeTable(defaultHighScoreTable());
}

HighScoresLayout HighScoresWindow::layoutFor(double outerWidth, double outerHeight) {
    // For an outer height of 6000 twips, gridTop is (6000 - 4545) / 2 = 727.5, which centres the
    // block vertically.
    const double gridTop = (outerHeight - 4545) / 2;
    const double gridLeft = outerWidth / 2 - kGridWidth / 2 - 60;
    // The text box sits 225 below the grid, and the buttons 195 below the text box's 285 height,
    // so 480 below textTop.
    const double textTop = gridTop + kGridHeight + 225;
    const double buttonTop = textTop + kTextHeight + 195;
    // The slot of Save stays free when the button is hidden.
    const double saveLeft = gridLeft + kClearWidth + 105;
    return {
        {gridLeft, gridTop},
        {gridLeft + 240, textTop},
        {gridLeft, buttonTop},
        {saveLeft, buttonTop},
        {saveLeft + kSaveWidth + 105, buttonTop},
    };
}

void HighScoresWindow::layoutControls() {
    const HighScoresLayout layout = layoutFor(outerWidthTwips(), outerHeightTwips());
    fgHighScores_->move(twips::point(layout.fgHighScores));
    txtPlayer_->move(twips::point(layout.txtPlayer));
    btnClear_->move(twips::point(layout.btnClear));
    btnSave_->move(twips::point(layout.btnSave));
    btnOK_->move(twips::point(layout.btnOK));
}

void HighScoresWindow::keyPressEvent(QKeyEvent* event) {
    // Escape closes the table the player is looking at. While a new score waits for its name it
    // does nothing: a stray Escape would otherwise throw the score away.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Accepting the event keeps it from reaching the base dialog, which would otherwise close
        // or reject the window.
        event->accept();
        if (!newPlace_)
            close();
        return;
    }
    RecordsDialog::keyPressEvent(event);
}

} // namespace orvandel
