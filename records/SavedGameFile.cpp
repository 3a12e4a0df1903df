/*
 * Turns a saved game into its fixed 640-byte record and back. encodeSavedGame writes the
 * fixed-layout numbers and then six length-prefixed strings converted to Windows-1252.
 * decodeSavedGame reads the same layout and stops at the first string that does not fit. It then
 * hands the record to savedGameProblem, which checks that the values describe a game that can be
 * continued, so a record is returned only when every check holds.
 */
#include "records/SavedGameFile.h"

#include "game/Game.h"
#include "game/HandEvaluator.h"
#include "records/LittleEndian.h"
#include "records/Windows1252.h"

#include <algorithm>
#include <stdexcept>

namespace orvandel {

namespace {

// The offsets follow the packing: bet and total take bytes 0 to 7 as 32-bit integers, and every
// later field is a run of 16-bit values.
constexpr std::size_t kStatsOffset = 8;
constexpr std::size_t kCardDealtOffset = 228;
constexpr std::size_t kCardsLeftOffset = 332;
constexpr std::size_t kCardOffset = 334;
constexpr std::size_t kWinningHandOffset = 344;
constexpr std::size_t kTipsOnOffset = 346;

// These asserts tie each offset to the sizes of the fields before it, so resizing a field without
// moving the offsets after it does not compile.
static_assert(kCardDealtOffset == kStatsOffset + 2 * GameStats::kRows * GameStats::kGames);
static_assert(kCardsLeftOffset == kCardDealtOffset + 2 * kDeckSize);
static_assert(kWinningHandOffset == kCardOffset + 2 * kHandSize);
static_assert(kSavedGameStringsOffset == kTipsOnOffset + 2);

const std::string kTooShort = "The file is too short to be a saved game.";
const std::string kRunsPast = "A text field of the file runs past the end of the saved game.";

std::string number(int value) {
    return std::to_string(value);
}

} // namespace

std::vector<std::uint8_t> encodeSavedGame(const SavedGameRecord& record) {
    // Starting from zeros leaves the filler after the last string zeroed.
    std::vector<std::uint8_t> bytes(kSavedGameRecordSize, 0);
    le::put32(bytes, 0, record.Bet);
    le::put32(bytes, 4, record.Total);
    for (std::size_t i = 0; i < record.Stats.size(); ++i)
        le::put16(bytes, kStatsOffset + 2 * i, record.Stats[i]);
    for (std::size_t i = 0; i < record.CardDealt.size(); ++i)
        le::put16(bytes, kCardDealtOffset + 2 * i, record.CardDealt[i]);
    le::put16(bytes, kCardsLeftOffset, record.CardsLeft);
    for (std::size_t i = 0; i < record.Card.size(); ++i)
        le::put16(bytes, kCardOffset + 2 * i, record.Card[i]);
    le::put16(bytes, kWinningHandOffset, record.WinningHand);
    le::put16(bytes, kTipsOnOffset, record.TipsOn);

    std::size_t offset = kSavedGameStringsOffset;
    auto putString = [&](const std::string& text) {
        const std::string encoded = utf8ToWindows1252(text);
        // The room left is what follows the 2-byte length: at offset 600, up to 38 bytes of text
        // fit, ending exactly at byte 640.
        if (encoded.size() > kSavedGameRecordSize - offset - 2)
            throw std::length_error("the texts of a saved game do not fit into its record");
        le::put16(bytes, offset, static_cast<std::int16_t>(encoded.size()));
        std::copy(encoded.begin(), encoded.end(), bytes.begin() + static_cast<long>(offset + 2));
        offset += 2 + encoded.size();
    };
    putString(record.DealTag);
    for (const std::string& tag : record.HoldTag)
        putString(tag);
    return bytes;
}

SavedGameDecodeResult decodeSavedGame(std::span<const std::uint8_t> bytes) {
    // Bytes past the record are dropped before reading, so every field and string comes from the
    // first 640 bytes only.
    const std::span<const std::uint8_t> data =
        bytes.first(std::min(bytes.size(), kSavedGameRecordSize));
    // The getters do no bounds checks, so this guard must come before them; with fewer than 348
    // bytes some fixed field would be read past the data.
    if (data.size() < kSavedGameStringsOffset)
        return {std::nullopt, kTooShort};

    SavedGameRecord record;
    record.Bet = le::get32(data, 0);
    record.Total = le::get32(data, 4);
    for (std::size_t i = 0; i < record.Stats.size(); ++i)
        record.Stats[i] = le::get16(data, kStatsOffset + 2 * i);
    for (std::size_t i = 0; i < record.CardDealt.size(); ++i)
        record.CardDealt[i] = le::get16(data, kCardDealtOffset + 2 * i);
    record.CardsLeft = le::get16(data, kCardsLeftOffset);
    for (std::size_t i = 0; i < record.Card.size(); ++i)
        record.Card[i] = le::get16(data, kCardOffset + 2 * i);
    record.WinningHand = le::get16(data, kWinningHandOffset);
    record.TipsOn = le::get16(data, kTipsOnOffset);

    // A string that would end past the record is damage; one that ends inside the record but
    // past the data means the file was cut short.
    std::size_t offset = kSavedGameStringsOffset;
    // Stays empty while every string fits. The first failure is kept, and every later getString
    // returns at once, so that failure is the one reported.
    std::string error;
    // Whether the data reaches `end`; if not, says why.
    auto reaches = [&](std::size_t end) {
        // The order matters: a string ending at byte 700 reports kRunsPast even when the file
        // holds only 400 bytes.
        if (end > kSavedGameRecordSize)
            error = kRunsPast;
        else if (end > data.size())
            error = kTooShort;
        return error.empty();
    };
    auto getString = [&](std::string& text) {
        if (!error.empty() || !reaches(offset + 2))
            return;
        // Read unsigned, so a length byte pair such as FF FF counts as 65535, which reaches
        // rejects, rather than as a negative size.
        const std::size_t length = le::getU16(data, offset);
        if (!reaches(offset + 2 + length))
            return;
        const auto* first = reinterpret_cast<const char*>(data.data() + offset + 2);
        text = windows1252ToUtf8(std::string_view(first, length));
        // Each string starts right after the one before it, so a bad length would shift all the
        // later strings; that is why one failure ends the reading.
        offset += 2 + length;
    };
    getString(record.DealTag);
    for (std::string& tag : record.HoldTag)
        getString(tag);
    if (!error.empty())
        return {std::nullopt, error};

    error = savedGameProblem(record);
    if (!error.empty())
        return {std::nullopt, error};
    return {std::move(record), {}};
}

std::string savedGameProblem(const SavedGameRecord& r) {
    // DealTag gives the hand's state: kDealtTag means the hand waits for the draw, an empty tag
    // means it is ready to deal, and any other text is rejected.
    const bool awaitingDraw = r.DealTag == kDealtTag;
    if (!awaitingDraw && !r.DealTag.empty())
        return "The file does not say whether the hand is ready to deal or waiting for the draw.";
    for (int position = 1; position <= kHandSize; ++position) {
        const std::string& tag = r.HoldTag[static_cast<std::size_t>(position - 1)];
        if (tag != "0" && tag != "1")
            return "The file does not say whether card " + number(position) + " is held.";
        // The game never holds a card of a hand that is ready to deal; such a mark would hold
        // that card through the next deal.
        if (!awaitingDraw && tag == "1")
            return "The file holds card " + number(position) + " of a hand that is not dealt yet.";
    }
    if (r.Bet < kMinBet || r.Bet > kMaxBet)
        return "The bet of " + number(r.Bet) + " in the file is outside " + number(kMinBet) +
               " to " + number(kMaxBet) + ".";
    if (r.WinningHand < NoWin || r.WinningHand >= kCategoryCount)
        return "The winning hand code " + number(r.WinningHand) + " in the file is outside 0 to " +
               number(kCategoryCount - 1) + ".";

    // Each of the 52 flags must be 0 or 1, so their sum counts the dealt cards: with 7 flags set,
    // CardsLeft must be 45.
    int dealt = 0;
    for (int card = 1; card <= kDeckSize; ++card) {
        const std::int16_t flag = r.CardDealt[static_cast<std::size_t>(card - 1)];
        if (flag != 0 && flag != 1)
            return "The deck in the file marks card number " + number(card) +
                   " neither as dealt nor as in the deck.";
        dealt += flag;
    }
    if (r.CardsLeft != kDeckSize - dealt)
        return "The file counts " + number(r.CardsLeft) +
               " cards left in the deck, but its deck has " + number(kDeckSize - dealt) + ".";

    for (int position = 1; position <= kHandSize; ++position) {
        const int card = r.Card[static_cast<std::size_t>(position - 1)];
        // Checked before the draw checks below use card - 1 as an index into CardDealt, so that
        // index stays within 0 to 51.
        if (card < 1 || card > kDeckSize)
            return "Card " + number(position) + " of the hand has the number " + number(card) +
                   ", which is not a card from 1 to 52.";
    }
    if (!awaitingDraw && r.CardsLeft < kHandSize) {
        // The next deal takes five cards from the deck as it is, without shuffling.
        return "The deck in the file has only " + number(r.CardsLeft) +
               " cards left, fewer than the five the next deal needs.";
    }
    if (awaitingDraw) {
        // The draw reshuffles a short deck but keeps the cards on the table out of it, which only
        // works when those are five different cards marked as dealt.
        for (int position = 1; position <= kHandSize; ++position) {
            const auto card = r.Card[static_cast<std::size_t>(position - 1)];
            if (r.CardDealt[static_cast<std::size_t>(card - 1)] != 1)
                return "Card " + number(position) +
                       " of the hand is still in the deck in the file.";
            // Each card is compared only with the cards before it, so each pair is tested once; if
            // cards 1 and 3 are the same, the message names "Cards 1 and 3".
            for (int earlier = 1; earlier < position; ++earlier) {
                if (r.Card[static_cast<std::size_t>(earlier - 1)] == card)
                    return "Cards " + number(earlier) + " and " + number(position) +
                           " of the hand are the same card.";
            }
        }
    }

    for (std::size_t i = 0; i < r.Stats.size(); ++i) {
        if (r.Stats[i] < 0) {
            // The counts are stored game by game, kRows to a game, so index i belongs to game i /
            // kRows + 1; index kRows is the first count of game 2.
            const int game = static_cast<int>(i) / GameStats::kRows + 1;
            return "The statistics of game " + number(game) + " in the file hold a negative count.";
        }
    }
    return {};
}

} // namespace orvandel
