#pragma once

// What the command-line tools read from their arguments, read one way for all of them: card
// lists, pay factors and whole numbers, with the messages a user sees for what cannot be used.

#include "analysis/FastEvaluator.h"
#include "analysis/HoldAnalysis.h"

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvandel::tool {

// The exit code of arguments that cannot be used.
inline constexpr int kExitUsage = 2;

// Writes a tool's usage text to `out`.
using UsagePrinter = void (*)(std::FILE* out, const char* program);

// Whether the arguments are the one -h or --help.
bool asksForHelp(int argc, char** argv);

// Writes "program: message" to standard error, then the usage when a printer is given; returns
// kExitUsage.
int usageError(const char* program, const std::string& message, UsagePrinter usage = nullptr);

// Whether an argument is written as a number (and so is a pay factor, good or bad) rather than
// as cards: no card code reads as a number.
bool isNumber(const char* text);

// Adds the cards of one argument (two-character codes separated by spaces or commas) to
// `cards`, and in the order given to `order` when there is one; on a bad code or a card given
// twice, says why in `error` and returns false.
bool readCards(std::string_view text, CardSet& cards, std::string& error,
               std::vector<int>* order = nullptr);

// The pay table of nine factors from jacks or better up to the royal flush, each a number from
// 0 to kMostFactor; the game's own table when none are given. On anything else, says why in
// `error` and returns nothing.
std::optional<PayTable> readPayTable(const std::vector<const char*>& factors, std::string& error);

// Far beyond any real pay table; a larger factor could carry the sums of a deck's holds past what
// a double holds, and a return would come out as no number at all.
inline constexpr double kMostFactor = 1'000'000;

// A whole number written in decimal from `least` to `most`, or nothing.
std::optional<long long> readWholeNumber(const char* text, long long least, long long most);

// The cards of `hand` that `mask` keeps, in the hand's order, as codes separated by single
// spaces ("As Td"), or "nothing".
std::string keptCodes(const std::array<int, 5>& hand, unsigned mask);

// The cards of a set in card-number order as codes, each after a space (" As 2s").
std::string setCodes(CardSet cards);

// The working threads of a tool's computations: the cores there are, up to two.
int toolThreads();

} // namespace orvandel::tool
