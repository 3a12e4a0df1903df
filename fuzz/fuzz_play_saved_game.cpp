// Opens every saved game the reader accepts and plays on from it: the bytes past the 640-byte
// record are a script of holds, deals and draws, bet changes, new games, Tips and save-and-open
// steps, and they choose the cards the deck hands out. Odd states that a file can hold (five cards
// left, no credit, a bet off the steps of five) thus reach the game; every step must keep its
// promises (see PlaySavedGame.h).
#include "fuzz/FuzzCheck.h"
#include "fuzz/PlaySavedGame.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string problem = orvandel::fuzz::playSavedGame({data, size});
    if (!problem.empty())
        orvandel::fuzz::fail(problem.c_str());
    return 0;
}
