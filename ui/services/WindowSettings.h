#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <optional>
#include <utility>

class QWidget;

namespace orvandel {

// What the game remembers between runs, in one settings file: the main window's place and size,
// whether the advisor is on and what it advises for, whether the deck window shows the count,
// and the folder of the last saved game opened or saved. Nothing of the game itself (credit, deck,
// Tips) is kept here; a game lives on only in its saved-game file.
//
// A missing, damaged or unreadable file, or a value that makes no sense, reads as the default:
// no place (the window is centred), the window's own size, the advisor off, no folder. Each
// change is written at once; a file that cannot be read as settings (not text, or not in the
// settings format) is replaced by a fresh one at the first change. A file that cannot be written
// keeps the program running with the settings of this run.
class WindowSettings {
public:
    explicit WindowSettings(QString filePath);

    // The file in the user's configuration folder.
    static QString userFilePath();

    bool advisorOn() const { return advisorOn_; }
    // What the advisor's best hold is best for: this hand (the default), or this hand and the
    // next, the deck it leaves included.
    bool adviseForTheDeck() const { return adviseForTheDeck_; }
    // Whether the deck window shows the running count; hidden by default.
    bool countShown() const { return countShown_; }
    QString savedGamesFolder() const { return savedGamesFolder_; }

    void setWindowGeometry(const QRect& geometry);
    void setAdvisorOn(bool on);
    void setAdviseForTheDeck(bool deck);
    void setCountShown(bool shown);
    void setSavedGamesFolder(const QString& folder);

    // Gives a window its remembered size and place, each as read from the file and checked against
    // the screens only here. A size is kept when it is no smaller than the window's minimum and
    // fits a screen's usable area; otherwise the window keeps its own size and is centred. A place
    // is kept, with its size, when the middle of the window's top edge, under its title bar, lies
    // on a screen's usable area; otherwise the window is centred on the screen.
    void placeWindow(QWidget& window) const;
    // Remembers a window's size and place: those of its normal state when it is maximised or
    // minimised.
    void rememberWindow(const QWidget& window);

private:
    void write(std::initializer_list<std::pair<QString, QVariant>> values);

    QString filePath_;
    bool replaceFile_ = false; // the file held no settings: the first change starts a fresh one
    // As read: any value an int holds, so nothing is computed from them before placeWindow checks.
    std::optional<QPoint> windowPlace_;
    std::optional<QSize> windowSize_;
    bool advisorOn_ = false;
    bool adviseForTheDeck_ = false;
    bool countShown_ = false;
    QString savedGamesFolder_;
};

} // namespace orvandel
