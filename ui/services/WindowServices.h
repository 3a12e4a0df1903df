#pragma once

#include "game/Interfaces.h"

#include <QDate>
#include <QString>

class QWidget;

// The services every game window offers from its Help menu, and the facts from outside that the
// windows read. Windows are given these; tests replace them with fakes that record the calls.
namespace orvandel {

// The three commands of the help viewer.
enum class HelpCommand {
    DisplayTopic = 0,    // open the topic page
    DisplayContents = 1, // open the contents, at the topic
    DisplayIndex = 2,    // open the index (the topic is empty)
};

class HelpService {
public:
    virtual ~HelpService() = default;
    // Opens the game's help; a missing help file reports nothing.
    virtual void help(HelpCommand command, const QString& topic) = 0;
};

class WebLink {
public:
    virtual ~WebLink() = default;
    // Opens an address in the user's browser; where none opens, the player is given the address.
    virtual void HyperJump(const QString& address) = 0;
};

class AboutService {
public:
    virtual ~AboutService() = default;
    // Shows the About window modally, owned by `owner`; returns when it is closed.
    virtual void showAbout(QWidget* owner) = 0;
};

// Today's date; the windows read the current year from it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
};

struct WindowServices {
    HelpService& help;
    WebLink& web;
    AboutService& about;
    const Clock& clock;
};

// What the windows that show the program's title and copyright (the splash and About windows)
// are given.
struct TitleServices {
    MessageSink& messages; // the card-pictures control reports to it
    const Clock& clock;    // the copyright notice ends at the current year
};

// The maker's home page, opened by every window's web-link menu item.
inline const QString kMakerWebAddress = QStringLiteral("https://www.orvandel-software.example/");

// Help topics of the windows.
inline const QString kWelcomeTopic = QStringLiteral("Welcome.htm");
inline const QString kStatisticsTopic = QStringLiteral("Statistics.htm");
inline const QString kHighScoresTopic = QStringLiteral("High_Scores.htm");

} // namespace orvandel
