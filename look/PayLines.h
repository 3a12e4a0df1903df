#pragma once

#include <QString>
#include <array>

namespace orvandel {

// A line of the pay table on the table: its label's object name and its caption up to the
// factor, which comes from the game's pay table.
struct PayLine {
    const char* name;
    const char* caption;

    // The hand it pays for, as the caption names it: "Full House" of "Full House: x ".
    QString hand() const {
        return QString::fromLatin1(caption).section(QLatin1Char(':'), 0, 0).simplified();
    }
};

// The pay table by hand category; the captions keep their spacing exactly.
inline constexpr std::array<PayLine, 10> kPayLines{{
    {"", ""},
    {"lblJacksOrBetter", "Jacks or Better: x "},
    {"lblTwoPair", "Two Pair:            x "},
    {"lblThreeOfAKind", "Three of a Kind: x "},
    {"lblStraight", "Straight:     x "},
    {"lblFlush", "Flush:         x "},
    {"lblFullHouse", "Full House: x "},
    {"lblFourOfAKind", "Four of a Kind: x   "},
    {"lblSFlush", "Straight Flush:   x "},
    {"lblRoyalFlush", "Royal Flush:     x "},
}};

} // namespace orvandel
