/*
 * Gives the table's widgets names and descriptions for screen readers, finding each by its object
 * name, and speaks the outcome of a draw. The constructor names the fixed controls and adds a
 * one-pixel announcement label. render reads the game's control state and renames the cards, hold
 * buttons, markers, bet and total fields and pay lines. When drawExpected_ is set and the game no
 * longer awaits a draw, it announces the winning line or the no-win text.
 * nameWindowsForAssistiveTechnology installs an application-wide filter that names the parts of
 * each window as it is shown and gives the green windows a focus mark.
 */
#include "ui/table/TableAccessibility.h"

#include "game/Cards.h"
#include "game/Game.h"
#include "game/HandEvaluator.h"
#include "look/PayLines.h"
#include "ui/table/FocusMark.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <array>

namespace orvandel {

namespace {

// Setting a name tells the reader it changed; an unchanged name is left alone so that nothing is
// said twice.
void setName(QWidget* widget, const QString& name) {
    if (widget && widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

void setDescription(QWidget* widget, const QString& description) {
    if (widget && widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

// Searches all descendants, not only direct children; a missing name yields null, which setName
// and setDescription quietly skip.
QWidget* control(QWidget& window, const QString& name) {
    return window.findChild<QWidget*>(name);
}

// Drops the '&' mnemonic markers so the reader does not speak them, e.g. "&Held" becomes "Held".
QString plainCaption(const std::string& caption) {
    return QString::fromStdString(caption).remove(QLatin1Char('&'));
}

} // namespace

// Index 0 of kRanks is empty because ranks count from 1. Worked example: a picture whose rankOf is
// 12 and whose suitOf indexes 3 reads "Queen of Hearts".
QString cardPictureName(int picture) {
    static const std::array<const char*, 14> kRanks{"",     "Ace",  "Two",   "Three", "Four",
                                                    "Five", "Six",  "Seven", "Eight", "Nine",
                                                    "Ten",  "Jack", "Queen", "King"};
    static const std::array<const char*, 4> kSuits{"Spades", "Diamonds", "Clubs", "Hearts"};
    if (picture >= 1 && picture <= kDeckSize)
        return QStringLiteral("%1 of %2")
            .arg(QLatin1String(kRanks[rankOf(picture)]),
                 QLatin1String(kSuits[static_cast<int>(suitOf(picture))]));
    switch (picture) {
    case 53:
        return QStringLiteral("Red Joker");
    case 54:
        return QStringLiteral("Black Joker");
    case 55:
    case 56:
    case 57:
        return QStringLiteral("no card");
    default:
        // Any picture outside every listed range gives an empty name. render compares against this
        // exact "face down" text, so the two must stay the same.
        return picture >= 58 && picture <= 68 ? QStringLiteral("face down") : QString();
    }
}

TableAccessibility::TableAccessibility(QWidget& window) : window_(window) {
    setName(control(window_, QStringLiteral("lblBet")), QStringLiteral("Bet"));
    setName(control(window_, QStringLiteral("lblTotal")), QStringLiteral("Total"));
    setName(control(window_, QStringLiteral("lblHands")), QStringLiteral("Pay table"));
    setName(control(window_, QStringLiteral("Deck1")), QStringLiteral("Card box"));
    setDescription(control(window_, QStringLiteral("btnIncrease")),
                   QStringLiteral("Raises the bet of the next hand"));
    setDescription(control(window_, QStringLiteral("btnDecrease")),
                   QStringLiteral("Lowers the bet of the next hand"));

    QWidget* table = control(window_, QStringLiteral("client"));
    // The table holds the focus when the focused bet button is disabled: Enter then deals.
    setName(table, QStringLiteral("Card table"));
    setDescription(table, QStringLiteral("Enter deals or draws; Tab moves to the buttons"));
    // With no "client" child the label hangs directly on the window, so announcements still work.
    announcement_ = new QLabel(table ? table : &window_);
    announcement_->setObjectName(QStringLiteral("lblAnnouncement"));
    // One transparent pixel under everything else: present for the reader, invisible to the
    // eye and to the mouse.
    announcement_->setGeometry(0, 0, 1, 1);
    announcement_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Lowered to the bottom of its siblings' stacking order, so every other child widget covers
    // it.
    announcement_->lower();
}

void TableAccessibility::announce(const QString& text) {
    // The same result twice running is still news: the name is cleared first, so that readers
    // that listen for name changes hear it again.
    announcement_->setAccessibleName(QString());
    announcement_->setAccessibleName(text);
    // The Alert event prompts the reader to speak the new name straight away rather than wait for
    // focus to reach the label.
    QAccessibleEvent alert(announcement_, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

// Also cancels a pending draw result, so the next render announces nothing.
void TableAccessibility::clearAnnouncement() {
    drawExpected_ = false;
    announcement_->setAccessibleName(QString());
}

void TableAccessibility::render(const Game& game) {
    const ControlState& c = game.controls();
    const bool dealt = game.awaitingDraw();

    // Object names carry a 1-based suffix, e.g. position 0 maps to "imgCard1", "btnCard1",
    // "lblCard1" and "advCard1".
    for (int i = 0; i < kHandSize; ++i) {
        const QString n = QString::number(i + 1);
        const QString card = cardPictureName(c.imgCard[i]);
        // Held as the marker shows it: after the draw the marker still reads "Held", greyed.
        const bool held = !c.lblCard[i].caption.empty();
        const QString state = held ? QStringLiteral("held") : QStringLiteral("not held");
        // A face-down card keeps its hold state out of the image name, so nothing is said about a
        // card the player cannot see.
        const bool faceDown = card == QLatin1String("face down");
        setName(control(window_, QStringLiteral("imgCard") + n),
                faceDown ? QStringLiteral("Card %1, face down").arg(n)
                         : QStringLiteral("%1, %2").arg(card, state));
        setDescription(control(window_, QStringLiteral("imgCard") + n),
                       QStringLiteral("Card %1 of the hand").arg(n));
        setName(control(window_, QStringLiteral("btnCard") + n),
                QStringLiteral("Hold card %1: %2, %3")
                    .arg(n, faceDown ? QStringLiteral("face down") : card, state));
        setName(control(window_, QStringLiteral("lblCard") + n),
                QStringLiteral("Card %1 marker: %2")
                    .arg(n, c.lblCard[i].caption.empty() ? QStringLiteral("blank")
                                                         : plainCaption(c.lblCard[i].caption)));
        setName(control(window_, QStringLiteral("advCard") + n),
                QStringLiteral("Advisor's mark: hold card %1").arg(n));
    }

    setName(control(window_, QStringLiteral("txtBet")),
            QStringLiteral("Bet: $%1").arg(QString::fromStdString(c.txtBet)));
    setName(control(window_, QStringLiteral("txtTotal")),
            QStringLiteral("Total: $%1").arg(QString::fromStdString(c.txtTotal)));

    // The category numbers index kPayLines, kPayFactor and payLabelHighlighted alike. The widget
    // is found through the pay line's own name field.
    for (int category = JacksOrBetter; category <= RoyalFlush; ++category) {
        QString name = QStringLiteral("%1, pays %2 times the bet")
                           .arg(kPayLines[category].hand())
                           .arg(kPayFactor[category]);
        // The same highlight means two things. While awaiting the draw it marks the line the dealt
        // hand already makes; after the draw it marks the line that was won.
        if (c.payLabelHighlighted[category])
            name += dealt ? QStringLiteral(", made by the dealt hand")
                          : QStringLiteral(", winning line");
        setName(control(window_, QLatin1String(kPayLines[category].name)), name);
    }
    setDescription(control(window_, QStringLiteral("lblHands")),
                   c.mnuTips.checked
                       ? QStringLiteral("Tips on: after the deal, the line the dealt hand "
                                        "already makes is marked")
                       : QStringLiteral("Tips off"));

    // The flag is cleared before announcing, so each draw is spoken once, however often render
    // runs afterwards.
    if (drawExpected_ && !dealt) {
        drawExpected_ = false;
        const int category = game.state().WinningHand;
        // Winnings are the bet times the line's factor, widened to 64 bits before multiplying so a
        // large bet cannot overflow int. Worked example: a bet of 5 on a line paying 2 announces
        // "…: 10 credits won".
        if (category >= JacksOrBetter && category <= RoyalFlush)
            announce(QStringLiteral("%1: %2 credits won")
                         .arg(kPayLines[category].hand())
                         .arg(static_cast<std::int64_t>(game.state().Bet) * kPayFactor[category]));
        else
            announce(QString::fromLatin1(kCategoryName[NoWin].data(), kCategoryName[NoWin].size()));
    }
}

namespace {

// Names the parts of a window that has just been shown, by their names.
class WindowNamer final : public QObject {
public:
    using QObject::QObject;

protected:
    // Show arrives on every showing, so a reopened window is named again; setName and
    // setDescription skip unchanged values, so nothing is repeated. Returning false lets the event
    // reach its target unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            name(*static_cast<QWidget*>(watched));
        return false;
    }

private:
    static void name(QWidget& window) {
        struct Part {
            const char* control;
            const char* name;
            const char* description;
        };
        static constexpr std::array<Part, 9> kParts{{
            {"fgStatistics", "Statistics",
             "Hands of each kind: the number and the share of the hands dealt"},
            {"fgHighScores", "High Scores", "The ten best final credits, best first"},
            {"txtPlayer", "Your name", "The name the new high score is entered under"},
            {"fgHandAnalysis", "Hand analysis",
             "Every hold of the dealt hand, best first, with its exact return"},
            {"picIcon", "Program icon", ""},
            {"imgLogo", "Orvandel Poker", ""},
            {"imgAceSpades", "Ace of Spades", ""},
            {"fgStatisticsFixedColumn", "Statistics, first column", ""},
            {"fgHighScoresFixedColumn", "High Scores, first column", ""},
        }};
        // One list serves every window: a part a window lacks is simply skipped.
        for (const Part& part : kParts) {
            if (auto* widget = window.findChild<QWidget*>(QLatin1String(part.control))) {
                setName(widget, QLatin1String(part.name));
                setDescription(widget, QLatin1String(part.description));
            }
        }

        // The windows on the table's green show the focus as the table does.
        static const std::array<QLatin1String, 4> kGreenWindows{
            QLatin1String("frmStatistics"), QLatin1String("frmHighScores"),
            QLatin1String("frmAbout"), QLatin1String("frmHandAnalysis")};
        // Only these four windows, matched by object name, get a focus mark.
        if (std::find(kGreenWindows.begin(), kGreenWindows.end(), window.objectName()) ==
            kGreenWindows.end())
            return;
        QWidget* green =
            window.findChild<QWidget*>(QStringLiteral("client"), Qt::FindDirectChildrenOnly);
        if (!green)
            green = &window;
        // A window shown a second time already has its mark as a direct child, so no second one is
        // added.
        if (!green->findChild<FocusMark*>(QString(), Qt::FindDirectChildrenOnly))
            new FocusMark(green);
    }
};

} // namespace

void nameWindowsForAssistiveTechnology() {
    // The filter is parented to the application object, so it lives as long as the application and
    // sees each window's Show event.
    qApp->installEventFilter(new WindowNamer(qApp));
}

} // namespace orvandel
