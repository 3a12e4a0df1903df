/*
 * Plays a saved game file forward under a script and checks the game's promises at every step. The
 * input is split in two: the leading bytes are decoded as a saved game record, and the bytes after
 * it form a script read from both ends. Each byte taken from the front picks one player action,
 * and each random card the game asks for takes a byte from the back. Player opens the record,
 * checks the opened state against the file, then runs steps until the two ends meet, checking what
 * each action should have changed and the rules that hold in every state. The first broken rule is
 * returned as a message; an empty string means the record did not open or every check held.
 */
#include "fuzz/PlaySavedGame.h"

#include "game/Game.h"
#include "records/SavedGameFile.h"

#include <algorithm>
#include <array>
#include <limits>

namespace orvandel::fuzz {

namespace {

// Hands out the cards the script asks for: each draw takes a byte from the back of the script.
class ScriptedRandom final : public RandomGenerator {
public:
    // front and back are references to Player's own pointers, so steps eat the script from the
    // front while draws eat it from the back, and both stop once the ends meet.
    ScriptedRandom(const std::uint8_t*& front, const std::uint8_t*& back, std::string& problem)
        : front_(front), back_(back), problem_(problem) {}
    // Does nothing, so a run depends on the input bytes alone and a failing input replays the same
    // way.
    void reseed() override {}
    std::uint32_t below(std::uint32_t bound) override {
        // Only the first problem is kept; a bound outside 1 to kDeckSize is reported but the call
        // still returns a value so play can go on.
        if ((bound < 1 || bound > kDeckSize) && problem_.empty())
            problem_ = "the deck was asked for a card out of " + std::to_string(bound);
        // An exhausted script or a bound of 0 yields 0 without consuming a byte, which also avoids
        // a division by zero below.
        if (front_ == back_ || bound == 0)
            return 0;
        --back_;
        // For example, with bound 47 and a byte of 200 the card index is 200 % 47 = 12.
        return *back_ % bound;
    }

private:
    // These refer to Player's members, which must outlive this object; Player declares them first
    // for that reason.
    const std::uint8_t*& front_;
    const std::uint8_t*& back_;
    std::string& problem_;
};

// Collects every message the game shows, so checks can compare how many appeared and what they
// said.
class CountingMessages final : public MessageSink {
public:
    void showMessage(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

using Hand = std::array<std::int16_t, kHandSize>;

// True when every position holds a value from 1 to kDeckSize, the range the deck's flag arrays are
// indexed by.
bool allCards(const Hand& cards) {
    return std::all_of(cards.begin(), cards.end(),
                       [](std::int16_t card) { return card >= 1 && card <= kDeckSize; });
}

// The category of five different cards by the usual ranking of poker hands, worked out here
// from ranks and suits alone; 0 is no win.
int categoryOf(const Hand& cards) {
    // Counts per rank, indexed 1 to 13; index 0 stays unused.
    std::array<int, 14> ofRank{};
    bool oneSuit = true;
    for (std::int16_t card : cards) {
        // Cards 1 to 13 are the first suit, 14 to 26 the next, and so on; card 14 has rank (13 %
        // 13) + 1 = 1.
        ++ofRank[static_cast<std::size_t>((card - 1) % 13 + 1)];
        oneSuit = oneSuit && (card - 1) / 13 == (cards[0] - 1) / 13;
    }
    int pairs = 0;
    int most = 0;
    int low = 14;
    int high = 0;
    bool highPair = false;
    for (int rank = 1; rank <= 13; ++rank) {
        const int n = ofRank[static_cast<std::size_t>(rank)];
        most = std::max(most, n);
        pairs += n == 2 ? 1 : 0;
        // A pair pays only when its rank is 1 or 11 to 13; rank 1 also counts as the high end of
        // the broadway straight.
        highPair = highPair || (n == 2 && (rank == 1 || rank >= 11));
        if (n > 0) {
            low = std::min(low, rank);
            high = std::max(high, rank);
        }
    }
    const bool broadway =
        ofRank[1] == 1 && ofRank[10] == 1 && ofRank[11] == 1 && ofRank[12] == 1 && ofRank[13] == 1;
    // A straight needs five different ranks spanning four, as 1 to 5 (low 1, high 5), or exactly
    // ranks 1 and 10 to 13, where low 1 and high 13 span twelve.
    const bool straight = most == 1 && (high - low == 4 || broadway);
    // Categories are tested from the best down, so a full house (most 3, one pair) is found before
    // the plain three of a kind.
    if (straight && oneSuit)
        return broadway ? 9 : 8;
    if (most == 4)
        return 7;
    if (most == 3 && pairs == 1)
        return 6;
    if (oneSuit)
        return 5;
    if (straight)
        return 4;
    if (most == 3)
        return 3;
    if (pairs == 2)
        return 2;
    return highPair ? 1 : 0;
}

// The pay factor of each category, as the pay table on the table shows it.
constexpr std::array<std::int64_t, 10> kPays{0, 1, 2, 3, 4, 5, 8, 25, 50, 600};

// The checks expect the credit to stop at the int32 limits rather than wrap, so expected totals
// are worked out in 64 bits and clamped.
std::int32_t clampedCredit(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// A statistics counter stops at the int16 maximum instead of wrapping to a negative value.
std::int16_t counted(std::int16_t before) {
    return before == std::numeric_limits<std::int16_t>::max()
               ? before
               : static_cast<std::int16_t>(before + 1);
}

// Member order matters: problem_, front_ and back_ are declared before random_, which binds
// references to them, and random_ and messages_ before game_, which is built from them.
class Player {
public:
    Player(const std::uint8_t* front, const std::uint8_t* back)
        : front_(front), back_(back), random_(front_, back_, problem_), game_(random_, messages_) {}

    // Returns the first problem found, prefixed by where it appeared, or an empty string if every
    // check held.
    std::string play(const SavedGameRecord& record) {
        game_.OpenRecord(record);
        const GameState& s = game_.state();
        expect(s.Bet == record.Bet && s.Total == record.Total &&
                   s.Stats.counters() == record.Stats && s.CardsLeft == record.CardsLeft &&
                   s.Card == record.Card,
               "the opened game differs from its file");
        // The state's deal flags are indexed by card from 1, the record's from 0, so card n is
        // compared with record entry n - 1.
        for (int card = 1; card <= kDeckSize; ++card)
            expect(s.CardDealt[static_cast<std::size_t>(card)] ==
                       record.CardDealt[static_cast<std::size_t>(card - 1)],
                   "the opened deck differs from its file");
        checkControls();
        if (!problem_.empty())
            return "on opening: " + problem_;
        // Stops when the front meets the back, whether steps or card draws used up the last bytes.
        for (int number = 1; front_ < back_; ++number) {
            step(static_cast<PlayStep>(*front_++ % kPlayStepCount));
            checkControls();
            if (!problem_.empty())
                return "at step " + std::to_string(number) + ": " + problem_;
        }
        return {};
    }

private:
    // Records only the first failed promise, so later checks that fail as a consequence of it do
    // not hide the cause.
    void expect(bool holds, const char* what) {
        if (!holds && problem_.empty())
            problem_ = what;
    }

    // Applies one action and checks what it should have changed against copies of the state and
    // controls taken before it.
    void step(PlayStep what) {
        // Copies, because s and c below are references that the action updates in place.
        const GameState before = game_.state();
        const ControlState controlsBefore = game_.controls();
        const std::size_t messages = messages_.shown.size();
        const GameState& s = game_.state();
        const ControlState& c = game_.controls();
        switch (what) {
        case DealOrDraw:
            game_.Deal();
            // A disabled Deal must leave the game as it was; an empty Deal tag means no hand is
            // out, so it is the first deal; otherwise it is the draw.
            if (!controlsBefore.btnDeal.enabled)
                expect(s.Total == before.Total && s.Card == before.Card &&
                           s.CardsLeft == before.CardsLeft &&
                           c.btnDeal.tag == controlsBefore.btnDeal.tag,
                       "a disabled Deal changed the game");
            else if (controlsBefore.btnDeal.tag.empty())
                checkFirstDeal(before);
            else
                checkDraw(before, controlsBefore);
            break;
        case RaiseBet:
        case LowerBet: {
            const bool raise = what == RaiseBet;
            const bool enabled =
                raise ? controlsBefore.btnIncreaseEnabled : controlsBefore.btnDecreaseEnabled;
            raise ? game_.IncreaseBet() : game_.DecreaseBet();
            // A disabled button keeps the bet; an enabled one moves it by kBetStep, clamped to
            // kMinBet to kMaxBet.
            const std::int32_t wanted =
                !enabled
                    ? before.Bet
                    : std::clamp(before.Bet + (raise ? kBetStep : -kBetStep), kMinBet, kMaxBet);
            expect(s.Bet == wanted, "the bet did not move by one step within its limits");
            expect(s.Total == before.Total, "changing the bet changed the credit");
            break;
        }
        case StartNewGame:
            game_.NewGame();
            checkNewGame(before);
            break;
        case SwitchTips:
            game_.ToggleTips();
            // Expects checked to flip when Tips was enabled and stay when it was not: the new
            // value is the old one XOR the old enabled flag.
            expect(c.mnuTips.checked ==
                       (controlsBefore.mnuTips.checked != controlsBefore.mnuTips.enabled),
                   "Tips changed while disabled or did not change while enabled");
            break;
        case SaveAndOpen:
            // Saving is only tried when the game offers it; otherwise the step does nothing.
            if (c.mnuSaveGameEnabled)
                saveAndOpen();
            break;
        default: { // a click on card 1 to 5
            // PlayStep values from HoldCard1 map to table positions 1 to 5.
            const int position = what - HoldCard1 + 1;
            const auto index = static_cast<std::size_t>(position - 1);
            game_.CardClick(position);
            // Clicks toggle a hold only while a dealt hand awaits the draw; at any other time the
            // tag must stay as it was.
            const bool toggles = controlsBefore.btnDeal.tag == kDealtTag;
            expect(toggles ? c.btnCard[index].tag != controlsBefore.btnCard[index].tag
                           : c.btnCard[index].tag == controlsBefore.btnCard[index].tag,
                   "a click on a card did not toggle its hold, or toggled it outside a hand");
            expect(s.Card == before.Card && s.Total == before.Total,
                   "holding a card changed the hand or the credit");
            break;
        }
        }
        // Only an enabled draw may show a message; those are checked in checkDraw, which clears
        // the list afterwards.
        if (what != DealOrDraw || !controlsBefore.btnDeal.enabled ||
            controlsBefore.btnDeal.tag.empty())
            expect(messages_.shown.size() == messages, "a message appeared outside a draw");
    }

    // Checks the deal that starts a hand: the bet leaves the credit, five cards leave the deck,
    // and the pay table shows the dealt hand's category only when Tips is on.
    void checkFirstDeal(const GameState& before) {
        const GameState& s = game_.state();
        const ControlState& c = game_.controls();
        expect(s.Total == clampedCredit(std::int64_t{before.Total} - before.Bet),
               "the first deal did not take the bet from the credit");
        expect(allCards(s.Card), "the first deal put something that is no card on the table");
        if (!allCards(s.Card))
            return;
        // Checked after allCards so that no flag is read with an index outside the deck.
        expect(s.CardsLeft == before.CardsLeft - kHandSize,
               "the first deal did not take five cards from the deck");
        for (std::int16_t card : s.Card)
            expect(before.CardDealt[static_cast<std::size_t>(card)] == 0,
                   "the first deal dealt a card that had left the deck");
        const int category = categoryOf(s.Card);
        const bool tips = c.mnuTips.checked;
        for (int i = 1; i < 10; ++i)
            expect(c.payLabelHighlighted[static_cast<std::size_t>(i)] == (tips && i == category),
                   "the tip after the first deal highlights the wrong line");
    }

    // Checks the draw that ends a hand: holds kept, replacements valid, deck count, category,
    // payout, statistics and the end of the game when credit runs out.
    void checkDraw(const GameState& before, const ControlState& controlsBefore) {
        const GameState& s = game_.state();
        const ControlState& c = game_.controls();
        expect(allCards(s.Card), "the draw put something that is no card on the table");
        if (!allCards(s.Card) || !allCards(before.Card))
            return;
        int replaced = 0;
        for (std::size_t i = 0; i < kHandSize; ++i) {
            // A hold tag of "1" marks a held card; every other position counts as replaced.
            if (controlsBefore.btnCard[i].tag == "1") {
                expect(s.Card[i] == before.Card[i], "a held card was replaced");
                continue;
            }
            ++replaced;
            expect(std::find(before.Card.begin(), before.Card.end(), s.Card[i]) ==
                       before.Card.end(),
                   "a replacement is a card that was on the table");
            // When the deck was below kReshuffleBelow the draw comes from a fresh deck less the
            // hand, so earlier dealt cards may return and this check is skipped.
            if (before.CardsLeft >= kReshuffleBelow)
                expect(before.CardDealt[static_cast<std::size_t>(s.Card[i])] == 0,
                       "a replacement had already left the deck");
        }
        // For example, 30 cards left and three replaced must leave 27; after a reshuffle the count
        // starts from kDeckSize - kHandSize instead.
        const int fresh =
            before.CardsLeft >= kReshuffleBelow ? before.CardsLeft : kDeckSize - kHandSize;
        expect(s.CardsLeft == fresh - replaced, "the draw left the wrong count in the deck");

        const int category = categoryOf(s.Card);
        expect(s.WinningHand == category, "the final hand was classified wrongly");
        // The bet was already taken at the deal, so the draw only adds bet times the category's
        // pay factor; category 0 adds nothing.
        expect(s.Total == clampedCredit(before.Total +
                                        before.Bet * kPays[static_cast<std::size_t>(category)]),
               "the draw paid the wrong amount, or the credit wrapped");
        for (int i = 1; i < 10; ++i)
            expect(c.payLabelHighlighted[static_cast<std::size_t>(i)] == (i == category),
                   "the draw highlights the wrong line of the pay table");

        // Column 1 is the current game: every draw counts one hand dealt, and a win also counts
        // its category's row and the total wins row, each saturating.
        GameStats wanted = before.Stats;
        wanted.set(GameStats::kHandsDealtRow, 1,
                   counted(before.Stats.at(GameStats::kHandsDealtRow, 1)));
        if (category > 0) {
            const int row = GameStats::rowOfCategory(category);
            wanted.set(row, 1, counted(before.Stats.at(row, 1)));
            wanted.set(GameStats::kTotalWinsRow, 1,
                       counted(before.Stats.at(GameStats::kTotalWinsRow, 1)));
        }
        expect(s.Stats == wanted, "the draw counted the hand wrongly");

        // The game is over once the credit falls below 1; Deal must then be disabled and "Game
        // Over" shown exactly once.
        const bool over = s.Total < 1;
        expect(c.btnDeal.enabled == !over && c.mnuDeal.enabled == !over,
               "Deal is not disabled exactly when the credit runs out");
        expect(messages_.shown ==
                   (over ? std::vector<std::string>{kGameOverMessage} : std::vector<std::string>{}),
               "the draw did not say \"Game Over\" exactly when the credit ran out");
        // Cleared so the next step's message check starts from an empty list.
        messages_.shown.clear();
    }

    // Checks a new game: credit back to kStartingTotal, bet kept, full deck, ready to deal, saving
    // off.
    void checkNewGame(const GameState& before) {
        const GameState& s = game_.state();
        const ControlState& c = game_.controls();
        expect(s.Total == kStartingTotal && s.Bet == before.Bet,
               "a new game did not start at 1000 with the bet kept");
        expect(s.CardsLeft == kDeckSize, "a new game did not start on a full deck");
        expect(c.btnDeal.enabled && c.btnDeal.tag.empty() && !c.mnuSaveGameEnabled,
               "a new game is not ready to deal with saving off");
        // Statistics shift by one game: column 1 starts at zero and each column g takes the old
        // column g - 1, dropping the last.
        for (int game = 1; game <= GameStats::kGames; ++game)
            for (int row = 1; row <= GameStats::kRows; ++row)
                expect(s.Stats.at(row, game) == (game == 1 ? 0 : before.Stats.at(row, game - 1)),
                       "a new game did not age the statistics by one game");
    }

    // Writes the game, reads it back and reopens it, checking that nothing changes along the way.
    void saveAndOpen() {
        const SavedGameRecord saved = game_.SaveRecord();
        const auto read = decodeSavedGame(encodeSavedGame(saved));
        if (!read.record) {
            expect(false, "the game wrote a file that it refuses to open");
            return;
        }
        expect(*read.record == saved, "a written game reads back differently");
        game_.OpenRecord(*read.record);
        SavedGameRecord again = game_.SaveRecord();
        again.WinningHand = saved.WinningHand; // opening forgets the last evaluation
        expect(again == saved, "opening a written game changed it");
    }

    // The promises that hold in every state.
    void checkControls() {
        const GameState& s = game_.state();
        const ControlState& c = game_.controls();
        expect(s.Bet >= kMinBet && s.Bet <= kMaxBet, "the bet left 5 to 100");
        expect(c.txtBet == std::to_string(s.Bet), "the bet box does not show the bet");
        expect(c.txtTotal == std::to_string(s.Total), "the credit box does not show the credit");

        // Each flag must be 0 or 1, and their sum must match the deck count, since CardsLeft =
        // kDeckSize - dealt.
        int dealt = 0;
        for (int card = 1; card <= kDeckSize; ++card) {
            const auto flag = s.CardDealt[static_cast<std::size_t>(card)];
            expect(flag == 0 || flag == 1, "a dealt flag is neither 0 nor 1");
            dealt += flag;
        }
        expect(s.CardsLeft == kDeckSize - dealt, "the count of the deck disagrees with its flags");

        // Any highlighted line among 1 to 9 must be the only highlighted entry in the whole array,
        // index 0 included.
        for (int i = 1; i < 10; ++i)
            expect(!c.payLabelHighlighted[static_cast<std::size_t>(i)] ||
                       std::count(c.payLabelHighlighted.begin(), c.payLabelHighlighted.end(),
                                  true) == 1,
                   "more than one line of the pay table is highlighted");
        expect(!c.payLabelHighlighted[0], "the no-win line is highlighted");
        for (std::int16_t counter : s.Stats.counters())
            expect(counter >= 0, "a statistics counter went below zero");
        expect(c.mnuSaveGameEnabled == c.toolbarSaveGameEnabled,
               "the Save menu item and tool-bar button disagree");
        expect(c.mnuDeal.enabled == c.btnDeal.enabled && c.mnuDeal.caption == c.btnDeal.caption,
               "the Deal menu item and button disagree");

        // While a dealt hand awaits the draw, each table card must be valid, dealt, unique and
        // shown, its hold marks must agree, and the bet and Tips must be frozen.
        if (c.btnDeal.tag == kDealtTag) {
            for (std::size_t i = 0; i < kHandSize; ++i) {
                const std::int16_t card = s.Card[i];
                expect(card >= 1 && card <= kDeckSize, "a card on the table is not a card");
                if (card < 1 || card > kDeckSize)
                    continue;
                expect(s.CardDealt[static_cast<std::size_t>(card)] == 1,
                       "a card on the table is still in the deck");
                expect(std::count(s.Card.begin(), s.Card.end(), card) == 1,
                       "a card is on the table twice");
                expect(c.imgCard[i] == card, "a card image does not show its card");
                const bool held = c.btnCard[i].tag == "1";
                expect(held || c.btnCard[i].tag == "0", "a hold tag is neither 0 nor 1");
                expect((c.lblCard[i].caption == kHeldCaption) == held &&
                           c.mnuCard[i].checked == held &&
                           c.btnCard[i].caption == (held ? kHeldCaption : kHoldCaption),
                       "the marks of a hold disagree with its tag");
                expect(c.btnCard[i].enabled && c.mnuCard[i].enabled,
                       "a hold button is disabled while the hand awaits the draw");
            }
            expect(c.btnDeal.enabled && c.btnDeal.caption == "Draw",
                   "a hand awaiting the draw does not offer Draw");
            expect(!c.btnIncreaseEnabled && !c.btnDecreaseEnabled && !c.mnuTips.enabled,
                   "the bet or Tips can change during a hand");
        } else {
            // Between hands nothing can be held, and the bet buttons are enabled exactly when the
            // bet can still move.
            expect(c.btnDeal.tag.empty(), "the Deal tag is neither empty nor dealt");
            for (std::size_t i = 0; i < kHandSize; ++i)
                expect(c.btnCard[i].tag == "0" && !c.btnCard[i].enabled && !c.mnuCard[i].enabled,
                       "a card can be held before the deal");
            expect(c.btnDeal.caption != "Draw", "Deal offers a draw before the deal");
            expect(c.btnIncreaseEnabled == (s.Bet < kMaxBet) &&
                       c.btnDecreaseEnabled == (s.Bet > kMinBet),
                   "the bet buttons do not follow the bet");
            // A deal needs five cards, so Deal may only be enabled with at least kHandSize left.
            expect(!c.btnDeal.enabled || s.CardsLeft >= kHandSize,
                   "Deal is offered with fewer than five cards in the deck");
        }
        // Whenever saving is offered, the record it would write must pass savedGameProblem.
        if (c.mnuSaveGameEnabled)
            expect(savedGameProblem(game_.SaveRecord()).empty(),
                   "the game would write a file that it refuses to open");
    }

    // Shared with random_ by reference; see the member order note on the class.
    std::string problem_;
    const std::uint8_t* front_;
    const std::uint8_t* back_;
    ScriptedRandom random_;
    CountingMessages messages_;
    Game game_;
};

} // namespace

// True when the input's leading bytes decode as a saved game record.
bool opensAsSavedGame(std::span<const std::uint8_t> input) {
    return decodeSavedGame(input).record.has_value();
}

// Returns an empty string both for input that does not open and for a run where every check held.
std::string playSavedGame(std::span<const std::uint8_t> input) {
    const auto opened = decodeSavedGame(input);
    if (!opened.record)
        return {};
    // The script starts after the record; an input no longer than the record leaves an empty
    // script, so only the opening checks run.
    const std::size_t recordEnd = std::min(input.size(), kSavedGameRecordSize);
    Player player(input.data() + recordEnd, input.data() + input.size());
    return player.play(*opened.record);
}

} // namespace orvandel::fuzz
