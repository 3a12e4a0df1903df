#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace orvandel::fuzz {

// The steps of a script, one byte each, taken modulo kPlayStepCount.
enum PlayStep : std::uint8_t {
    HoldCard1 = 0, // 0 to 4: a click on card 1 to 5
    DealOrDraw = 5,
    RaiseBet = 6,
    LowerBet = 7,
    StartNewGame = 8,
    SwitchTips = 9,
    SaveAndOpen = 10, // writes the game to bytes and opens them again, when saving is possible
    kPlayStepCount = 11
};

// Opens the saved game in the first 640 bytes of `input` into a game and plays the script that
// follows the record. Steps are read from the front of the script; the cards the deck hands out
// are chosen by bytes taken from its back (the lowest undealt card once they run out). After the
// open and after every step the game must keep its promises: the bet between 5 and 100, the
// credit changed only by the stake and the pay of the hand on the table, a deck whose count
// matches its flags, five different cards on the table while a hand is in play, controls that
// agree with the hand's state, and a game that can be saved and opened again.
//
// Returns an empty string when the file is refused or every promise held, else what broke.
std::string playSavedGame(std::span<const std::uint8_t> input);

// Whether the saved-game reader accepts the record at the front of `input`.
bool opensAsSavedGame(std::span<const std::uint8_t> input);

} // namespace orvandel::fuzz
