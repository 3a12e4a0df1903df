#include "SavedGameFile.h"

#include "Game.h"
#include "HandEvaluator.h"
#include "Windows1252.h"

#include <algorithm>
#include <stdexcept>

namespace orvandel {

namespace {

constexpr std::size_t kStatsOffset = 8;
constexpr std::size_t kCardDealtOffset = 228;
constexpr std::size_t kCardsLeftOffset = 332;
constexpr std::size_t kCardOffset = 334;
constexpr std::size_t kWinningHandOffset = 344;
constexpr std::size_t kTipsOnOffset = 346;

static_assert(kCardDealtOffset == kStatsOffset + 2 * GameStats::kRows * GameStats::kGames);
static_assert(kCardsLeftOffset == kCardDealtOffset + 2 * kDeckSize);
static_assert(kWinningHandOffset == kCardOffset + 2 * kHandSize);
static_assert(kSavedGameStringsOffset == kTipsOnOffset + 2);

const std::string kTooShort = "The file is too short to be a saved game.";

class Writer {
public:
    explicit Writer(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    void put16(std::size_t offset, std::int16_t value) { putLE(offset, value, 2); }
    void put32(std::size_t offset, std::int32_t value) { putLE(offset, value, 4); }

private:
    void putLE(std::size_t offset, std::int64_t value, int size) {
        const auto bits = static_cast<std::uint64_t>(value);
        for (int i = 0; i < size; ++i)
            bytes_[offset + static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(bits >> (8 * i));
    }
    std::vector<std::uint8_t>& bytes_;
};

std::uint32_t getLE(std::span<const std::uint8_t> bytes, std::size_t offset, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | bytes[offset + static_cast<std::size_t>(i)];
    return value;
}
std::int16_t get16(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::int16_t>(getLE(bytes, offset, 2));
}
std::int32_t get32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::int32_t>(getLE(bytes, offset, 4));
}

std::string number(int value) {
    return std::to_string(value);
}

} // namespace

std::vector<std::uint8_t> encodeSavedGame(const SavedGameRecord& record) {
    std::vector<std::uint8_t> bytes(kSavedGameRecordSize, 0);
    Writer out(bytes);
    out.put32(0, record.Bet);
    out.put32(4, record.Total);
    for (std::size_t i = 0; i < record.Stats.size(); ++i)
        out.put16(kStatsOffset + 2 * i, record.Stats[i]);
    for (std::size_t i = 0; i < record.CardDealt.size(); ++i)
        out.put16(kCardDealtOffset + 2 * i, record.CardDealt[i]);
    out.put16(kCardsLeftOffset, record.CardsLeft);
    for (std::size_t i = 0; i < record.Card.size(); ++i)
        out.put16(kCardOffset + 2 * i, record.Card[i]);
    out.put16(kWinningHandOffset, record.WinningHand);
    out.put16(kTipsOnOffset, record.TipsOn);

    std::size_t offset = kSavedGameStringsOffset;
    auto putString = [&](const std::string& text) {
        const std::string encoded = utf8ToWindows1252(text);
        if (encoded.size() > kSavedGameRecordSize - offset - 2)
            throw std::length_error("the texts of a saved game do not fit into its record");
        out.put16(offset, static_cast<std::int16_t>(encoded.size()));
        std::copy(encoded.begin(), encoded.end(), bytes.begin() + static_cast<long>(offset + 2));
        offset += 2 + encoded.size();
    };
    putString(record.DealTag);
    for (const std::string& tag : record.HoldTag)
        putString(tag);
    return bytes;
}

SavedGameDecodeResult decodeSavedGame(std::span<const std::uint8_t> bytes) {
    const std::span<const std::uint8_t> data =
        bytes.first(std::min(bytes.size(), kSavedGameRecordSize));
    if (data.size() < kSavedGameStringsOffset)
        return {std::nullopt, kTooShort};

    SavedGameRecord record;
    record.Bet = get32(data, 0);
    record.Total = get32(data, 4);
    for (std::size_t i = 0; i < record.Stats.size(); ++i)
        record.Stats[i] = get16(data, kStatsOffset + 2 * i);
    for (std::size_t i = 0; i < record.CardDealt.size(); ++i)
        record.CardDealt[i] = get16(data, kCardDealtOffset + 2 * i);
    record.CardsLeft = get16(data, kCardsLeftOffset);
    for (std::size_t i = 0; i < record.Card.size(); ++i)
        record.Card[i] = get16(data, kCardOffset + 2 * i);
    record.WinningHand = get16(data, kWinningHandOffset);
    record.TipsOn = get16(data, kTipsOnOffset);

    // A string that would end past the record is damage; one that ends inside the record but
    // past the data means the file was cut short.
    std::size_t offset = kSavedGameStringsOffset;
    std::string error;
    auto getString = [&](std::string& text) {
        if (!error.empty())
            return;
        if (offset + 2 > kSavedGameRecordSize) {
            error = "A text field of the file runs past the end of the saved game.";
            return;
        }
        if (offset + 2 > data.size()) {
            error = kTooShort;
            return;
        }
        const std::size_t length = getLE(data, offset, 2);
        if (offset + 2 + length > kSavedGameRecordSize) {
            error = "A text field of the file runs past the end of the saved game.";
            return;
        }
        if (offset + 2 + length > data.size()) {
            error = kTooShort;
            return;
        }
        const auto* first = reinterpret_cast<const char*>(data.data() + offset + 2);
        text = windows1252ToUtf8(std::string_view(first, length));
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
            for (int earlier = 1; earlier < position; ++earlier) {
                if (r.Card[static_cast<std::size_t>(earlier - 1)] == card)
                    return "Cards " + number(earlier) + " and " + number(position) +
                           " of the hand are the same card.";
            }
        }
    }

    for (std::size_t i = 0; i < r.Stats.size(); ++i) {
        if (r.Stats[i] < 0) {
            const int game = static_cast<int>(i) / GameStats::kRows + 1;
            return "The statistics of game " + number(game) + " in the file hold a negative count.";
        }
    }
    return {};
}

} // namespace orvandel
